/*
 * Covers the lookups that turn profile, opponent and table data into what the editor and battle
 * need: wave base values, card units, level-up checks, theme conversion, unit entries, budgets and
 * body radii. The fixture loads small tables and starts an empty profile; each case then fills in
 * the traps, cards, gold or tokens it needs. Where the data may be an opponent's, a flag chooses
 * between the profile and the attack lent through a static pointer.
 */
#include "mapeditor/io/use_map_data_resolver.h"

#include "battle/setup/records/unit_view_data.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "core/tables/db_card.h"
#include "core/tables/db_lv_trap.h"
#include "core/tables/db_racing.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_trap.h"
#include "mapeditor/io_fixture.h"
#include "player/league.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class DataResolverTest : public IoTest {
protected:
    DataResolverTest() {
        // Trap 1 is the wave base (type 4), 2 an ordinary trap, 7 a unit trap, 8 one that follows the wave base.
        LoadTable<DbTrap>(R"(id,type,tokenType,type1_uIds,type2_uIds
                             1,4,0,401,412
                             2,5,301,406,406
                             7,7,0,407,417
                             8,8,0,408,418)");
        // Rows are found by the trap's type, not its id: trap 2 is of type 5 and reads the first
        // three rows. The cost and tokens in a row are those for leaving that level.
        LoadTable<DbLvTrap>(R"(id,type,level,cost,token
                               1,5,1,100,0
                               2,5,2,200,3
                               3,5,3,0,0
                               4,8,1,10,0
                               5,8,2,10,0)");
        // The id here is the level of the wave base.
        LoadTable<DbRacing>(R"(id,cost_terrain,cost_trap,spawnDelay,limit_sp,maxUnit
                               0,40,20,15,30,2
                               2,60,45,12,50,3)");
        LoadTable<DbTheme>(R"(id,theme_type
                              1,1
                              2,2)");
        // A slash separates the units of one card, so card 11 stands for two.
        LoadTable<DbCard>(R"(id,uIds
                             11,101/102
                             12,103)");
        StartData();
    }
    // Two cases aim this static pointer at nothing or at a local of their own, so it is reset
    // before the next test can read it.
    ~DataResolverTest() override { UseMapDataResolver::lentAttackInfo = nullptr; }

    // An editor entry for unit `id`, with a battle unit behind it.
    Setting::UseMapUnitData* MakeEntry(int id, bool replacedByMinions = false) {
        // The unit view and the entry share one node, which is how the entry leads to its unit id.
        Node* node = Node::Create("Entry");
        auto* view = node->AddComponent<Setting::UnitViewData>();
        view->unitData.id = id;
        view->unitData.replacedByMinions = replacedByMinions;
        return node->AddComponent<Setting::UseMapUnitData>();
    }
};

TEST_F(DataResolverTest, TheWaveBaseLevelPicksSpAndIntervalAndWritesThemIntoTheSettings) {
    struct Case {
        int level;
        int sp;
        int interval;
    };
    // A wave base of level 0 has no SP even though the table has a row 0.
    for (const Case& c : {Case{0, 0, 99999}, Case{2, 50, 12}, Case{5, 0, 99999}}) {
        user().traps = {{1, c.level}};
        Setting::UseMapSettingData settings;
        // Starting at -1 makes an output that was never written visible, since no case expects
        // that value.
        int sp = -1, interval = -1;
        UseMapDataResolver::GetWaveBaseSpAndInterval(false, &settings, sp, interval);
        EXPECT_EQ(sp, c.sp) << c.level;
        EXPECT_EQ(interval, c.interval) << c.level;
        EXPECT_EQ(settings.waveBaseSp, c.sp);
        EXPECT_EQ(settings.waveBaseInterval, c.interval);
    }
}

