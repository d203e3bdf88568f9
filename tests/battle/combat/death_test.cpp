/*
 * Follows units from the fatal blow until they leave the battle, including deaths that are
 * delayed, instant, falling or put off for a while. The tests place units through the fixture,
 * strike or remove them, then advance the battle in steps of 1/30 s and look in between. A unit
 * object stays readable after its unit has left and may serve a later summon, so departure is read
 * from the id taken beforehand.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/combat/i_die.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Deaths = CombatTest;
using Setting::ImpactType;

TEST_F(Deaths, AUnitLeavesWhenItsAnimationEndsWithEverythingItCarried) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    const UnitId* life = victim.GetId();
    Hit(victim, victim, Impact(ImpactType::ImmuneCC, 0, 99));
    Hit(victim, victim, Impact(ImpactType::Atk, 50, 99));
    Hit(dealer, victim, Impact(ImpactType::TrueDamage, 10));
    EXPECT_TRUE(victim.GetDie()->IsStarted());
    Step(3);
    EXPECT_TRUE(life->valid);

    StepSeconds(kDeathSeconds);
    EXPECT_FALSE(life->valid);
    // Both effects were given 99 s, so they can be gone by now only because leaving removed them.
    EXPECT_EQ(victim.GetStat()->GetCurrent(StatType::Atk), 100);
    EXPECT_EQ(victim.GetImmuneCC(), nullptr);
}

TEST_F(Deaths, OneKilledInMidAirStartsDyingWhereItLands) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    Hit(dealer, victim, Throw(ImpactType::Airborne));
    Step();
    Kill(victim);
    int stepsInAir = 0;
    // The cap ends the loop if the unit never lands, and the count checked afterwards proves that
    // the assertion inside really ran.
    for (; victim.IsFlagOn(UnitFlag::State_Airborne) && stepsInAir < 99; ++stepsInAir) {
        ASSERT_FALSE(victim.GetDie()->IsStarted());
        Step();
    }
    EXPECT_GT(stepsInAir, 3);
    EXPECT_TRUE(victim.GetDie()->IsStarted());
}

// The landing itself removes the unit, from inside the processor that threw it.
TEST_F(Deaths, OneRemovedInMidAirLeavesOnLandingAndPassesNothingOn) {
    Unit& dealer = Ally({0, 0, 0});
    for (const ImpactType type : {ImpactType::Airborne, ImpactType::Knockback}) {
        Unit& victim = Enemy({0, 0, 2});
        const UnitId* life = victim.GetId();
        const int modelId = victim.GetModelId();
        Hit(dealer, victim, Throw(type));
        Step();
        Remove(victim);
        StepSeconds(1);
        ASSERT_FALSE(life->valid);

        SummonArgs again{.pos = {5, 0, 0}, .forward = kForward, .teamId = kMonsters};
        again.modelId = modelId;
        model->ResvSummon(again);
        Step();
        // The summon must hand back the same object, or the checks below would look at a unit that
        // never flew.
        ASSERT_THAT(Living(kMonsters), testing::ElementsAre(&victim));
        EXPECT_EQ(victim.GetDie(), nullptr);
        EXPECT_FALSE(victim.IsFlagOn(UnitFlag::State_OutOfControl));
        Remove(victim);
    }
}

TEST_F(Deaths, AnInstantDeathRemovesEvenASwitchThatIsAlreadyDead) {
    Unit& lever = Enemy({0, 0, 2}, [](UnitData& data) { data.isSwitch = true; });
    const UnitId* life = lever.GetId();
    Kill(lever);
    StepSeconds(kDeathSeconds);
    ASSERT_TRUE(life->valid);
    // The dead switch would stay in place, so this call has to take it out at once, before another
    // step runs.
    model->StartDie(&lever, 0, false, true, false, false);
    EXPECT_FALSE(life->valid);
    Step(3);
}

TEST_F(Deaths, AFallReplacesAnOrdinaryDeathAndSinksForASecond) {
    Unit& unit = Enemy({0, 0, 2});
    Kill(unit);
    model->StartDie(&unit, 0, true, false, false, false);
    // An ordinary kill must not replace the fall that is already running.
    Kill(unit);
    EXPECT_TRUE(unit.GetDie()->IsDeathFall());
    Step(7);
    // Seven steps bring six steps of sinking: 6 / 30 = 0.2 of the full depth, which is the body
    // height plus 6.7.
    EXPECT_NEAR(Pos(unit).y, -0.2f * (unit.GetUnitData()->bodyHeight + 6.7f), 0.01f);
}

TEST_F(Deaths, DelayedDeathsFireOnTheirStep) {
    Unit& late = Enemy({0, 0, 2});
    Unit& soon = Enemy({2, 0, 2});
    Unit& gone = Enemy({4, 0, 2});
    // At 30 steps a second, 0.25 s is 7.5 steps and falls due on step 8, while 0.05 s is 1.5 steps
    // and falls due on step 2.
    model->ResvDie(late.GetId(), 0, 0.25f);
    model->ResvDie(gone.GetId(), 0, 0.05f);
    model->ResvDie(soon.GetId(), 0, 0.05f);
    Remove(gone);
    for (int step = 1; step <= 8; ++step) {
        Step();
        EXPECT_EQ(IsDying(soon), step >= 2);
        EXPECT_EQ(IsDying(late), step >= 8);
    }
}

TEST_F(Deaths, ABerserkerFightsOnAtOneHpForItsTimeAndFallsWithNone) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& berserker = Enemy({0, 0, 2}, [](UnitData& data) { data.berserker = true, data.berserkerTime = 1; });
    // The second blow lands 0.45 s into the berserker time and must not restart it: the unit
    // stands at 0.9 s and is dying at 1.05 s.
    for (int blow = 0; blow < 2; ++blow) {
        Hit(dealer, berserker, Impact(ImpactType::TrueDamage, 99));
        StepSeconds(0.45f);
        EXPECT_EQ(Hp(berserker), 1);
        EXPECT_FALSE(IsDying(berserker));
    }
    StepSeconds(0.15f);
    EXPECT_TRUE(IsDying(berserker));
    EXPECT_EQ(Hp(berserker), 0);
}

TEST_F(Deaths, ATrapBlastKillsEnemyTrapsAndBarricadesAroundTheLeaderOnly) {
    const auto trapAt = [&](const Vec3& pos, bool enemy, bool sturdy) -> Unit& {
        const Edit edit = [=](UnitData& data) {
            data.obstacle = true, data.bodyLength = 0.5f, data.avoidTrapDestroyer = sturdy;
        };
        return enemy ? Enemy(pos, edit) : Ally(pos, edit);
    };
    leader->GetPhy()->ResetRootPos({-5, 0, -5});
    Unit& near = trapAt({-5, 0, -3}, true, false);
    Unit& wall = Enemy({-3, 0, -3}, [](UnitData& data) { data.barricade = true, data.bodyRadius = 0.5f; });
    ASSERT_NE(wall.GetBarricade(), nullptr);
    // Each of these misses one condition: too far off, sturdy, on the leader's side, or no trap.
    Unit* spared[] = {&trapAt({8, 0, 8}, true, false), &trapAt({-3, 0, -5}, true, true),
                      &trapAt({-7, 0, -5}, false, false), &Enemy({-5, 0, -7})};
    leader->GetModelEventParam()->destroyTrapParams = {{.chance = 1, .fxParams = {}}};
    model->ResvDestroyTrapsAroungLeader(leader, 0);
    Step();
    EXPECT_TRUE(IsDying(near));
    EXPECT_TRUE(IsDying(wall));
    for (Unit* unit : spared) EXPECT_FALSE(IsDying(*unit));
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
