/*
 * Checks how buffs stack, run out, tick and spread over a side. The tests apply impacts through
 * the fixture's Hit, run the battle by steps and read the result from attack, lost HP, flags or
 * shown effects. Attack starts at 100, so a reading of 110 means that one buff of 10 is at work.
 * Times are checked a little before and after the expected end, or by counting steps where the
 * exact one matters.
 */
#include "battle/combat/combat_fixture.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::ImpactType;

class Buffs : public CombatTest {
protected:
    static float Atk(Unit& unit) { return unit.GetStat()->GetCurrent(StatType::Atk); }

    // Buffs with the same id count towards one limit, which a buff carries in curveId.
    static ImpactParam Stacking(ImpactParam impact, int id, int maxStack) {
        impact.id = id;
        impact.curveId = maxStack;
        return impact;
    }

    // For damage over time, speed holds the seconds between two ticks.
    static ImpactParam Ticking(ImpactParam impact, float tick) {
        impact.speed = tick;
        return impact;
    }
};

// Two of the three stacks count: 100 + 2 * 10.1 = 120.2, which the multiplier then raises by 1.3.
// The third stack's 2 s run while it waits, so by 2.5 s both it and the multiplier are gone and
// the 3 s stack alone gives 110.1. The last check is exact, so adding and removing buffs may leave
// no rounding error behind.
TEST_F(Buffs, StackUpToTheirLimitAndLeaveTheStatExactlyAsItWas) {
    Unit& unit = Ally({0, 0, 0});
    for (const float duration : {1.0f, 3.0f, 2.0f})
        Hit(unit, unit, Stacking(Impact(ImpactType::Atk, 10.1f, duration), 7, 2));
    Hit(unit, unit, Multiplying(Impact(ImpactType::Atk, 0.3f, 2)));
    EXPECT_FLOAT_EQ(Atk(unit), 120.2f * 1.3f);

    StepSeconds(1.5f);  // The waiting stack has taken the place of the first.
    EXPECT_FLOAT_EQ(Atk(unit), 120.2f * 1.3f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Atk(unit), 110.1f);
    StepSeconds(1);
    EXPECT_EQ(Atk(unit), 100);
}

// The second call, 3 s in, gives the buff one more second. Its 50 does not show in the attack,
// which stays at 110 until the buff ends.
TEST_F(Buffs, TheSameIdRestartsTheTimeEvenToAShorterOne) {
    Unit& unit = Ally({0, 0, 0});
    const ImpactParam& buff = Single(Impact(ImpactType::Atk, 10)).impacts[0];
    model->ApplyBuff(&unit, 1000, 10, 0, &buff, false);
    StepSeconds(3);
    model->ApplyBuff(&unit, 1000, 50, 1, &buff, false);
    StepSeconds(0.9f);
    EXPECT_EQ(Atk(unit), 110);
    StepSeconds(0.2f);
    EXPECT_EQ(Atk(unit), 100);
}

// A buff's time is taken down a step's length at a time even over the steps in which nothing else happens to it, so
// that each ends that many steps after a plain count of its duration would, whatever its length.
TEST_F(Buffs, EachEndsOnTheStepThatCountingItsTimeGives) {
    const float durations[] = {0.1f, 1.0f, 1.1f, 2.7f, 4.35f, 9.0f};
    std::vector<Unit*> units;
    for (const float duration : durations) {
        Unit& unit = Ally({2.0f * static_cast<float>(units.size()), 0, 0});
        Hit(unit, unit, Impact(ImpactType::Atk, 10, duration));
        units.push_back(&unit);
    }
    std::vector<int> endSteps(units.size(), -1);
    for (int step = 0; step < 10 * kStepsPerSecond; ++step) {
        // Attack is read before the step is run, so the number noted is how many steps had passed
        // when the buff was first found gone.
        for (size_t i = 0; i < units.size(); ++i) {
            if (endSteps[i] < 0 && Atk(*units[i]) == 100) endSteps[i] = step;
        }
        Step();
    }
    // Subtracts step by step instead of dividing, so that it gathers the same rounding errors as a
    // running count; a division could differ by a step on long durations.
    const auto counted = [](float rest) {
        int steps = 0;
        for (; rest > 0; rest -= IngameUpdater::PhyUpdateInterval) ++steps;
        return steps;
    };
    // The first unit's lag is the measure for the others, so it must have ended; -1 would mean
    // that it never did.
    ASSERT_GT(endSteps[0], 0);
    for (size_t i = 1; i < units.size(); ++i)
        EXPECT_EQ(endSteps[i] - counted(durations[i]), endSteps[0] - counted(durations[0])) << durations[i] << " s";
}