TEST_F(DataResolverTest, AnOpponentsMapTakesTheOpponentsWaveBaseAndCards) {
    // The player's own wave base is at level 0 and the opponent's at level 2, so the two sides
    // give 0 and 50 SP.
    user().traps = {{1, 0}};
    AddCard(5, 11);
    LeagueLog attack;
    // The wave base comes second, so taking simply the first trap would give the wrong level.
    attack.enemy_traps = {{2, 1}, {1, 2}};
    attack.enemy_cards.resize(1);
    attack.enemy_cards[0].id = 7;
    attack.enemy_cards[0].card_id = 12;
    UseMapDataResolver::lentAttackInfo = &attack;

    int sp = 0, interval = 0;
    UseMapDataResolver::GetWaveBaseSpAndInterval(true, nullptr, sp, interval);
    EXPECT_EQ(sp, 50);
    UseMapDataResolver::GetWaveBaseSpAndInterval(false, nullptr, sp, interval);
    EXPECT_EQ(sp, 0);

    // The opponent owns only instance 7 and the player only 5. The same text therefore yields card
    // 12 for one and card 11 for the other, and the id not owned is skipped.
    EXPECT_THAT(UseMapDataResolver::GetWaveBaseCardUids("7 5", true, nullptr), testing::Optional(ElementsAre(103)));
    EXPECT_THAT(UseMapDataResolver::GetWaveBaseCardUids("7 5", false, nullptr),
                testing::Optional(ElementsAre(101, 102)));
}

TEST_F(DataResolverTest, CardUidsSkipCardsNotOwnedAndOnlyAnOwnedFirstCardIsReported) {
    AddCard(5, 11);
    AddCard(6, 12);
    struct Case {
        const char* text;
        std::vector<int> uids;
        int reported;
    };
    // A piece that is no number reads as instance id 0, which nobody owns.
    for (const Case& c :
         {Case{"12 5", {101, 102}, -1}, Case{"6 5", {103, 101, 102}, 6}, Case{"x 6", {103}, -1}, Case{"9", {}, -1}}) {
        // -1 remains when the callback is never called.
        int reported = -1;
        const auto uids = UseMapDataResolver::GetWaveBaseCardUids(c.text, false, [&](int id) { reported = id; });
        EXPECT_THAT(uids, testing::Optional(c.uids)) << c.text;
        EXPECT_EQ(reported, c.reported) << c.text;
    }
    // An empty text gives no list at all, unlike "9" above, which gives an empty list because its
    // card is not owned.
    EXPECT_EQ(UseMapDataResolver::GetWaveBaseCardUids("", false, nullptr), std::nullopt);
}

TEST_F(DataResolverTest, LevelUpNeedsANextLevelGoldAndTokensButNeverForATrapThatFollowsTheWaveBase) {
    struct Case {
        int trapId;
        int level;
        int gold;
        int tokens;  // Of the trap's token type; -1 for none at all.
        bool can;
    };
    for (const Case& c : {
             Case{2, 1, 100, -1, true},   // Level 1 needs no tokens.
             Case{2, 1, 99, -1, false},   // Short of gold.
             Case{2, 2, 500, 2, false},   // Short of tokens.
             Case{2, 2, 500, 3, true},    //
             Case{2, 2, 500, -1, false},  // No token of that type.
             Case{2, 3, 500, 9, false},   // No next level.
             Case{8, 1, 9999, 9, false},  // Follows the wave base, whatever the player has.
         }) {
        user().gold = c.gold;
        // Cleared for each case, so that tokens from the one before cannot help to pay.
        user().tokens.clear();
        if (c.tokens >= 0) user().tokens.emplace_back(301, c.tokens);
        EXPECT_EQ(UseMapDataResolver::CanTrapLevelUp(c.trapId, c.level), c.can)
            << c.trapId << " at " << c.level << " with " << c.gold << " gold and " << c.tokens << " tokens";
    }
    EXPECT_TRUE(UseMapDataResolver::IsTrapOfType7(7));
    EXPECT_TRUE(UseMapDataResolver::IsTrapOfType8(8));
    EXPECT_FALSE(UseMapDataResolver::IsTrapOfType7(2));
}

