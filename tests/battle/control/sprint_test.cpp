
/*
 * Checks race progress, ghost replays and ranking on a small walled map. The fixture starts a
 * battle stage and builds the race manager from that stage's map. Race() then steps the battle
 * first and the manager after it by the same kStep, so the player's lane follows the leader. Ghost
 * lanes are fed from strings, either recorded from such a run or generated, and results are read
 * as lane progress, end time and rank.
 */
#include "battle/control/control_fixture.h"
#include "battle/model/sprint/sprinter_mngr.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Testing;

// The race manager is driven by hand beside a running battle.
class SprintTest : public StageTest {
protected:
    static constexpr int kPlayerLane = 4;

    SprintTest() {
        SetMap({"##.######",  //
                "#.#######",  //
                "........B"});
        mapData->leaderStartPos = Marker(BlockCenter(0, 2) - kRight * 0.5f);
        Start();
        // The manager is built with the map of the started stage, hence an optional filled here
        // rather than a plain member.
        race.emplace(map);
        race->SetMapData({mapData});
    }

    void Race(float seconds) {
        for (int step = RoundToInt(seconds / kStep); step > 0; --step) {
            RunSteps();
            race->CountTimer(kStep);
            race->UpdateView();
        }
    }

    float Progress(int lane) const { return race->GetSprinter(lane)->GetProgress(); }

    std::optional<SprinterMngr> race;
};

TEST_F(SprintTest, ProgressIsMeasuredAlongConnectedGround) {
    SprintMap field(map);
    field.SetStartPos(Marker(BlockCenter(0, 2)));
    float dist = 0;
    float progress = 0;
    ASSERT_TRUE(field.TryGetProgress(BlockCenter(4, 2), dist, progress));
    EXPECT_FLOAT_EQ(dist, 3.5f);
    EXPECT_FLOAT_EQ(progress, 1 - 3.5f / 7.5f);
    // This block shares a side with the bottom row, so it has a way to the goal. Its distance is
    // the mean of four values: 27.414 / 4 = 6.8535.
    EXPECT_TRUE(field.TryGetProgress(BlockCenter(1, 1), dist, progress));
    EXPECT_NEAR(dist, (6 + 7 + 7 + 7.414f) / 4, 1e-4f);

    // A block joined by its corner alone, a wall block and a point off the map have no progress.
    for (const Vec3& off : {BlockCenter(2, 0), BlockCenter(4, 1), Vec3(500, 0, 0)}) {
        EXPECT_FALSE(field.TryGetProgress(off, dist, progress));
    }
}

TEST_F(SprintTest, ARecordedRunRacesAgainAsAGhostWithTheSameTimes) {
    race->SetPlayerIndex(kPlayerLane);
    SpawnLeader(UnitKit("Leader").Melee(2), mapData->leaderStartPos->Position());
    const UnitKit boss = UnitKit("Boss").Dummy();
    boss.data().hp = 50;
    SpawnBoss(boss, BlockCenter(8, 2) + kRight * 0.5f);

    std::vector<float> bySecond;
    model->UserMoveStart();
    model->UserMove(kRight);
    // The cap of 30 samples makes a run that does not finish fail at the assertion below instead
    // of looping on.
    while (!race->IsPlayerEnd() && bySecond.size() < 30) {
        Race(1);
        bySecond.push_back(Progress(kPlayerLane));
        if (bySecond.back() >= 1) model->UserMoveEnd();
    }
    ASSERT_TRUE(race->IsPlayerGoalIn());
    const float goalTime = race->GetPlayerEndTime();

    SprintReplayer ghost(0, race->GetRecordedStr(), 1);
    for (float progress : bySecond) {
        // The goal lies within the last sampled second, so the ghost must still be running before
        // each update.
        EXPECT_FALSE(ghost.IsGoalIn());
        ghost.UpdateProgress(1);
        EXPECT_NEAR(ghost.GetProgress(), progress, 1e-2f);
    }
    EXPECT_NEAR(ghost.GetGoalInTime(), goalTime, 2e-4f);
    EXPECT_NEAR(SprintReplayer(0, race->GetRecordedStr(), 1.2f).GetEndTime(), 1.2f * goalTime, 1e-3f);
}

TEST_F(SprintTest, TheStandingFollowsGoalsThenProgressAndGivingUpIsLast) {
    race->AddReplayer(0, SprinterMngr::MakeTestEnemyPlayData(1, 2, -1), 1);
    race->AddReplayer(1, SprinterMngr::MakeTestEnemyPlayData(2, 9, 3), 1);
    race->AddReplayer(2, "damaged!", 1);
    race->AddReplayer(3, SprinterMngr::MakeTestEnemyPlayData(100, 200, -1), 1);
    race->SetPlayerIndex(kPlayerLane);
    // Ranks count from 0, so three sound ghosts ahead of the player make 3.
    EXPECT_EQ(race->GetPlayerRank(), 3) << "Ties go to the ghosts, but the damaged one is out";

    SpawnLeader(UnitKit("Leader"), BlockCenter(4, 2));
    Race(2.5f);
    EXPECT_EQ(race->GetPlayerRank(), 2);
    Race(1);
    EXPECT_EQ(race->GetPlayerRank(), 1) << "One that fell drops back, however far it got";
    EXPECT_EQ(Progress(2), 0);

    race->KillPlayer();
    EXPECT_TRUE(race->IsPlayerEnd() && !race->IsPlayerGoalIn());
    // Giving up puts the player behind the four ghosts, the damaged one included.
    EXPECT_EQ(race->GetPlayerRank(), 4);
    race->ResetMngr();
    EXPECT_FALSE(race->IsPlayerEnd());
    EXPECT_EQ(Progress(0), 0);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
