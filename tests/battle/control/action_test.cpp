/*
 * Checks what drives a unit's motion, how a detector sweeps, how alerts appear and end, and how
 * the cool-down and play-time clocks count. The unit tests share one path: fill in a kit, start
 * the stage, spawn, let a model call or a skill act, then advance simulated time and read the unit
 * or the view. The Cool and PlayTime tests need no stage. They own the clock and move it by
 * CountTimer or by raising a tick counter.
 */
#include <bit>
#include <limits>

#include "battle/control/control_fixture.h"
#include "battle/model/common/ingame_updater.h"
#include "battle/model/common/timer.h"
#include "battle/model/control/action_ctrl.h"
#include "battle/model/control/detector_ctrl.h"
#include "battle/model/skills/cool.h"
#include "battle/model/stage/play_time.h"
#include "battle/view/alerts/alert_rectangle.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Setting;
using namespace Testing;

using ActionTest = StageTest;

// Reads the processor that moves the unit right now, which can differ from the state flags: a
// stunned unit in flight reports Airborne here while its stun flag is on. None stands for no
// processor at all.
ActionType Motion(const Unit* unit) {
    const IUnitProcessor* motion = unit->GetActionCtrl()->GetPhyCtrl();
    return motion ? motion->GetActionType() : ActionType::None;
}

// Speed 0 gives a flight on the spot. The tests count on it being near its top of 3 after 0.5 s
// and over by 1.2 s.
ImpactParam Toss(float speed) {
    ImpactParam toss = UnitKit::Impact(ImpactType::Airborne, 0, 1);
    toss.height = 3;
    toss.speed = speed;
    return toss;
}

TEST_F(ActionTest, AFlightOutlastsAStunAndADeathWhichThenTakeOver) {
    Start();
    Unit* unit = Spawn(UnitKit("Goblin"), kMonsters, kZero3);
    const ImpactParam toss = Toss(0);
    // The stun comes first and must still be running at 1.2 s, or there would be nothing left to
    // take over when the flight ends.
    model->StartStun(unit, 5, nullptr);
    model->StartAirborne(unit, &toss, kZero3, nullptr);
    RunFor(0.5f);
    EXPECT_EQ(Motion(unit), ActionType::Airborne);
    EXPECT_NEAR(Pos(unit).y, 3, 0.1f);
    EXPECT_TRUE(unit->IsFlagOn(UnitFlag::State_Stun));
    // Brings the total to 1.2 s, past the end of the flight.
    RunFor(0.7f);
    EXPECT_EQ(Motion(unit), ActionType::Stun);
    EXPECT_FALSE(unit->IsFlagOn(UnitFlag::State_Airborne));

    // The unit is still stunned here, so this also shows that a stun does not keep a new flight
    // from starting.
    model->StartAirborne(unit, &toss, kZero3, nullptr);
    Kill(unit);
    // A move order to a unit that is killed in mid-air must neither replace the flight nor be
    // switched on beside it.
    model->StartMoveByDir(unit, kForward, nullptr);
    EXPECT_EQ(Motion(unit), ActionType::Airborne);
    EXPECT_FALSE(unit->GetActionCtrl()->IsOn(ActionType::Move));
    EXPECT_TRUE(RunUntil([&] { return Motion(unit) == ActionType::Die; }, 1.2f));
}

TEST_F(ActionTest, AThrownUnitComesDownBeforeAWallAndADroppedOneFallsInASecond) {
    // Each string is a row and each character a column, so the wall '#' is BlockCenter(4, 1), two
    // blocks to the right of the thrown unit and in its row.
    SetMap({"......", "....#.", "......"});
    Start();
    Unit* thrown = Spawn(UnitKit("Goblin").Dummy(), kMonsters, BlockCenter(2, 1));
    const ImpactParam toss = Toss(10);
    model->StartAirborne(thrown, &toss, Pos(thrown), kRight, nullptr);
    Unit* dropped = Spawn(UnitKit("Crate").Dummy(), kMonsters, BlockCenter(0, 0) + Vec3(0, 5, 0));

    // The two runs bracket the landing: at 0.9 s the crate, dropped from 5, is still above 0.5,
    // and at 1.2 s it lies exactly on the ground.
    RunFor(0.9f);
    EXPECT_GT(Pos(dropped).y, 0.5f);
    RunFor(0.3f);
    EXPECT_EQ(Pos(dropped).y, 0);
    // The wall block's centre less half a block is its near face. The unit must stop 0.5 before
    // that face, give or take 0.1.
    EXPECT_NEAR(Pos(thrown).x, BlockCenter(4, 1).x - kBlockLen / 2 - 0.4f - 0.1f, 0.1f);
    EXPECT_NEAR(thrown->GetPhy()->GetRootForwardXZNorm().x, -1, 1e-3f) << "It faces where the hit came from";
}