TEST_F(DataResolverTest, TheThemeConverterPairsTrapUnitsByTheirTrapRow) {
    // The wanted theme comes first, the theme of the stored units second. Equal themes map each
    // unit to itself.
    EXPECT_THAT(UseMapDataResolver::MakeTrapUidConverter(1, 1),
                testing::Optional(ElementsAre(Pair(401, 401), Pair(406, 406), Pair(407, 407), Pair(408, 408))));
    // Trap 2 uses unit 406 in both themes.
    EXPECT_THAT(UseMapDataResolver::MakeTrapUidConverter(2, 1),
                testing::Optional(ElementsAre(Pair(401, 412), Pair(406, 406), Pair(407, 417), Pair(408, 418))));
}

TEST_F(DataResolverTest, EntriesAreFoundWithTheVariantsTheyLeadToAndRingsEnd) {
    Setting::UseMapUnitData* turret = MakeEntry(407);
    Setting::UseMapUnitData* turned = MakeEntry(417);
    Setting::UseMapUnitData* swapped = MakeEntry(427, true);
    // The turned variant turns back into the first: a ring.
    turret->rotatedUnitInfo = turned;
    // Following the links without remembering visited entries would never end here.
    turned->rotatedUnitInfo = turret;
    turned->changedUnitInfo = swapped;
    Setting::UseMapUnitData* noUnit = Node::Create("Ground")->AddComponent<Setting::UseMapUnitData>();
    noUnit->unitType = Setting::UseMapUnitData::UnitType::Ground;

    // Only the first entry is listed; 417 and 427 are reached through its links. The null entry
    // and the one without a unit view add nothing.
    const std::vector<Handle<Setting::UseMapUnitData>> entries{turret, nullptr, noUnit};
    std::set<int> minions;
    const auto dic = UseMapDataResolver::MakeUnitIdToDataDic(entries, &minions);
    EXPECT_THAT(dic, testing::Optional(ElementsAre(Pair(407, turret), Pair(417, turned), Pair(427, swapped))));
    EXPECT_THAT(minions, ElementsAre(427));
    // An empty list gives no dictionary rather than an empty one.
    EXPECT_EQ(UseMapDataResolver::MakeUnitIdToDataDic(std::span<const Handle<Setting::UseMapUnitData>>(), nullptr),
              std::nullopt);
}

TEST_F(DataResolverTest, OwnedTrapsAndBudgetsComeFromTheProfile) {
    int terrain = -1, trap = -1;
    UseMapDataResolver::GetUserUseMapCostMax(terrain, trap);
    EXPECT_EQ(terrain, 0);  // No wave base.
    EXPECT_EQ(trap, 0);
    // Without traps the result is null, so a caller has to check it before looking anything up.
    EXPECT_EQ(UseMapDataResolver::GetUserTrapDic(), nullptr);

    // Of two records of one trap, the earlier one counts.
    user().traps = {{2, 3}, {1, 2}, {2, 1}};
    UseMapDataResolver::GetUserUseMapCostMax(terrain, trap);
    EXPECT_EQ(terrain, 60);
    EXPECT_EQ(trap, 45);
    const auto dic = UseMapDataResolver::GetUserTrapDic();
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(dic->size(), 2u);
    EXPECT_EQ(dic->at(2).level, 3);
}

TEST_F(DataResolverTest, BodyRadiiAreThoseOfTemplatesWithAUnitView) {
    Node* small = Node::Create("Small");
    small->AddComponent<Setting::UnitViewData>()->unitData.bodyRadius = 0.5f;
    Node* bare = Node::Create("Bare");
    const std::vector<Handle<Node>> prefabs{small, bare, nullptr};
    // The node without a unit view and the null entry are left out instead of being listed with a
    // radius of 0.
    EXPECT_THAT(UseMapDataResolver::MakeUnitBodyRadiusDic(prefabs), UnorderedElementsAre(Pair(small, 0.5f)));
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
