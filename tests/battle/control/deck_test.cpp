/*
 * Plays a deck against small tables made in the test and checks costs, cool-downs, what survives a
 * climb in the tower and which unit a Wyvel card brings. DeckTest registers its units in a prefab
 * store, loads that store and the tables, then sets the deck, all before a test calls Start. Tests
 * play a card through the model and read the result from living units, the leader's Sp and the
 * HUD's notes. The graded test puts an owned card in the profile and looks it up through the same
 * deck.
 */
#include "battle/control/control_fixture.h"
#include "battle/model/units/sp.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_card.h"
#include "core/tables/db_lv_leader.h"
#include "core/tables/db_unit.h"
#include "player/user.h"
#include "support/profile_stub.h"
#include "support/tables.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class DeckTest : public StageTest {
protected:
    // A position in cardIds, not a card id. Position 0 holds the Wyvel.
    static constexpr int kArcherCard = 1;

    DeckTest() {
        store->_unitPrefabPath = "test";
        AddUnit(901, "Leader").Melee();
        AddUnit(201, "Hatchling");
        AddUnit(202, "Drake");
        AddUnit(12, "Dog");
        // Loads what is listed in the store by now. The archer is in it too, since member
        // initialisers run before this body.
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));
        LoadTable<DbUnit>("id,hp,respawnCool\n901,100,0\n201,100,4\n202,100,4\n11,100,0\n12,100,0");
        // Sp does not come back within the time these tests run, so 100 less a card's 40 reads
        // exactly 60.
        LoadTable<DbLvLeader>("id,spMax,spTick,spRecovery\n0,100,1000,1\n1,100,1000,1");
        // Card 1 costs 40, cools for 2 s plus a quarter of that for each living unit of its own,
        // and brings units 11 and 12. The Wyvel card lists its units by grade.
        LoadTable<DbCard>(R"(id,type,sp,cool,coolUpRatio,uIds,gradeUnit
                             201,2,0,1,0,,201/202
                             1,1,40,2,0.25,11/12,)");
        cards.cardIds = {201, 1};
        deck = &cards;
        mapData->leaderStartPos = Marker({-5, 0, 0});
        mapData->wyvelStartPos = Marker({-5, 0, 3});
    }

    // The kit's path and the listed file name must agree with _unitPrefabPath, or the loader would
    // not find the unit by its id.
    UnitKit AddUnit(int id, const std::string& name) {
        UnitKit kit(name, "test/" + name);
        kit.data().id = id;
        store->_unitFileNames.push_back({id, name});
        return kit;
    }

    void PlayCard() {
        model->UserSummon(kArcherCard);
        // Time for the summoned units to appear.
        RunFor(0.3f);
    }

    // Wins the running level and starts another.
    void ClimbTo(int level) {
        // The win has to be reported before the level changes, as survivors are carried over from
        // a won level.
        model->ShowResult(true, [](bool) {});
        SetTowerLevel(level);
        Restart();
    }

    static void SetTowerLevel(int level) {
        SceneMngr::instance()->LoadTowerScene(1, 0, level, nullptr, nullptr);
        SceneMngr::instance()->StopAllSteps();  // The fixture stands in for the stage.
    }

    // at() throws when no such unit lives, which fails the test instead of reading past the end.
    Unit* Ours(const std::string& name) const { return Named(name, kPlayers).at(0); }
    int Sp() const { return Ours("Leader")->GetSp()->GetSp(); }

    PrefabStore* store = Node::Create("Store")->AddComponent<PrefabStore>();
    // Must stay below store, which AddUnit writes to: members are initialised in the order of
    // their declaration.
    UnitKit archer = AddUnit(11, "Archer");
    Setting::Deck cards;
};

