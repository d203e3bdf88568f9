/*
 * Checks small tools of the model on their own, without a battle: a list walk, a countdown, the
 * input cache, stat values, a thrown unit's path, squad formations and the length of a turning
 * attack. Each test feeds one tool chosen values and compares exact results, which holds because
 * most numbers are simple fractions. The countdown is instead run side by side with the plain
 * timer it has to match.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/model/common/ingame_updater.h"
#include "battle/model/common/timer.h"
#include "battle/model/control/user_input_cache.h"
#include "battle/model/processors/turn_attack.h"
#include "battle/model/squads/squad_column.h"
#include "battle/model/stats/stat_value.h"
#include "battle/model/units/unit_curve_mover.h"
#include "battle/model/units/unit_list.h"
#include "battle/setup/records/impact_data.h"

namespace Ostrevan::Ingame::Model {
namespace {

using testing::ElementsAre;
using testing::Pointee;

TEST(LastToFirstTest, GoesOnInsideAListThatAVisitHasShortened) {
    int values[] = {1, 2, 3, 4, 5, 6};
    std::vector<int*> list = {nullptr, &values[0], &values[1], &values[2], &values[3], &values[4]};
    std::vector<int> visited;
    for (int* value : LastToFirst(list)) {
        visited.push_back(*value);
        // Cuts the list to nullptr, 1 and 2 while the walk is at its sixth place, so it must go on
        // from the new end and pass over 4 and 3. The 6 added later lies behind the walk and is
        // not visited, and nullptr is skipped.
        if (*value == 5) list.resize(3);
        if (*value == 2) list.push_back(&values[5]);
    }
    EXPECT_THAT(visited, ElementsAre(5, 2, 1));
}

// The countdown worked out at its start ends on the very step, and keeps the very rest, of a timer counted at each
// step, through restarts that are and are not cut short, a leap and a stop.
TEST(StepCountdownTest, EndsAndKeepsItsRestAsATimerCountedAtEachStep) {
    constexpr float kStep = IngameUpdater::PhyUpdateInterval;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float kNan = std::numeric_limits<float>::quiet_NaN();
    // Each: the first duration, then a second one started on step 20, and whether the count is stopped on step 40.
    const struct {
        float first;
        float second;
        bool stop;
    } cases[] = {
        {0, 0, false},    {-1, 0.1f, false},    {kStep, kStep, false}, {0.1f, 0.2f, false},
        {1, 0.2f, false}, {1, 2.5f, false},     {7.77f, 1, true},      {0.5f, 3.3f, true},
        {kNan, 1, false}, {kInfinity, 1, true}, {100000, 1, false},    {2.9f, 0.4f, false},
    };
    for (const auto& [first, second, stop] : cases) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        Timer timer;
        timer.Init();
        StepCountdown countdown;
        uint64_t tick = 5;  // An owner's steps do not begin with the countdown's.
        timer.Start(first);
        countdown.Start(first, tick);
        for (int step = 1; step <= 400; ++step) {
            // One count is a leap of more than a step.
            const float length = step == 30 ? 0.7f : kStep;
            timer.CountTimer(length);
            // A normal step reaches the countdown only through the owner's tick. A count of any
            // other length does not move the tick, so the countdown has to be told of it.
            if (StepCountdown::IsStep(length)) {
                ++tick;
            } else {
                countdown.CountBy(length, tick);
            }
            // By now about two thirds of a second have passed: a first duration of 0.1 has run
            // out, while one of 1 is cut short.
            if (step == 20) {
                timer.Start(second);
                countdown.Start(second, tick);
            }
            if (stop && step == 40) {
                timer.Stop();
                countdown.Stop(tick);
            }
            ASSERT_EQ(countdown.IsOnCount(tick), timer.IsOnCount()) << "step " << step;
            // NaN is not equal to itself, so it needs a check of its own.
            if (std::isnan(timer.GetRestTime())) {
                ASSERT_TRUE(std::isnan(countdown.GetRestTime(tick)));
            } else {
                ASSERT_EQ(countdown.GetRestTime(tick), timer.GetRestTime()) << "step " << step;
            }
        }
    }
}

TEST(UserInputCacheTest, CardsComeOnceEachInTheOrderPressed) {
    UserInputCache input;
    input.Summon(1);
    EXPECT_EQ(input.PopSummonOrder(), nullptr);

    input.SetSummonInputSize(4);
    // 3 and 1 take the first two places and the second 3 is dropped. No other press gets a place,
    // so the rest stay -1, but one of them asks for the wyvel's skill.
    for (int button : {3, 1, 3, 0, 4, -1, 40}) input.Summon(button);
    const std::vector<int>* order = input.PopSummonOrder();
    // Pressed after the pop, so it must not show up in the order already handed out. Clear then
    // throws it away.
    input.Summon(2);
    EXPECT_THAT(order, Pointee(ElementsAre(3, 1, -1, -1)));
    EXPECT_TRUE(input.PopWyvelSkill());
    input.Clear();
    EXPECT_EQ(input.PopSummonOrder(), nullptr);
}

TEST(UserInputCacheTest, TheLaterOfMoveAndAttackWinsAndATapIsNeverLost) {
    UserInputCache input;
    input.Attack();
    // The button is released before anyone has asked for the attack, yet the tap is still handed
    // out, once.
    input.ClearAttack();
    EXPECT_TRUE(input.HasInputToLeader());
    EXPECT_TRUE(input.PopHasAttack());
    EXPECT_FALSE(input.PopHasAttack());

    input.Move(kRight);
    input.Attack();
    EXPECT_FALSE(input.HasMove());
    EXPECT_TRUE(input.PopHasAttack());
    input.MoveStart();
    EXPECT_TRUE(input.HasMove());
    EXPECT_FALSE(input.PopHasAttack());
    EXPECT_TRUE(input.PopHasAtkCancel());
    // The second attack was not released, only pushed aside by the move, so it comes back when the
    // move is cleared.
    input.ClearUserMove();
    EXPECT_TRUE(input.PopHasAttack());
}

TEST(StatValueTest, AmountsFollowTheirMaximumUpButNotDown) {
    const StatPercentMinMax floor(0.2f);
    StatConsumable hp(&floor);
    hp.SetDefaultValue(1000);
    hp.Reset();
    hp.SetCurrent(600);
    // The maximum goes from 1000 to 1500 and the amount rises by the same 500, from 600 to 1100.
    // Without the buff it is cut to the maximum of 1000, and a buff of -3 is held at the floor of
    // 0.2, which leaves 200.
    hp.SetBuff(0, 0.5f);
    EXPECT_EQ(hp.GetCurrent(), 1100);
    hp.SetBuff(0, 0);
    EXPECT_EQ(hp.GetRatio(), 1);
    hp.SetBuff(0, -3);
    EXPECT_EQ(hp.GetMax(), 200);

    StatCount hits(nullptr);
    hits.SetBuff(2.5f, 0);
    hits.SetCurrentCount(1);
    // The rise from 2.5 to 5.4 takes the count from 1 to 3, as only whole hits count.
    hits.SetBuff(5.4f, 0);
    EXPECT_EQ(hits.GetCurrentCount(), 3);
    hits.SetBuff(0, 0);
    EXPECT_EQ(hits.GetCurrentCount(), 0);
}

TEST(UnitCurveMoverTest, RisesFromTheStartAndFallsFromThePeak) {
    const Curve peak{{{0, 0, 2, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, -2}}};
    const auto fly = [&](float startHeight, float maxHeight) {
        UnitCurveMover mover;
        mover.StartMove(startHeight, &peak, maxHeight, 1, kRight, 4);
        std::vector<float> heights;
        Vec3 pos(0, startHeight, 0);
        // These add up to 1.5 for a move that lasts 1, so the last interval must be cut to the
        // 0.25 that is left.
        for (float interval : {0.25f, 0.25f, 0.25f, 0.75f}) {
            pos = mover.SimulateNextPos(pos, interval);
            heights.push_back(pos.y);
        }
        EXPECT_EQ(pos.x, 4) << "the last step lasts only the time that was left";
        EXPECT_FALSE(mover.IsOnMove());
        return heights;
    };
    EXPECT_THAT(fly(1, 3), ElementsAre(2, 3, 1.5f, 0));
    // The start is already above the peak, so the unit stays at 6 for the first half and then
    // falls all the way from there.
    EXPECT_THAT(fly(6, 3), ElementsAre(6, 6, 3, 0));
}

TEST(SquadColumnTest, FormationsAreCentredInTheBlockAndFaceTheWayIn) {
    SquadColumn::SetBlockLenOfAll(12, 12);
    const SquadColumn* five = SquadColumn::GetColumn(5);
    Vec3 facing;
    // From (1, 0, -5) z outweighs x and the squad faces forward; at (5, 0, 5) they are equal and
    // it faces along x. The pivot is 3 to the left of the centre both times, which is -x when
    // facing forward and -z when facing -x. The call also fills in facing, which the lines after
    // it use.
    EXPECT_EQ(five->GetPivotInBlock(kZero3, {1, 0, -5}, facing), Vec3(-3, 0, 0));
    EXPECT_EQ(facing, kForward);
    EXPECT_EQ(five->GetOffsetFromPivot(3, facing), Vec3(3, 0, 3));
    EXPECT_EQ(five->GetPivotInBlock(kZero3, {5, 0, 5}, facing), Vec3(0, 0, -3));
    EXPECT_EQ(facing, -kRight);
    EXPECT_EQ(SquadColumn::GetColumn(2)->GetOffsetFromPivot(1, kForward), Vec3(6, 0, 0));

    for (int count = 1; count <= 15; ++count) {
        for (int member = 0; member < count; ++member)
            EXPECT_TRUE(SquadColumn::GetColumn(count)->GetXzFromPivot(member));
    }
    // 15 is the largest formation; a bigger squad gets nullptr, which the caller has to expect.
    EXPECT_EQ(SquadColumn::GetColumn(16), nullptr);
}

TEST(TurnDurationTest, AddsTheWayToTheEndAngleToTheWholeTurns) {
    Setting::TurnAtkParam param;
    param.bodyTurnCount = 1;
    // One whole turn takes a second at 360 degrees a second, and the way to angle 0 in the
    // direction of the turn comes on top. From 90 that is 270 degrees going up, or 0.75, but only
    // 90 going down, or 0.25.
    const float cases[][3] = {{0, 360, 1},  {-180, 360, 1.5f}, {90, 360, 1.75f},
                              {0, -360, 1}, {90, -360, 1.25f}, {-90, -360, 1.75f}};
    for (const auto& [initAngle, speed, seconds] : cases)
        EXPECT_EQ(TurnAttack::GetTurnDuration(param, initAngle, speed), seconds);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
