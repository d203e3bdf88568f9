/*
 * Checks how a battle ends and what is then shown, offered and saved. The first fixture loads a
 * leader through the prefab store, and its helpers kill the leader or a boss and run on until the
 * death clip's event asks for the result. The tests read the lists kept in ui and call the stored
 * callbacks by hand as the player's answers. The second fixture adds a profile, a scene request
 * that sets the rules, and itself as the network dialog.
 */
#include "battle/battle_fixture.h"
#include "battle/model/model_mngrs.h"
#include "battle/setup/builder/network_fail_dialog.h"
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/loader/res_loader.h"
#include "battle/setup/records/defense_deck.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_ingame_rule.h"
#include "engine/services/settings.h"
#include "player/data_mngr.h"
#include "player/reward_figure.h"
#include "player/user.h"
#include "support/tables.h"

namespace Ostrevan::Ingame::Model {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Testing::UnitKit;

// A battle whose leader comes from a deck, so that it can be revived.
class BattleEndTest : public Testing::BattleTest {
protected:
    // The kit's path joins the store's folder and file name, units and Leader. Loading runs to its
    // end here so that the leader is at hand before the battle starts, and emptying cardIds leaves
    // the deck with the leader alone.
    BattleEndTest() {
        UnitKit("Leader", "units/Leader").EndDeathWith("ShowDefeatResult");
        PrefabStore* store = Node::Create("Store")->AddComponent<PrefabStore>();
        store->_unitPrefabPath = "units";
        store->_unitFileNames = {{cards.leaderId, "Leader"}};
        RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));
        cards.cardIds.clear();
        deck = &cards;
        mapData->leaderStartPos = Marker({-5, 0, 0});
    }

    // Looked up at each call, as a revival or a restart can put another unit in the leader's
    // place.
    Unit* Leader() const { return model->GetLeader(kWorld); }

    // The kill alone does not settle the defeat: the death clip ends with ShowDefeatResult, and
    // the 30 steps give it time to get there.
    void Lose() {
        model->KillLeader();
        RunSteps(30);
    }

    // Each call spawns a boss of its own, so that a test can win again after a restart.
    void Win() {
        SpawnBoss(UnitKit("Boss").Dummy().EndDeathWith("ShowWinResult"), {9, 0, 9});
        model->KillBoss();
        RunSteps(30);
    }

    Setting::Deck cards;
};

TEST_F(BattleEndTest, TheBossesDeathWinsOnceWithTheBoxesOpenedBeforeIt) {
    Start();
    const auto reward = std::make_shared<RewardFigure>();
    const BoxReward box{reward, reward->gold};
    const StageGoals goals = {box, {}, box, box};
    model->SetGoals(&goals, {});
    model->GetBoxReward(0, kZero3);
    RunSteps(70);
    // Of these only box 2 opens: 0 is open already and keeps its time of 1, 1 has no reward, and 7
    // lies past the four goals. After 70 steps the clock is a little past 2 seconds, hence the 2.
    for (int box : {0, 1, 2, 7}) model->GetBoxReward(box, kZero3);
    Win();
    // Both calls come too late: box 3 keeps its -1, and the defeat neither adds a second result
    // nor changes the win.
    model->GetBoxReward(3, kZero3);
    model->ShowResult(false, nullptr);

    ASSERT_THAT(ui.results, SizeIs(1));
    EXPECT_TRUE(ui.results[0].win);
    EXPECT_THAT(ui.results[0].boxOpenTimes, ElementsAre(1, -1, 2, -1));
    EXPECT_EQ(model->GetMngrs().boxMngr.GetBoxOpenCount(), 2);
    EXPECT_LT(model->GetPlayTime(), 2.5f) << "the clock stops with the boss's death, not with its clip";
}

TEST_F(BattleEndTest, TheLastEnemysDeathWinsADefenceBattle) {
    defenseSetting = root->AddComponent<Setting::DefenseSetting>();
    Node::Create("DefenseDeck")->AddComponent<Setting::DefenseDeck>();
    Start();
    const UnitKit goblin("Goblin");
    Unit* first = Spawn(goblin, kMonsters, kZero3);
    Unit* last = Spawn(goblin, kMonsters, {2, 0, 0});
    first->Kill();
    EXPECT_THAT(ui.results, IsEmpty());
    // No clip is waited for here: the result is there as soon as the call returns.
    last->Kill();
    ASSERT_THAT(ui.results, SizeIs(1));
    EXPECT_TRUE(ui.results[0].win);
}

