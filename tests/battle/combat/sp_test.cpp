/*
 * Checks the skill points that a unit gains by ticks and spends, and the keys that let an attack
 * earn points once. The Sp tests start from MakeSp, with a maximum of 100 and 2 points for each
 * half second, and follow the value through spending, pauses and gains beyond the maximum.
 */
#include "battle/model/units/sp.h"

#include <gtest/gtest.h>

#include "battle/model/units/atk_success_sp_up_checker.h"

namespace Ostrevan::Ingame::Model {

namespace {

Sp MakeSp(int initSp) {
    Sp sp;
    sp.Set(100, 0.5f, 2, initSp);
    return sp;
}

TEST(Sp, StaysBetweenZeroAndItsMaximum) {
    Sp sp = MakeSp(80);
    sp.AddSp(50);
    EXPECT_EQ(sp.GetSp(), 100);
    sp.AddSp(-0.01f);
    // 99.99 reads as 99, so a cost of 100 is refused until the last fraction is back.
    EXPECT_EQ(sp.GetSp(), 99);
    EXPECT_FALSE(sp.HasEnoughSp(100));
    sp.AddSp(-200);
    EXPECT_EQ(sp.GetSp(), 0);
    // Recover returns what it added, which is 0 once the points are full.
    EXPECT_EQ(sp.Recover(), 100);
    EXPECT_EQ(sp.Recover(), 0);
}

TEST(Sp, TicksAWholeIntervalAfterSpendingUnlessPaused) {
    Sp sp = MakeSp(100);
    sp.CountTimer(0.4f);
    sp.AddSp(-30);
    sp.CountTimer(0.25f);
    // Spending restarts the interval: counted from before it, 0.65 would already have brought a
    // tick.
    EXPECT_EQ(sp.GetSp(), 70);
    sp.CountTimer(1.25f);
    // The 0.25 left over counts: 1.5 seconds make three ticks of 2.
    EXPECT_EQ(sp.GetSp(), 76);

    sp.PauseTick();
    sp.CountTimer(5);
    EXPECT_EQ(sp.GetSp(), 76);
    sp.ResumeTick();
    sp.CountTimer(60);
    EXPECT_EQ(sp.GetSp(), 100);
}

TEST(Sp, RevivalAndConvertedTimeLiftItOverTheMaximumUntilItIsSpent) {
    Sp sp = MakeSp(100);
    sp.SetSpAfterRevival(130);
    sp.AddSp(-20);
    EXPECT_EQ(sp.GetSp(), 110);
    EXPECT_TRUE(sp.IsOverMax());
    sp.AddSp(-20);
    EXPECT_FALSE(sp.IsOverMax());

    sp.PauseTick();
    sp.ConvertTimeToSp(5);
    // Five seconds are worth ten ticks, so 90 becomes 110, in spite of the pause and the maximum.
    EXPECT_EQ(sp.GetSp(), 110);
    EXPECT_TRUE(sp.IsOverMax());
}

TEST(AtkSuccessSpUpChecker, EachAttackEarnsOnceAndKeysComeRoundArmed) {
    AtkSuccessSpUpChecker checker;
    EXPECT_FALSE(checker.CanUp(checker.GetKey()));
    // Two rounds of keys, so that the second meets keys already marked in the first and finds them
    // usable again.
    for (int attack = 0; attack < 2 * AtkSuccessSpUpChecker::MaxKey; ++attack) {
        checker.MakeKey();
        ASSERT_NE(checker.GetKey(), AtkSuccessSpUpChecker::NullKey);
        ASSERT_TRUE(checker.CanUp(checker.GetKey()));
        checker.MarkUp(checker.GetKey());
        ASSERT_FALSE(checker.CanUp(checker.GetKey()));
    }
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