// A unit whose buffs all wait is not counted until one may end; a buff that comes meanwhile must find the others'
// times as a count at every step would have left them, and end on its own step.
TEST_F(Buffs, OneAddedWhileTheOthersWaitEndsOnItsOwnStepAndTheirsKeepTheirs) {
    constexpr float kLong = 2.0f;
    constexpr float kShort = 0.5f;
    // Counts the steps from now until the attack has the expected value, or gives -1 if that takes
    // over four seconds.
    const auto endStep = [&](Unit& unit, float expected) {
        for (int step = 1; step <= 4 * kStepsPerSecond; ++step) {
            Step();
            if (Atk(unit) == expected) return step;
        }
        return -1;
    };
    // However late the second comes, it lasts as long, and the first ends as many steps after its own start.
    int firstShortEnd = -1;
    int firstLongEnd = -1;
    // Both buffs together give 115, then 110 once the short one ends. Even after the longest
    // delay, 40 steps, the short one's 15 end before the long one's 60, so that order holds. The
    // delay of 0 must come first, as it sets the numbers that the others are compared with.
    for (const int delay : {0, 1, 5, 17, 31, 32, 33, 40}) {
        SCOPED_TRACE(delay);
        Unit& unit = Ally({2.0f * static_cast<float>(delay), 0, 0});
        Hit(unit, unit, Stacking(Impact(ImpactType::Atk, 10, kLong), 1, 1));
        Step(delay);
        Hit(unit, unit, Stacking(Impact(ImpactType::Atk, 5, kShort), 2, 1));
        const int shortEnd = endStep(unit, 110);
        const int longEnd = delay + shortEnd + endStep(unit, 100);
        ASSERT_GT(shortEnd, 0);
        ASSERT_GT(longEnd, delay + shortEnd);
        if (delay == 0) {
            firstShortEnd = shortEnd;
            firstLongEnd = longEnd;
        }
        EXPECT_EQ(shortEnd, firstShortEnd);
        EXPECT_EQ(longEnd, firstLongEnd);
    }
}

// The readings fall at 0.9, 1.8, 2.7, 3.6 and 4.5 s and the ticks at 1, 2 and 3 s, so the first
// and last find no loss. If the waiting stack ticked too, each loss would be 20.
TEST_F(Buffs, DamageOverTimeTicksUntilItsEndAndAWaitingStackDoesNot) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    const ImpactParam poison = Stacking(Ticking(Impact(ImpactType::TrueDamage, 10, 3.5f), 1), 7, 1);
    Hit(dealer, victim, poison);
    Hit(dealer, victim, poison);
    for (const float loss : {0, 10, 10, 10, 0}) {
        StepSeconds(0.9f);
        EXPECT_EQ(TakeLoss(victim), loss);
    }

    // Here the value multiplies the dealer's attack: three ticks of about 400 by 1.5 s are more
    // than the victim's 1000 HP.
    Hit(dealer, victim, Ticking(Impact(ImpactType::PhysicalDamage, 4, 9), 0.5f));
    StepSeconds(1.6f);
    EXPECT_TRUE(IsDying(victim));
}

// Four buffs of 5 are held on the side, but the limit of 3 caps the total at 15 for each holder.
// When the first unit's own buff ends it loses the whole share, while the second still holds
// three.
TEST_F(Buffs, ASummedBuffGivesItsHoldersTheTotalOfTheSide) {
    Unit& first = Ally({0, 0, 0});
    Unit& second = Ally({2, 0, 0});
    Unit& unbuffed = Ally({4, 0, 0});
    ImpactParam banner = Stacking(Impact(ImpactType::Atk, 5, 1), 7, 3);
    banner.buffSum = true;
    Hit(first, first, banner);
    banner.duration = 2;
    for (int i = 0; i < 3; ++i) Hit(second, second, banner);
    EXPECT_EQ(Atk(first), 115);
    EXPECT_EQ(Atk(second), 115);
    EXPECT_EQ(Atk(unbuffed), 100);

    StepSeconds(1.5f);
    EXPECT_EQ(Atk(first), 100);
    EXPECT_EQ(Atk(second), 115);
    StepSeconds(1);
    EXPECT_EQ(Atk(second), 100);
}

// The hits come at 0, 1 and 2 s. The second would end at 2 s and changes nothing; the third moves
// the end from 3 to 4 s, between the readings at 3.9 and 4.2 s. One effect is shown for all three
// hits, and it outlasts its own duration of 1 s.
TEST_F(Buffs, AnOnOffBuffIsLengthenedButNeverShortenedAndShowsItsEffectMeanwhile) {
    Unit& unit = Ally({0, 0, 0});
    ImpactParam halo = Impact(ImpactType::Immortal, 0, 3);
    halo.fxParams = {MakeFx("Halo")};
    for (const float duration : {3.0f, 1.0f, 2.0f}) {
        halo.duration = duration;
        Hit(unit, unit, halo);
        StepSeconds(1);
    }
    StepSeconds(0.9f);
    EXPECT_TRUE(unit.IsFlagOn(UnitFlag::State_Immortal));
    EXPECT_EQ(CountShown("Halo"), 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(unit.IsFlagOn(UnitFlag::State_Immortal));
    EXPECT_EQ(CountShown("Halo"), 0);
}

TEST_F(Buffs, ABonusKillStrengthensTheWholeSideAndThoseWhoJoinLater) {
    std::vector<Setting::BonusBuff>& bonuses = shared->bonusBuff;
    bonuses.resize(1);
    bonuses[0].value = 250;
    Unit& ally = Ally({0, 0, 0});
    Hit(ally, Enemy({0, 0, 2}, [](UnitData& data) { data.hasBonus = true; }), Impact(ImpactType::TrueDamage, 10));
    // The bonus is not there at the killing blow, but comes while the dead enemy is being cleared
    // away.
    EXPECT_EQ(ally.GetStat()->GetMaxHp(), kHp);
    StepSeconds(kDeathSeconds);
    EXPECT_EQ(ally.GetStat()->GetMaxHp(), kHp + 250);
    EXPECT_EQ(Ally({2, 0, 0}).GetStat()->GetMaxHp(), kHp + 250);
}

TEST_F(Buffs, AnEmptyBonusTableGrantsNothing) {
    shared->bonusBuff = {};
    Unit& ally = Ally({0, 0, 0});
    Hit(ally, Enemy({0, 0, 2}, [](UnitData& data) { data.hasBonus = true; }), Impact(ImpactType::TrueDamage, 10));
    StepSeconds(kDeathSeconds);
    EXPECT_EQ(ally.GetStat()->GetMaxHp(), kHp);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