TEST_F(BattleEndTest, ARevivalBringsTheLeaderBackWhereItFellAndStunsThoseNearby) {
    LoadTable<DbIngameRule>("id,value\n3,2\n4,5");
    ui.offersRevival = true;
    Build();
    model->SetTimeLimit(60);
    Start();
    // Moved away from the start position at (-5, 0, 0), so that the check can tell a revival where
    // the leader fell from one at the start.
    Leader()->GetPhy()->ResetRootPos({3, 0, 3});
    const UnitKit post = UnitKit("Post").Dummy();
    // The posts are 4 and 6 away from where the leader falls, on either side of the 5 in the
    // table.
    Unit* near = Spawn(post, kMonsters, {3, 0, 7});
    Unit* far = Spawn(post, kMonsters, {3, 0, -3});
    Unit* follower = Spawn(UnitKit("Follower"), kPlayers, {-6, 0, -6});
    Lose();
    ASSERT_THAT(ui.offers, SizeIs(1));
    ui.offers[0].yes();
    RunSteps(2);

    ASSERT_TRUE(Leader() && !IsDead(Leader()));
    EXPECT_EQ(Pos(Leader()), Vec3(3, 0, 3));
    EXPECT_TRUE(near->IsFlagOn(UnitFlag::State_Stun));
    EXPECT_FALSE(far->IsFlagOn(UnitFlag::State_Stun));
    EXPECT_NEAR(model->GetMngrs().playTime.GetRestTime(), 90, 0.2f);
    model->UserFollow(true);
    EXPECT_TRUE(RunUntil([&] { return Distance(Pos(follower), Pos(Leader())) < 3; })) << "it follows the new leader";
    EXPECT_THAT(ui.results, IsEmpty());
}

TEST_F(BattleEndTest, EachOfferIsMadeOnceAnAttempt) {
    ui.offersRevival = true;
    Start();
    for (bool withAd : {true, false}) {
        Lose();
        ASSERT_THAT(ui.offers, SizeIs(1));
        EXPECT_EQ(ui.offers[0].withAd, withAd);
        // The list is emptied before the answer is given, so that the next round finds just its
        // own offer. The callback lives on in the temporary until the call is over.
        std::exchange(ui.offers, {})[0].yes();
        RunSteps(2);
    }
    Lose();
    ASSERT_THAT(ui.results, SizeIs(1));
    EXPECT_EQ(ui.results[0].revivedCount, 2);
    EXPECT_FALSE(ui.results[0].win || ui.results[0].canRevive);

    model->Restart();
    RunSteps(2);
    Lose();
    EXPECT_THAT(ui.offers, SizeIs(1));
}

TEST_F(BattleEndTest, AWinDuringAnOfferCountsOnlyIfTheOfferIsTaken) {
    ui.offersRevival = true;
    Start();
    for (bool take : {true, false}) {
        Lose();
        Win();
        // The win is held back while the offer is open. A yes lets it count, a no lets the earlier
        // defeat stand, and either way the result is there when the answer returns.
        EXPECT_THAT(ui.results, IsEmpty());
        take ? ui.offers.back().yes() : ui.offers.back().no();
        ASSERT_THAT(ui.results, SizeIs(1));
        EXPECT_EQ(std::exchange(ui.results, {})[0].win, take);
        model->Restart();
        RunSteps(2);
    }
}

TEST_F(BattleEndTest, GivingUpOrFallingOffTheMapGetsNoOffer) {
    ui.offersRevival = true;
    Start();
    model->StartDie(Leader(), kPlayers, /*deathFall=*/true, false, false, false);
    RunSteps(60);
    model->Restart();
    RunSteps(2);
    model->KillLeader();
    model->Withdraw();

    EXPECT_THAT(ui.offers, IsEmpty());
    EXPECT_THAT(ui.results, SizeIs(2));
    EXPECT_FALSE(model->CanShowIngameSetting());
}

TEST_F(BattleEndTest, AnAnswerThatComesAfterTheBattleIsIgnored) {
    ui.offersRevival = true;
    Start();
    Lose();
    Close();
    // The callbacks outlive the battle they were made in, so an answer must do nothing once it is
    // closed.
    ui.offers.at(0).yes();
    ui.offers.at(0).no();
    EXPECT_THAT(ui.results, IsEmpty());
}

// The same with a profile and the outgame's dialogs, in the kinds of battle that report to the data manager.
class BattleReportTest : public BattleEndTest, public INetworkFailDialog {
protected:
    BattleReportTest() {
        data->LoadDataFromLocal();
        INetworkFailDialog::SetInstance(this);
    }

    // Only the rules of the request are wanted: the fixture stands in for the stage.
    void StartAsRequested() {
        // The scene has to be asked for before this: the rules of the request stay in force, and
        // only the loading steps still to come are stopped.
        scenes->StopAllSteps();
        Start();
    }

    // The season reaches 100000 to either side of now, so that the tower is in season when its
    // battle is won.
    void StartTowerInSeason() {
        const int now = 1000000;
        data->user()->infiniteTowerTrxn.UpdateSeasonTime(now, now - 100000, now + 100000);
        scenes->LoadTowerScene(1, 0, 1, nullptr, nullptr);
        StartAsRequested();
    }