TEST_F(ActionTest, ADetectorSweepsThroughItsSegments) {
    const struct {
        // Each segment is a time in seconds and the degrees turned within that time, not a speed.
        std::vector<UnitData::DetectArcRotation> segments;
        bool once;
        // The 75 steps make 2.5 s. {2, 90} turns 45 degrees a second, hence 112.5. {1, 90}, {1,
        // -90} is back at 0 after 2 s and half-way up again at 45. With once set, 90 - 30 = 60 is
        // kept. A segment of no time is added at once: {1, 10}, {0, 100} gives 110 a lap, so two
        // laps and half of the 10 make 225.
        float angleAtTheEnd;
    } cases[] = {
        {{{2, 90}}, false, 112.5f},        {{{1, 90}, {1, -90}}, false, 45},
        {{{1, 90}, {1, -30}}, true, 60},   {{{0.01f, 1}, {0.01f, 1}}, false, 250},
        {{{1, 10}, {0, 100}}, false, 225}, {{{0, 10}, {0, 20}}, false, 40},  // Takes no time at all: ends after a lap.
    };
    Start();
    for (const auto& sweep : cases) {
        UnitKit kit("Watcher");
        kit.data().detectArcs = {{.angle = 30, .radius = 3}};
        kit.data().detectArcRot = sweep.segments;
        kit.data().noLoopInDetectArcRot = sweep.once;
        IDetectorCtrl* detector = Spawn(kit, kMonsters, kZero3)->GetDetectorCtrl();
        // The detector is stepped directly, so nothing else in the stage advances during these 75
        // steps.
        for (int step = 0; step < 75; ++step) detector->UpdatePhy(kStep);
        EXPECT_NEAR(detector->GetNextAngle(), sweep.angleAtTheEnd, 0.1f);
    }
}

TEST_F(ActionTest, AnAlertMarksTheGroundTowardsTheTargetUntilItsTimeIsUp) {
    UnitKit ogre("Ogre");
    AlertParam& alert = ogre.params().alertParams.emplace_back();
    alert.prefab = Templates::Create("Warning");
    // The tests find the alert in the world by this component, so the template has to carry it.
    alert.prefab->AddComponent<View::AlertRectangle>();
    alert.duration = 0.5f;
    alert.impactArea = {ImpactAreaShape::RectangleToTarget, 4, 1};
    // The last value of an event picks the entry of alertParams, here the one added above.
    ogre.AddSkill(6, 100, {{0.05f, "StartAlert", 0}}, 1);
    Start();
    // The target stands on the x axis, so the rectangle of length 4 points along x and its centre
    // is expected 2 in front of the unit.
    Spawn(UnitKit("Post").Dummy(), kPlayers, {5, 0, 0});
    Unit* unit = Spawn(ogre, kMonsters, kZero3);
    unit->GetSkillCtrl()->MakeCool();

    const auto shown = [&] { return world.FindComponent<View::AlertRectangle>(); };
    // This must be an ASSERT: the next check dereferences shown(), which is null if no alert came.
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }, 100));
    EXPECT_NEAR(Distance(shown()->node()->Position(), Pos(unit) + Vec3(2, shared->alertPosY, 0)), 0, 0.05f);
    // Longer than the alert's 0.5 s, so it has to be gone.
    RunFor(0.6f);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(ActionTest, StoppingAnAlertEndsOnlyThoseOfItsParameter) {
    UnitKit ogre("Ogre");
    for (const char* name : {"Near", "Far"}) {
        AlertParam& alert = ogre.params().alertParams.emplace_back();
        alert.prefab = Templates::Create(name);
        alert.prefab->AddComponent<View::AlertRectangle>();
        // Far longer than the test watches, so an alert that vanishes was stopped and did not run
        // out.
        alert.duration = 5;
        alert.impactArea = {ImpactAreaShape::RectangleToTarget, 4, 1};
    }
    // Both alerts start at 0.05 s and entry 0, "Near", is stopped at 0.3 s. The run of 0.5 s after
    // both are seen covers the 0.25 s between.
    ogre.AddSkill(6, 100, {{0.05f, "StartAlert", 0}, {0.05f, "StartAlert", 1}, {0.3f, "StopAlert", 0}}, 1);
    Start();
    Spawn(UnitKit("Post").Dummy(), kPlayers, {5, 0, 0});
    Unit* unit = Spawn(ogre, kMonsters, kZero3);
    unit->GetSkillCtrl()->MakeCool();

    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto* alert : world.FindComponents<View::AlertRectangle>()) names.push_back(alert->node()->Name());
        // Sorted so that the check does not hang on the order in which the world lists its
        // components.
        std::ranges::sort(names);
        return names;
    };
    ASSERT_TRUE(RunUntil([&] { return shown().size() == 2; }, 100));
    RunFor(0.5f);
    EXPECT_THAT(shown(), testing::ElementsAre(testing::StartsWith("Far")));
}

