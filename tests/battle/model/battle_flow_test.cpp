/*
 * Plays whole battles step by step and checks how the model's parts act on one another: input and
 * view, the clock and its pauses, the boss room, the ground, and the order within a step. Each
 * test sets its map and limits first, starts the battle, spawns what it needs, and then runs a
 * counted number of steps or waits for a condition. Limits are set between Build and Start, so
 * that they hold from the first step.
 */
#include "battle/battle_fixture.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/sp.h"
#include "battle/view/units/unit_view.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Testing::UnitKit;

class BattleFlowTest : public Testing::BattleTest {
protected:
    float RestTime() const { return model->GetMngrs().playTime.GetRestTime(); }
};

TEST_F(BattleFlowTest, ThePlayersStickMovesTheLeaderAndTheViewTrailsByLessThanAStep) {
    Start();
    Unit* leader = SpawnLeader(UnitKit("Leader"), kZero3);
    model->UserMoveStart();
    model->UserMove(kRight);
    RunSteps(10);
    // Half a step passes without a new one being due, so the view must stand midway between the
    // current position and the next. At a speed of 3 those two are 3 * kStep apart.
    world.RunFrame(kStep / 2);
    const UnitPhy& phy = *leader->GetPhy();
    EXPECT_NEAR(phy.GetNextRootPos().x - phy.GetRootPos().x, 3 * kStep, 1e-4f);
    EXPECT_NEAR(leader->GetView()->GetTrPos().x, (phy.GetRootPos().x + phy.GetNextRootPos().x) / 2, 1e-4f);

    model->UserMoveEnd();
    RunSteps(3);
    EXPECT_FALSE(phy.HasNextRootPos());
}

TEST_F(BattleFlowTest, TheClockStandsWhileTheAiIsHeldOrTheGameIsPaused) {
    Start();
    RunSteps(3);
    const float before = model->GetPlayTime();
    model->PauseAiUpdate(1);
    // 29 steps fall just short of the one second of the hold, and the 3 after them go past it.
    RunSteps(29);
    EXPECT_EQ(model->GetPlayTime(), before);
    RunSteps(3);
    EXPECT_GT(model->GetPlayTime(), before);

    const float paused = model->GetPlayTime();
    model->Pause(root);
    RunSteps(10);
    EXPECT_EQ(model->GetPlayTime(), paused);
}

TEST_F(BattleFlowTest, TimeOverKillsTheLeaderButNotTheOneAfterARestart) {
    const UnitKit kit = UnitKit("Leader").EndDeathWith("ShowDefeatResult");
    Build();
    model->SetTimeLimit(1);
    Start();
    SpawnLeader(kit, kZero3);
    ASSERT_TRUE(RunUntil([&] { return !ui.results.empty(); }, 2));
    EXPECT_FALSE(ui.results[0].win);
    EXPECT_FALSE(model->IsAiUpdateOn());

    model->Restart();
    // This leader does not come from a deck, so it is spawned again by hand. The limit of 1 second
    // that ran out before must not kill it.
    Unit* next = SpawnLeader(kit, kZero3);
    RunSteps(10);
    EXPECT_FALSE(IsDead(next));
    EXPECT_TRUE(model->IsAiUpdateOn());
}

TEST_F(BattleFlowTest, TheWaveBasesFallPaysTheTimeAsSpAndTheBossRoomGivesNewTime) {
    // The rows run from the far end to the near one, so walking forward leads from row 4 up into
    // the B blocks of the boss room.
    SetMap({"#BBB#", "#BBB#", ".....", ".....", "....."});
    shared->mapBlockOffStartDelay = 100;
    mapData->bossRoomTimeLimit = 45;
    Build();
    model->SetTimeLimit(100);
    Start();
    Unit* leader = SpawnLeader(UnitKit("Leader"), BlockCenter(2, 4));
    SpawnBoss(UnitKit("Boss").Dummy(), BlockCenter(1, 0));
    leader->GetSp()->Set(100, /*spTick=*/1, /*spUpAtTick=*/2, 0);

    Spawn(UnitKit("Base").Dummy(), kMonsters, BlockCenter(0, 2), RoleType::SingleWaveBase)->Kill();
    RunSteps(120);
    // A limit of 100 seconds at 2 sp for each tick of 1 comes to 200. Time that is paid out must
    // not count as time over, so the leader lives.
    EXPECT_NEAR(leader->GetSp()->GetSp(), 200, 2);
    EXPECT_FALSE(IsDead(leader));

    model->UserMove(kForward);
    ASSERT_TRUE(RunUntil([&] { return players->IsLeaderInBossRoom(); }));
    EXPECT_NEAR(RestTime(), 45, 0.1f);
    // The leader tries to walk out for 60 steps but stays beyond the centre of row 2, the first
    // row outside the room.
    model->UserMove(-kForward);
    RunSteps(60);
    EXPECT_GT(Pos(leader).z, BlockCenter(2, 2).z) << "there is no way back out";
}