    // StartAsRequested does not fit here, since the player index is set on the built model before
    // the battle starts.
    void StartTestRace() {
        isOnSprint = true;
        Settings::Set("gameServer", "http://127.0.0.1");
        scenes->LoadTestSprintScene(1, 0, nullptr, nullptr);
        scenes->StopAllSteps();
        Build();
        model->SetSprintPlayerIndex(0);
        Start();
    }

    void ShowNetworkFailExit(std::function<void()> callback) override { exits.push_back(callback); }
    void ShowNetworkFailRetry(std::function<void()> yes, std::function<void()> no) override {
        retries.push_back({yes, no});
    }

    struct Retry {
        std::function<void()> yes, no;
    };

    DataMngr* data = Node::Create("DataMngr")->AddComponent<DataMngr>();
    SceneMngr* scenes = SceneMngr::instance();
    std::vector<Retry> retries;
    std::vector<std::function<void()>> exits;
};

TEST_F(BattleReportTest, OnlyAWinOpensTheNextStage) {
    scenes->LoadScene(/*stageId=*/1, /*stageType=*/0, /*stageLevel=*/1, nullptr, nullptr, nullptr);
    StartAsRequested();
    // The defeat goes first, while the level is still 1; the win after it takes it to 2.
    for (bool win : {false, true}) {
        win ? Win() : Lose();
        ASSERT_THAT(ui.results, SizeIs(1));
        EXPECT_EQ(std::exchange(ui.results, {})[0].win, win);
        EXPECT_EQ(data->user()->GetProgress(0)->level, win ? 2 : 1);
        model->Restart();
        RunSteps(2);
    }
}

TEST_F(BattleReportTest, OnlyAWinCompletesATutorial) {
    scenes->LoadScene(SceneMngr::PlayType::Tutorial, 1, nullptr, nullptr, 0, 1);
    StartAsRequested();
    const int step = data->user()->tutorial = scenes->GetPlayTutorialId();
    for (bool win : {false, true}) {
        win ? Win() : Lose();
        ASSERT_THAT(ui.results, SizeIs(1));
        EXPECT_EQ(std::exchange(ui.results, {})[0].win, win);
        EXPECT_EQ(data->user()->tutorial, win ? step + 1 : step);
        model->Restart();
        RunSteps(2);
    }
}

TEST_F(BattleReportTest, ABattleCanStillEndAfterAMimicADefeatAndARevival) {
    scenes->LoadScene(SceneMngr::PlayType::MultiRevengeTutorial, 1, nullptr, nullptr, 0, 1);
    StartAsRequested();
    model->GetMimicReward(kZero3);
    ui.offersRevival = true;
    Lose();
    // Turning the offer down leaves the revival unused, so the result says that one can still be
    // had.
    ui.offers.at(0).no();
    ASSERT_THAT(ui.results, SizeIs(1));
    ASSERT_TRUE(ui.results[0].canRevive);

    model->ReviveLeader();
    Win();
    ASSERT_THAT(ui.results, SizeIs(2));
    EXPECT_TRUE(ui.results[1].win);
}

TEST_F(BattleReportTest, AFailedTowerReportIsRetriedOrGivenUp) {
    StartTowerInSeason();
    Win();
    ASSERT_THAT(retries, SizeIs(1));
    // Called on a copy, because the repeated report fails again and adds to retries within the
    // call, which can move the vector's elements from under the running function.
    Retry(retries[0]).yes();
    ASSERT_THAT(retries, SizeIs(2));
    retries[1].no();
    EXPECT_EQ(ui.quits, 1);

    Close();
    retries[1].yes();
    retries[1].no();
    EXPECT_EQ(ui.quits, 1);
    EXPECT_THAT(ui.results, IsEmpty());
}

TEST_F(BattleReportTest, ATowerLevelThatOutlastsItsSeasonIsNotReported) {
    // No season is set up here, unlike in StartTowerInSeason, so the win brings the notice of its
    // end and no report that could fail.
    scenes->LoadTowerScene(1, 0, 1, nullptr, nullptr);
    StartAsRequested();
    Win();
    EXPECT_EQ(ui.seasonEnds, 1);
    EXPECT_THAT(retries, IsEmpty());
}

TEST_F(BattleReportTest, ARaceCannotBePausedAndShowsItsResultAfterTheRewardHasFlown) {
    ui.offersRevival = true;
    StartTestRace();
    // If this pause took hold, the steps would stand still and no result would come.
    model->Pause(root);
    Lose();
    EXPECT_THAT(ui.results, IsEmpty());
    RunSteps(20);
    ASSERT_THAT(ui.results, SizeIs(1));
    EXPECT_TRUE(ui.results[0].win) << "the rank tells how it went";
    EXPECT_THAT(ui.offers, IsEmpty());
    EXPECT_THAT(exits, IsEmpty());
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