TEST(CoolTest, ARunningCoolMovesWithItsMaximum) {
    // Stays 0 throughout, so time passes for this cool-down only through CountTimer.
    uint64_t ticks = 0;
    Cool skill;
    skill.InitSkillCool(10, &ticks);
    skill.Start(8);
    // A change of speed keeps the time already served, not the ratio: 8 of 10 left means 2 served,
    // the maximum becomes 10 / 2 = 5, so 3 is left and the ratio is 3 / 5.
    skill.ApplyAttackSpeed(2);
    EXPECT_FLOAT_EQ(skill.GetCool(), 3);
    EXPECT_FLOAT_EQ(skill.GetCoolRatio(), 0.6f);
    skill.ApplyAttackSpeed(0);
    // The second 0 goes from standstill to standstill. Subtracting one infinite maximum from
    // another would give NaN, and a countdown of NaN never reaches its end.
    skill.ApplyAttackSpeed(0);
    skill.ApplyAttackSpeed(1);
    // Back at speed 1 the maximum is 10, so no more than 10 can be left and this must finish it.
    skill.CountTimer(10);
    EXPECT_FALSE(skill.IsOnCool()) << "A standstill must not leave it running for ever";

    Cool card;
    card.InitSummonCool(1, 10, 0.2f);
    card.ApplyAttackSpeed(2);
    // A summon's cool-down grows with the count and ignores attack speed: 10 * (1 + 0.2 * 3) = 16,
    // not half of it.
    card.SetCoolUpCount(3);
    card.Start();
    EXPECT_FLOAT_EQ(card.GetCool(), 16);
}

