/*
 * Checks the game's data tables by loading small comma-separated texts into them and asking for
 * lookups, formatted stats, random draws, costs and progress. Tables are reached through shared
 * instances, so the fixture empties them before each test and a test loads whatever its queries
 * touch, including tables used indirectly. Many rows are left short, out of order, doubled or with
 * gaps in their ids, because the answers in those cases are part of what is checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/tables/db_ability.h"
#include "core/tables/db_attendance.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_item.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_item.h"
#include "core/tables/db_lv_trap.h"
#include "core/tables/db_lv_unit.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_quest.h"
#include "core/tables/db_shop.h"
#include "core/tables/db_sprint_tier.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_tower_tier.h"
#include "core/tables/db_talent.h"
#include "core/tables/db_theme.h"
#include "core/tables/db_tier.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_unit.h"
#include "core/tables/json_helper.h"
#include "support/tables.h"

namespace Ostrevan {
namespace {

class GameTables : public testing::Test {
protected:
    void SetUp() override { ClearTables(); }
};

TEST_F(GameTables, CardsAreFoundByTypeUnitAndAbility) {
    // The rows stand out of id order, and the last one stops after two cells, leaving the rest at
    // their defaults. Lists inside a cell are split by slashes, while the skills cell is quoted
    // because its JSON holds commas.
    LoadTable<DbCard>(R"(id,type,uIds,gradeUnit,ability2_id,ability4_id,skills
                         1001,2,50,51/52,7,7,"[3,1]"
                         202,1,20,,,,null
                         201,1)");
    LoadTable<DbUnit>("id,skill_1,skill_2,skill_3\n50,1,2,0\n51,0,2,0");
    LoadTable<DbCardSkill>("id,wyvelButtonSkill,type,level\n1,0,4,1\n2,1,4,1");
    const DbCard& cards = *DbCard::instance();

    EXPECT_EQ(cards.GetMinionCardIds(), (std::vector{201, 202}));
    // None of these ids has a row, so the type has to come from the number itself.
    for (const auto& [id, type] : {std::pair{2500, 3}, {1500, 2}, {101, 0}, {1000, 1}})
        EXPECT_EQ(cards.GetCardTypeInt(id), type);
    int found = 0;
    EXPECT_TRUE(cards.TryGetId(52, found) && found == 1001);
    // Ability 7 stands under both ability2_id and ability4_id; the later column wins, and counted
    // from 0 it is number 3.
    EXPECT_TRUE(cards.TryGetAbilNumber(1001, 7, found) && found == 3);
    EXPECT_FALSE(cards.TryGetAbilNumber(5, 0, found));
    for (int slot : {-1, 5}) EXPECT_EQ(cards.GetAbilId(1001, slot), 0);
    EXPECT_EQ(cards.GetSkillTypes(1001), (std::vector{3, 1}));
    EXPECT_TRUE(cards.GetSkillTypes(202).empty());

    // Skill 1 of unit 50 isn't marked as a button skill, so the search goes on to skill 2. For
    // unit 51 the 0 in the first slot ends it, and skill 2 behind it isn't found.
    EXPECT_EQ(cards.GetUserWyvelSkillData(1001), DbCardSkill::instance()->GetRecord(2));
    EXPECT_EQ(DbUnit::instance()->GetUserWyvelSkillData(51), nullptr);
    // Both rows have type 4 and level 1; the later one answers.
    EXPECT_EQ(DbCardSkill::instance()->GetSkillId(4, 1), 2);

    LoadTable<DbCard>("id,type\n200,1");
    // The same reference is used after a reload, so lists derived from the old rows must be
    // rebuilt with the table.
    EXPECT_EQ(cards.GetMinionCardIds().front(), 200);
}

TEST(JsonHelper, TakesOnlyOneArray) {
    EXPECT_EQ(JsonHelper::getJsonArray<int>(" [3,1,2] "), (std::vector{3, 1, 2}));
    // An unclosed array, a bare number, an object, text that would be valid only when pasted into
    // a surrounding object, and a mixed array all give an empty result instead of an exception.
    for (const char* text : {"[1", "7", R"({"array":[1]})", R"([1],"array":[2])", R"([1,"x"])"})
        EXPECT_TRUE(JsonHelper::getJsonArray<int>(text).empty()) << text;
}

TEST_F(GameTables, StatsShowInTheirOwnFormats) {
    LoadTable<DbCard>("id,dpsDivision\n1,2\n2,0");
    const DbCard& cards = *DbCard::instance();
    // The attack is divided by dpsDivision: 25 / 2 = 12.5 shows as 12. Card 2 has 0 there and
    // shows 0 instead of dividing by it.
    EXPECT_EQ(cards.GetStatLabelText(1, UnitStatType::Atk, 25), "12");
    EXPECT_EQ(cards.GetStatLabelText(2, UnitStatType::Atk, 25), "0");
    EXPECT_EQ(cards.GetStatLabelText(1, UnitStatType::MoveSpd, 1234.5f), "1,234.5");
    EXPECT_EQ(cards.GetStatLabelText(1, UnitStatType::AtkRange, 0.29f), "0.29");
    EXPECT_EQ(cards.GetItemStatLabelText(1, UnitStatType::Cri, 0.125f), "(+12.5%)");
    EXPECT_EQ(DbTrap::GetStatLabelText(TrapStatType::Atk, 12.999f), "13");
    EXPECT_EQ(cards.GetStatLabelText(1, UnitStatType::MoveSpd, -0.25f), "-0.25");
    EXPECT_EQ(cards.GetStatLabelText(1, UnitStatType::Hp, -5), "-5");

    std::string before, after, up;
    DbTrap::GetLevelUpStatLabelTexts(TrapStatType::Cool, 2, 1.75f, before, after, up);
    EXPECT_EQ(before + ' ' + after + ' ' + up, "2 1.75 (-0.25)");
    cards.GetLevelUpStatLabelTexts(2, UnitStatType::Atk, 5, 9, before, after, up);
    EXPECT_EQ(before + ' ' + after + ' ' + up, "0 0 (+0)");

    LoadTexts("id,english\n1,Attack\n2,{0} rises by {1}");
    LoadTable<DbStat>("id,name,expression\n2,1,+{0}");
    LoadTable<DbTalentType>("id,stat,info\n1,2,2");
    LoadTable<DbTalent>("id,type,value\n5,1,1.5");
    // Talent 5 leads to type 1, whose stat 2 supplies the name "Attack" and the pattern +{0}. The
    // value 1.5 goes into that pattern first, and both parts then fill text 2.
    EXPECT_EQ(DbTalent::instance()->GetTalentInfo(5), "Attack rises by +1.5");
}

TEST_F(GameTables, DrawsStayInTheirRange) {
    LoadTable<DbGrade>("id,weight\n1,50\n2,30\n3,15\n4,5");
    LoadTable<DbItem>("id,type\n10,1\n11,1\n30,3");
    LoadTable<DbStageSprint>("id,sprintType,mapType\n3,1,7\n2,1,8\n1,1,8\n4,2,7");

    std::map<int, int> grades;
    std::set<int> weapons, anyItems;
    std::set<std::pair<int, int>> courses;
    for (int i = 0; i < 5000; ++i) {
        // Only grades 2 to 4 take part, with weights 30 + 15 + 5 = 50, so of 5000 draws about 3000
        // give grade 2 and 500 give grade 4.
        ++grades[DbGrade::instance()->GetRandom(2, 4)];
        weapons.insert(DbItem::instance()->GetRandomId(1));
        // No item has type 2, so the draw falls back to all items.
        anyItems.insert(DbItem::instance()->GetRandomId(2));
        int mapType = 0;
        const int id = DbStageSprint::instance()->GetRandomId(1, mapType);
        courses.emplace(id, mapType);
    }
    EXPECT_EQ(grades.size(), 3u);
    EXPECT_NEAR(grades[2], 3000, 200);
    EXPECT_NEAR(grades[4], 500, 150);
    // No grade lies between 6 and 8, and the lower bound comes back.
    EXPECT_EQ(DbGrade::instance()->GetRandom(6, 8), 6);
    EXPECT_EQ(weapons, (std::set{10, 11}));
    EXPECT_EQ(anyItems, (std::set{10, 11, 30}));
    // Stages 1 and 2 share map type 8, but only 1 is ever drawn for it: each map type has one
    // stage per sprint type.
    EXPECT_EQ(courses, (std::set<std::pair<int, int>>{{1, 8}, {3, 7}}));
}

TEST_F(GameTables, LevelTotalsCopeWithAnyLevel) {
    LoadTable<DbLvUnit>("id,token\n1,10\n2,20\n4,30\n5,0");
    // The rest is the sum of tokens from the level upwards, less those held and never below 0:
    // from level 2 it is 20 + 30 + 0 - 15 = 35. Negative holdings count as 0, and a level without
    // a row, such as 3, starts from the next one.
    const struct { int level, held, rest; } cases[] = {{2, 15, 35}, {0, -5, 60}, {5, 5, 0}, {3, 0, 30}, {99, 0, 0}};
    for (const auto& [level, held, rest] : cases)
        EXPECT_EQ(DbLvUnit::instance()->GetMaxRestToken(level, held), rest) << level;

    LoadTable<DbLvItem>("id,scroll,cost\n1,1,100\n2,2,200\n3,3,300");
    int scrolls = 0, gold = 0;
    EXPECT_TRUE(DbLvItem::instance()->GetTotalCost(3, scrolls, gold));
    EXPECT_EQ(std::pair(scrolls, gold), std::pair(3, 300));
    EXPECT_FALSE(DbLvItem::instance()->GetTotalCost(1, scrolls, gold));

    LoadTable<DbAbility>("id,basicValue,addValue\n1,5,1.5");
    EXPECT_EQ(DbAbility::instance()->GetStat(1, 0), 5);
    // Level 3 is two steps above the basic value: 5 + 2 * 1.5 = 8.
    EXPECT_EQ(DbAbility::instance()->GetStat(1, 3), 8);
    int slot = 0;
    EXPECT_TRUE(DbLvAbility::TryGetAbilOpenNumber(20, slot) && slot == 2);
}

TEST_F(GameTables, TrapsConvertLevelsAndOwnUnitsByTheme) {
    // Type 6 has no level 4, so its levels end at 3 even though a level 5 row exists. That is why
    // the top type 5 level, 10, converts to 3 for trap 2.
    std::string levels = "id,type,level,cost\n21,6,1,5\n22,6,2,6\n23,6,3,7\n25,6,5,8\n";
    for (int level = 1; level <= 10; ++level) levels += std::to_string(level) + ",5," + std::to_string(level) + "\n";
    LoadTable<DbLvTrap>(levels);
    LoadTable<DbTrap>("id,type,type1_uIds,type2_uIds\n2,6,70/71,80\n1,5,70,71");
    const DbTrap& traps = *DbTrap::instance();

    EXPECT_EQ(traps.ConvertTrap5Level(7, 1), 7);
    EXPECT_EQ(traps.ConvertTrap5Level(4, 2), 2);
    EXPECT_EQ(traps.ConvertTrap5Level(10, 2), 3);
    // Trap 9 doesn't exist, and the level falls back to 1.
    EXPECT_EQ(traps.ConvertTrap5Level(10, 9), 1);
    EXPECT_FALSE(traps.HasNextTrapLevel(2, 3));
    EXPECT_EQ(traps.GetTrapLevelUpCost(2, 2), 6);

    // Without theme rows the type1_uIds column is used. Both traps list 70 there, and trap 1 gets
    // it.
    EXPECT_EQ(DbTheme::instance()->GetDefaultTrapUidToIdDic(), (std::map<int, int>{{70, 1}, {71, 2}}));
    int trapId = 0;
    EXPECT_TRUE(traps.TryGetId(71, trapId) && trapId == 1);

    LoadTable<DbTheme>(
        "id,theme_type,bonus1_type,bonus1_value,bonus2_type,bonus2_value\n1,2,1,0.25,1,0.5\n2,1,7,1,-1,1");
    EXPECT_EQ(DbTheme::instance()->GetAllTrapUids(1), (std::vector{71, 80}));
    // Two bonuses of the same type add up before they apply: 1 + 0.25 + 0.5 = 1.75, not 1.25 *
    // 1.5.
    EXPECT_EQ(DbTheme::instance()->GetBuff(1)->GetBuffVal(DbTheme_StatType::TrapHp), 1.75f);
    EXPECT_EQ(DbTheme::instance()->GetBuff(2)->GetBuffVal(DbTheme_StatType::BossAtk), 1);
}

TEST_F(GameTables, TiersFollowPointsAndRanks) {
    LoadTable<DbSprintTier>("id,point,rank1,rank5,rank6,chestCount2\n10,100,30,-5,-10,4\n11,200");
    const DbSprintTier& sprint = *DbSprintTier::instance();
    EXPECT_EQ(sprint.GetTierId(99), -1);
    EXPECT_EQ(sprint.GetTierId(200), 11);
    EXPECT_EQ(sprint.GetPointChange(10, 1, 12), 30);
    EXPECT_EQ(sprint.GetPointChange(10, 5, 9), -8);
    EXPECT_EQ(sprint.GetPointChange(10, 0, 1), -25);
    EXPECT_EQ(sprint.GetRecord(10)->GetChestCount(2), 4);

    LoadTable<DbStageTowerTier>("id,reward_1,reward_2,reward_3,reward_4,reward_5,reward_6\n1,1,2,3,4,5,6");
    std::string rewards;
    for (int rank = 0; rank <= 11; ++rank)
        rewards += std::to_string(DbStageTowerTier::instance()->GetRewardCount(1, rank));
    // One digit per rank from 0 to 11: ranks 1 to 3 have rewards of their own, 4 to 6 share the
    // fourth, 7 to 9 the fifth, and 10 and 11 get the sixth. Rank 0 gets none.
    EXPECT_EQ(rewards, "012344455566");

    LoadTable<DbTier>("id,min\n1,50\n3,100\n5,200");
    const struct {
        int from, point, to;
    } moves[] = {{1, 0, 1}, {1, 250, 5}, {5, 199, 3}, {5, 0, 1}, {3, 100, 3}, {4, 999, 4}};
    // A change may skip tiers in both directions. Points below each minimum leave the lowest tier,
    // and tier 4, which has no row, is returned unchanged.
    for (const auto& [from, point, to] : moves) EXPECT_EQ(DbTier::instance()->UpdateTierId(from, point), to);
    EXPECT_EQ(DbTier::instance()->GetNextTierId(3), 5);
    EXPECT_EQ(DbTier_Record::RemoveNumbersAtEnd("Top 2 Gold 13"), "Top 2 Gold");
}

TEST_F(GameTables, ProgressFollowsTheFile) {
    LoadTable<DbQuest>("id,type\n30,4\n40,5\n10,4\n20,4");
    const DbQuest& quests = *DbQuest::instance();
    std::vector<int> line;
    for (auto* quest = quests.GetRecord(4, 1); quest; quest = quests.GetNextRecord(quest))
        line.push_back(quest->GetKey());
    // Quests of a type follow one another in file order, not by id, and 40 is passed over because
    // its type differs.
    EXPECT_EQ(line, (std::vector{30, 10, 20}));

    LoadTable<DbAttendance>("id,type,day\n1,1,1\n2,1,7\n3,2,1\n4,3,2");
    EXPECT_EQ(DbAttendance::instance()->GetFirstMaxDay(), 7);
    // Each query looks at its own type: day 1 is found here under type 2, while type 3 has only
    // day 2 and gives null below.
    EXPECT_EQ(DbAttendance::instance()->GetAttendRecord(1)->GetKey(), 3);
    EXPECT_EQ(DbAttendance::instance()->GetSerialAttendRecord(1), nullptr);

    LoadTable<DbNotice>("id,en_title\n2,Hello\n7\n9");
    EXPECT_EQ(DbNotice::instance()->GetNextValidNoticeId(5), 7);
    // With no later notice the id passed in comes back.
    EXPECT_EQ(DbNotice::instance()->GetNextValidNoticeId(10), 10);
    EXPECT_EQ(DbNotice::instance()->GetTitle(2), "Hello");
    DbLocal::instance()->SetLocal(Localization::japanese);
    EXPECT_EQ(DbNotice::instance()->GetTitle(2), "");
}

struct Bundle {
    std::string json;

    // The table calls this to turn a cell into an object; an empty cell gives null.
    static std::unique_ptr<Bundle> MakeFromDbJson(const std::string& json) {
        return json.empty() ? nullptr : std::make_unique<Bundle>(Bundle{json});
    }
};

TEST_F(GameTables, RewardCellsAreParsedOnce) {
    LoadTable<DbShop>("id,rewardType,rewardJson\n9,12,old\n8,12,new\n7,14,");
    const DbShop& shop = *DbShop::instance();
    const Bundle* starter = shop.GetCachedRewardFigure_StarterPack<Bundle>();
    EXPECT_EQ(starter->json, "new");
    // Comparing pointers shows that the lookup by id and the one by reward type share a single
    // parsed object.
    EXPECT_EQ(shop.GetCachedRewardFigure<Bundle>(8), starter);
    EXPECT_EQ(shop.GetCachedRewardFigure_MonthReward<Bundle>(), nullptr);
    EXPECT_EQ(shop.GetShopId_GrowthPack(), -1);
}

}  // namespace
}  // namespace Ostrevan