TEST_F(BattleFlowTest, GroundThatGoesTakesWalkersWithItButNotFlyers) {
    UnitKit flyer = UnitKit("Flyer").Dummy();
    flyer.data().airUnit = true;
    Start();
    Unit* walking = Spawn(UnitKit("Walker").Dummy(), kMonsters, {0.5f, 0, 0.5f});
    Unit* flying = Spawn(flyer, kPlayers, {0.5f, 0, 0.5f});
    int x = 0;
    int z = 0;
    walking->GetPhy()->GetTileId(x, z);
    // Both units stand on the same tile, so this one change tests them both: the ground goes while
    // the air stays open.
    model->ChangeTile(kWorld, x, z, /*groundOnOff=*/false, /*airOnOff=*/true, /*airborne=*/false, this);
    RunSteps();
    EXPECT_TRUE(IsDead(walking));
    EXPECT_FALSE(IsDead(flying));
}

TEST_F(BattleFlowTest, AStepTakesTheGroundAwayBeforeItWarpsAndSummonsOnlyOneUnit) {
    const UnitKit post = UnitKit("Post").Dummy();
    Start();
    Unit* tooLate = Spawn(post, kMonsters, {0.5f, 0, 0.5f});
    Unit* warping = Spawn(post, kMonsters, {4, 0, 4});
    int x = 0;
    int z = 0;
    tooLate->GetPhy()->GetTileId(x, z);

    // Reserved in the opposite order to that in which the step applies them.
    const int modelId = Register(post, kPlayers);
    for (float posZ : {-4.0f, -6.0f}) model->ResvSummon({.pos = {0, 0, posZ}, .modelId = modelId, .teamId = kPlayers});
    model->ResvWarp(tooLate, {-4, 0, 4}, kForward, /*byPortal=*/false);
    model->ResvWarp(warping, {6, 0, 6}, kForward, /*byPortal=*/false);
    model->ChangeTile(kWorld, x, z, /*groundOnOff=*/false, /*airOnOff=*/true, /*airborne=*/false, this);
    RunSteps();
    // The warp would have carried this unit off the tile, but the ground goes first and it dies.
    // Of the two summons one is carried out in this step and the other waits for the next.
    EXPECT_TRUE(IsDead(tooLate));
    EXPECT_EQ(Pos(warping), Vec3(6, 0, 6));
    EXPECT_EQ(Living(kPlayers).size(), 1u);
    RunSteps();
    EXPECT_EQ(Living(kPlayers).size(), 2u);
}

TEST_F(BattleFlowTest, AFightThatHasWarmedUpAllocatesNothing) {
    UnitKit fighter = UnitKit("Fighter").Melee();
    // Enough health that nobody dies during the 600 steps, so the fight stays the same size.
    fighter.data().hp = 100000;
    Start();
    SpawnIdleLeader();
    for (int i = 0; i < 6; ++i) {
        Spawn(fighter, kPlayers, {-3, 0, i - 3.0f});
        Spawn(fighter, kMonsters, {3, 0, i - 3.0f});
    }
    RunSteps(300);
    const auto monstersHp = [&] {
        float sum = 0;
        for (const Unit* unit : Living(kMonsters)) sum += Hp(unit);
        return sum;
    };
    // The health is summed outside the counted stretch, so that the measuring adds no allocations
    // of its own. A lower sum afterwards shows that the units were still fighting.
    const float hp = monstersHp();
    const int64_t before = Testing::AllocationCount();
    RunSteps(300);
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    EXPECT_LT(monstersHp(), hp);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