TEST_F(DeckTest, ACardCostsSpBringsEachOfItsUnitsAndCoolsLongerWhileTheyLive) {
    Start();
    EXPECT_EQ(Pos(Ours("Leader")), Vec3(-5, 0, 0));
    EXPECT_TRUE(Ours("Hatchling")->IsWyvel());

    PlayCard();
    EXPECT_EQ(Sp(), 60);
    EXPECT_EQ(Ours("Archer")->GetCardIndex(), kArcherCard);
    EXPECT_EQ(Ours("Dog")->GetCardIndex(), kArcherCard);

    // Now 2.5 s after the first play: beyond the bare 2 s, but short of 2 * (1 + 0.25 * 2) = 3 s.
    // The refused play and NotesAfter then take it to 3.2 s.
    RunFor(2.2f);
    PlayCard();
    EXPECT_THAT(NotesAfter(0.4f), ElementsAre("cannot summon")) << "Two living units make it 3 s";
    PlayCard();
    EXPECT_EQ(Sp(), 20);
    EXPECT_THAT(NotesAfter(10), IsEmpty());
    // The cool-down is long over, so it is the 20 Sp left against a price of 40 that refuses this
    // one.
    PlayCard();
    EXPECT_THAT(NotesAfter(0), ElementsAre("cannot summon"));
    EXPECT_EQ(Named("Archer", kPlayers).size(), 2u);
}

TEST_F(DeckTest, SurvivorsClimbOnUntilTheFifthLevelAndNoEnemyTakesTheirHp) {
    // An enemy of the same kind as the player's archer. It must start the next level with its full
    // 100 HP and not with the 25 saved for ours.
    PlaceMob(archer, {11, 0, 11});
    SetTowerLevel(4);
    Start();
    PlayCard();
    Ours("Leader")->GetStat()->SetHp(70);
    Ours("Archer")->GetStat()->SetHp(25);
    Kill(Ours("Dog"));
    Kill(Ours("Hatchling"));
    RunFor(1);

    ClimbTo(5);
    RunFor(0.3f);
    EXPECT_EQ(Hp(Ours("Leader")), 70);
    EXPECT_EQ(Sp(), 60);
    EXPECT_EQ(Hp(Ours("Archer")), 25);
    EXPECT_EQ(Hp(Named("Archer", kMonsters).at(0)), 100);
    EXPECT_EQ(Living(kPlayers).size(), 2u);
    // 1 + 0.3 + 2 = 3.3 s since the Wyvel died, less than its respawnCool of 4, so the wait went
    // on across the climb.
    RunFor(2);
    EXPECT_EQ(players->GetWyvel(), nullptr) << "It waits out the rest of its time";
    EXPECT_TRUE(RunUntil([&] { return players->GetWyvel() != nullptr; }, 2));

    // Past the fifth level nothing is carried over: HP and Sp are full again and the archer is
    // gone.
    ClimbTo(6);
    RunFor(0.3f);
    EXPECT_EQ(Hp(Ours("Leader")), 100);
    EXPECT_EQ(Sp(), 100);
    EXPECT_THAT(Named("Archer", kPlayers), IsEmpty());
}

// The level of the profile's Wyvel card, and the unit that it brings.
class WyvelGradeTest : public DeckTest, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(WyvelGradeTest, AnySavedLevelGivesOneOfTheCardsUnits) {
    LentProfile profile;
    const auto wyvel = profile.user.cards.emplace_back(std::make_shared<Card>(201));
    // In server mode the deck names cards by the id of the owned copy, 77, and not by the table's
    // 201.
    wyvel->id = cards.wyvelId = 77;
    wyvel->level = GetParam().first;
    cards.cardIds = {77, /*not owned*/ 78};
    cards.SetIsServerMode(true);
    Start();
    PlayCard();
    EXPECT_TRUE(Ours(GetParam().second)->IsWyvel());
    // The leader and the Wyvel: playing the card that is not owned brings nobody.
    EXPECT_EQ(Living(kPlayers).size(), 2u);
}

// A level below the lowest grade still gives the first unit.
INSTANTIATE_TEST_SUITE_P(Levels, WyvelGradeTest,
                         testing::Values(std::pair(-25, "Hatchling"), std::pair(9, "Hatchling"),
                                         std::pair(25, "Drake")));

}  // namespace

}  // namespace Ostrevan::Ingame::Model
