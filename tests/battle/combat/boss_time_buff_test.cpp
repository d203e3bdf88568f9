/*
 * Checks a buff that grows with battle time: each stat's multiplier stays at 1 until a start time,
 * then rises by its own step at a fixed interval up to its own maximum.
 */
#include "battle/model/stats/boss_time_buff.h"

#include <gtest/gtest.h>

namespace Ostrevan::Ingame::Model {

namespace {

constexpr int kAtk = 1;
constexpr int kDamageReduction = 2;

TEST(BossTimeBuff, RisesByStepsToExactlyItsMaximum) {
    BossTimeBuff buff;
    buff.SetBuffTime(60, 30);
    buff.SetBuffSpec(kAtk, 0.1f, 0.25f);
    buff.SetBuffSpec(kDamageReduction, 0.2f, 0.4f);

    // By 149 s the rises of 90 and 120 are both due and come in one call. Attack would reach 1.3
    // and is held at 1.25; reduction would reach 1.6 and is held at 1.4.
    const struct {
        float time;
        bool rises;
        float atk;
        float reduction;
    } steps[] = {{59, false, 1, 1},
                 {60, true, 1.1f, 1.2f},
                 {89, false, 1.1f, 1.2f},
                 {149, true, 1.25f, 1.4f},
                 {999, false, 1.25f, 1.4f}};
    for (const auto& step : steps) {
        EXPECT_EQ(buff.UpdateBuff(step.time), step.rises) << step.time;
        EXPECT_FLOAT_EQ(buff.GetBuff(kAtk), step.atk) << step.time;
        EXPECT_FLOAT_EQ(buff.GetBuff(kDamageReduction), step.reduction) << step.time;
    }
}

TEST(BossTimeBuff, ASlotWithoutAStepNeverRises) {
    BossTimeBuff buff;
    buff.SetBuffTime(0, 1);
    buff.SetBuffSpec(kAtk, 0, 0);
    buff.SetBuffSpec(kDamageReduction, 0, 0.5f);
    // With a step of 0 the maximum of 0.5 has no effect, and no rise is reported.
    EXPECT_FALSE(buff.UpdateBuff(100));
    EXPECT_EQ(buff.GetBuff(kDamageReduction), 1);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