// A skill's cool-down on ticks reads as one counted at each step, through restarts, changes of its maximum and a leap.
TEST(CoolTest, OnTicksItReadsAsOneCountedAtEachStep) {
    constexpr float kStep = IngameUpdater::PhyUpdateInterval;
    // Each: the maximum, then what happens on step 10: a restart with this much left (below 0 for none), and the
    // attack speed from step 25 (0 for none).
    const struct {
        float maxCool;
        float restartWith;
        float attackSpeed;
    } cases[] = {
        {0, -1, 0},        {kStep, -1, 0},   {0.35f, 0.2f, 0},
        {1.5f, -1, 2},     {1.5f, 0, 0.5f},  {2.2f, 3.1f, 1.3f},
        {10, -1, 0.0001f}, {0.8f, 1e-5f, 0}, {std::numeric_limits<float>::infinity(), -1, 2},
    };
    LinkedListNodePool<Cool> pool;
    for (const auto& [maxCool, restartWith, attackSpeed] : cases) {
        SCOPED_TRACE(testing::Message() << maxCool << ", " << restartWith << ", " << attackSpeed);
        // Not 0, so that a cool-down measured from tick 0 instead of from its own start would
        // show.
        uint64_t ticks = 3;
        Cool& counted = *Cool::Make(pool);
        Cool& onTicks = *Cool::Make(pool);
        // Without a tick source this one moves only when CountTimer is called. Its twin reads the
        // shared ticks and serves as the one under test.
        counted.InitSkillCool(maxCool, nullptr);
        onTicks.InitSkillCool(maxCool, &ticks);
        const auto both = [&](auto act) { act(counted), act(onTicks); };
        both([](Cool& cool) { cool.Start(); });
        for (int step = 1; step <= 200; ++step) {
            // Step 40 is the leap: a length that is no regular step cannot be told by a tick, so
            // it is handed to CountTimer on both.
            const float length = step == 40 ? 0.6f : kStep;
            if (counted.IsOnCool()) counted.CountTimer(length);
            if (StepCountdown::IsStep(length)) {
                // On a regular step the twin is not called at all. Raising the counter is all it
                // gets.
                ++ticks;
            } else {
                onTicks.CountTimer(length);
            }
            // Restarts and speed changes come after the step was counted, on both alike, so what
            // they set is first reduced on the following step.
            if (step == 10 && restartWith >= 0) both([&](Cool& cool) { cool.Start(restartWith); });
            if (step == 25 && attackSpeed > 0) both([&](Cool& cool) { cool.ApplyAttackSpeed(attackSpeed); });
            if (step == 120) both([](Cool& cool) { cool.Start(); });
            ASSERT_EQ(onTicks.IsOnCool(), counted.IsOnCool()) << "step " << step;
            // Bit for bit, NaN (an infinite maximum's ratio) included.
            ASSERT_EQ(std::bit_cast<uint32_t>(onTicks.GetCool()), std::bit_cast<uint32_t>(counted.GetCool()))
                << "step " << step;
            ASSERT_EQ(std::bit_cast<uint32_t>(onTicks.GetCoolRatio()), std::bit_cast<uint32_t>(counted.GetCoolRatio()))
                << "step " << step;
        }
    }
}

TEST(PlayTimeTest, TheLimitRunsOutIsLengthenedAndIsPaidOut) {
    PlayTime clock;
    clock.SetTimeLimit(10);
    clock.StartTimer();
    // Overruns the limit of 10 by 1, so ResvTimeAll finds nothing to set aside and the boss room's
    // 45 does not undo the time-over.
    clock.CountTimer(11);
    clock.SetBossRoomTimeLimit(45);
    clock.ResvTimeAll();
    EXPECT_TRUE(clock.IsTimeOver());
    EXPECT_FALSE(clock.HasResvdTime());

    // All of the 30 becomes reserve. The second overrun is not charged to it, as the two payments
    // of 25 and 5 add up to 30.
    clock.AddTime(30);
    clock.ResvTimeAll();
    // Time that was set aside is no longer used up by the running clock, however long it runs.
    clock.CountTimer(100);
    EXPECT_FALSE(clock.IsTimeOver());
    EXPECT_FLOAT_EQ(clock.UseResvdTime(0.5f), 25);
    EXPECT_FLOAT_EQ(clock.UseResvdTime(0.5f), 5);
    EXPECT_FALSE(clock.HasResvdTime());
}

// What the result counts as left, all the time given less what was played and what was paid out, is what the clock
// counts down after the wave base has fallen and the boss room has given its own time.
TEST(PlayTimeTest, TheTimeLeftAfterThePayOutIsTheBossRoomsOwn) {
    PlayTime clock;
    clock.SetTimeLimit(180);
    clock.StartTimer();
    clock.CountTimer(50);
    clock.ResvTimeAll();
    // 180 - 50 = 130. This total stays the same while it is paid out, which the sum below relies
    // on.
    EXPECT_FLOAT_EQ(clock.GetReservedTime(), 130);
    clock.SetBossRoomTimeLimit(90);
    clock.CountTimer(10);
    while (clock.HasResvdTime()) clock.UseResvdTime(1 / 30.f);
    EXPECT_FLOAT_EQ(clock.GetRestTime(), 80);
    // In numbers: 180 + 90 - 130 - (50 + 10) = 80, the same as the boss room's 90 less the 10
    // played in it.
    EXPECT_FLOAT_EQ(180 + clock.GetBossRoomTime() - clock.GetReservedTime() - clock.GetPlayTime(), clock.GetRestTime());
    clock.StartTimer();
    EXPECT_FLOAT_EQ(clock.GetReservedTime(), 0) << "a retry starts with nothing paid out";
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
