/*
 * Checks how a hit becomes lost HP: the damage formula, what reduces or stops damage, what flows
 * back to the dealer, and thorns that answer a hit. An impact's value multiplies the dealer's
 * attack of 100, so true damage of 1 costs 100 HP. Hit lands a deal at once, while ResvDeal leaves
 * it for the next step, which the tests on order and timing need. TakeLoss heals the unit after
 * each reading, so every check starts from full HP.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/units/i_skill_ctrl.h"

namespace Ostrevan::Ingame::Model {

namespace {

using DamageRules = CombatTest;
using Setting::ImpactType;

TEST_F(DamageRules, TheFormulaMultipliesItsFactorsWithinTheSpread) {
    // The factor multiplies the plain hit of 200, and extra is added on top. A trap's hit is
    // changed by a ratio added to 1, so -0.5 halves it and 2 makes it three times as strong. The
    // last case adds 0.05 of the dealer's 1000 HP, a flat 50 that the spread does not touch.
    const struct {
        const char* what;
        Edit dealer;
        Edit victim;
        float factor;
        float extra = 0;
    } cases[] = {
        {"plain", {}, {}, 1},
        {"critical", [](UnitData& d) { d.cri = 1, d.criDmg = 0.5f; }, {}, 1.5f},
        {"resisted critical", [](UnitData& d) { d.cri = 1, d.criDmg = 0.5f; }, [](UnitData& d) { d.criResist = 1; }, 1},
        {"weak side", [](UnitData& d) { d.damageType = Setting::DamageType::Magic; },
         [](UnitData& d) { d.damagePower[4] = 2; }, 2},
        {"from a trap", [](UnitData& d) { d.obstacle = true; }, [](UnitData& d) { d.recvTrapDmgRatioChange = -0.5f; },
         0.5f},
        {"on a trap", [](UnitData& d) { d.hitTrapDmgRatioChange = 2; }, [](UnitData& d) { d.obstacle = true; }, 3},
        {"by own HP", [](UnitData& d) { d.extraHitDmgRatioByHp = 0.05f; }, {}, 1, 50},
    };
    for (const auto& test : cases) {
        Unit& dealer = Ally({0, 0, 0}, test.dealer);
        Unit& victim = Enemy({0, 0, 4}, test.victim);
        float least = kFloatMax;
        float most = 0;
        // The strongest case costs about 630 HP at most, so a victim healed after each hit
        // survives all 200.
        for (int i = 0; i < 200; ++i) {
            Hit(dealer, victim, Impact(ImpactType::PhysicalDamage, 2));
            const float spread = (TakeLoss(victim) - test.extra) / (200 * test.factor);
            least = std::min(least, spread);
            most = std::max(most, spread);
        }
        // The tolerance works both ways: the least must lie between 0.9499 and 0.9561, so the
        // rolls may not go beyond about 5 percent but must come close to it. The same holds for
        // the most.
        EXPECT_NEAR(least, 0.953f, 0.0031f) << test.what;
        EXPECT_NEAR(most, 1.047f, 0.0031f) << test.what;
        // Both leave the field, so that the next pair can stand in the same places.
        Remove(dealer);
        Remove(victim);
    }
}

TEST_F(DamageRules, ReductionAndShieldsStopAllButTrueDamage) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    Hit(victim, victim, Impact(ImpactType::DamageReduction, -0.5f));
    Hit(dealer, victim, Impact(ImpactType::PhysicalDamage, 1));
    EXPECT_NEAR(TakeLoss(victim), 50, 2.5f);

    Hit(victim, victim, Impact(ImpactType::ShieldCount, 2));
    Hit(victim, victim, Impact(ImpactType::Shield, 130));
    Hit(dealer, victim, Impact(ImpactType::TrueDamage, 1));
    EXPECT_EQ(TakeLoss(victim), 100);
    // Damage goes in as a negative number, and what reached the HP comes back. The counted shield
    // stops the first two blows whole. The other shield takes 100 of its 130 from the third and
    // its last 30 from the fourth, which lets 70 through.
    for (const float expected : {0, 0, 0, -70, -100})
        EXPECT_EQ(model->ApplyDamage(&victim, -100, false, false, 0, false), expected);
}

TEST_F(DamageRules, AShieldShowsItsEffectUntilItBreaks) {
    Unit& unit = Ally({0, 0, 0});
    ImpactParam shield = Impact(ImpactType::Shield, 30, 7);
    shield.fxParams = {MakeFx("Ring")};
    Hit(unit, unit, shield);
    StepSeconds(1);
    EXPECT_EQ(CountShown("Ring"), 1);
    // The first 20 leave 10 of the shield. The next 20 use those up and let 10 through, and the
    // effect goes with the shield, long before its 7 s are over.
    EXPECT_EQ(model->ApplyDamage(&unit, -20, false, false, 0, false), 0);
    EXPECT_EQ(CountShown("Ring"), 1);
    EXPECT_EQ(model->ApplyDamage(&unit, -20, false, false, 0, false), -10);
    EXPECT_EQ(CountShown("Ring"), 0);
}

TEST_F(DamageRules, TheImmortalKeepTheirHpAndCountedUnitsDieOnTheirLastHit) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& immortal = Enemy({0, 0, 2});
    Hit(immortal, immortal, Impact(ImpactType::Immortal, 0, 5));
    Hit(dealer, immortal, Impact(ImpactType::TrueDamage, 99));
    EXPECT_EQ(TakeLoss(immortal), 0);

    // A unit with a hit count loses no HP, however strong the hit; the third hit kills it at full
    // HP.
    Unit& crate = Enemy({2, 0, 2}, [](UnitData& data) { data.hasDeadHitCount = true, data.deadHitCount = 3; });
    for (const bool dies : {false, false, true}) {
        Hit(dealer, crate, Impact(ImpactType::TrueDamage, 99));
        EXPECT_EQ(IsDying(crate), dies);
        EXPECT_EQ(Hp(crate), kHp);
    }
}

// The hit is worth 500, but the victim has 50 HP to lose. A fifth of that is 10, which the healing
// bonus of a half raises to 15, so 100 becomes 115. Counting the whole hit would give 250.
TEST_F(DamageRules, LifeDrainReturnsAShareOfWhatWasReallyLost) {
    Unit& vampire = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    Hit(vampire, vampire, Multiplying(Impact(ImpactType::AbsorbHp, 0.2f)));
    Hit(vampire, vampire, Impact(ImpactType::HealUp, 0.5f));
    vampire.GetStat()->SetHp(100);
    victim.GetStat()->SetHp(50);

    Dealer drain;
    drain.Init(&vampire, vampire.GetWorldMask());
    drain.canAbsorbHp = true;
    model->ResvDealByHit(&vampire, &drain, &victim, &Single(Impact(ImpactType::TrueDamage, 5)), 0, kZero3);
    model->ApplyDeals();
    EXPECT_FLOAT_EQ(Hp(vampire), 115);
}

TEST_F(DamageRules, NoDamageLandsOnceTheLeaderIsDead) {
    Unit& ally = Ally({0, 0, 0});
    Unit& enemy = Enemy({0, 0, 2});
    Kill(*leader);
    Hit(ally, enemy, Impact(ImpactType::TrueDamage, 1));
    EXPECT_EQ(TakeLoss(enemy), 0);
}

// Both deals are reserved before either lands, and each is enough to kill. The unit struck first
// must not lose its own blow by dying.
TEST_F(DamageRules, TwoUnitsThatStrikeInOneStepBothLandTheirBlow) {
    Unit& ally = Ally({0, 0, 0});
    Unit& enemy = Enemy({0, 0, 2});
    const ImpactData& lethal = Single(Impact(ImpactType::TrueDamage, 10));
    model->ResvDeal(&ally, &enemy, &lethal, 0, kZero3);
    model->ResvDeal(&enemy, &ally, &lethal, 0, kZero3);
    EXPECT_FALSE(IsDying(enemy));
    Step();
    EXPECT_TRUE(IsDying(enemy));
    EXPECT_TRUE(IsDying(ally));
}

TEST_F(DamageRules, AHitKeepsItsSideAndStrengthWhenItsDealerIsGone) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& wounded = Ally({2, 0, 0});
    Unit& enemy = Enemy({0, 0, 2});
    wounded.GetStat()->SetHp(100);
    ImpactData& nova = Area(ImpactAreaShape::MyCircle, 3, 0, ToEnemies(Impact(ImpactType::TrueDamage, 1)));
    // Negative damage heals: the target gains about 100, within the usual spread, while the first
    // impact strikes enemies in the circle.
    nova.impacts.push_back(Impact(ImpactType::MagicDamage, -1));
    model->ResvDeal(&dealer, &wounded, &nova, 0, kZero3);
    // The dealer is gone before the deal lands, so its side and its attack must have been kept
    // with the deal.
    Remove(dealer);
    Step();
    EXPECT_EQ(TakeLoss(enemy), 100);
    EXPECT_NEAR(Hp(wounded), 200, 5);
}

class Thorns : public CombatTest {
protected:
    Unit& ThornedEnemy(const Vec3& pos, int answers) {
        Unit& unit = Enemy(pos);
        AddThorns(unit, answers);
        return unit;
    }

    // Gives a unit a reaction that lasts one second and returns true damage of half its attack.
    // For this kind of impact curveId tells which hits are answered.
    void AddThorns(Unit& unit, int answers) {
        unit.GetModelEventParam()->dealParams.resize(1);
        unit.GetModelEventParam()->dealParams[0].impacts = {Impact(ImpactType::TrueDamage, 0.5f)};
        ImpactParam thorns = Impact(ImpactType::DealOnHit, 0, 1);
        thorns.curveId = answers;
        Hit(unit, unit, thorns);
    }

    static constexpr int kAnyHit = 0;
    static constexpr int kMissilesOnly = 2;
};

// The answer is 50, half of the attack that the cactus had when it got its thorns, not half of the
// 1000 it has now. Had the second thorns been added to the first, it would be 100. The attacker
// has thorns too, and the last check shows that they do not answer an answer.
TEST_F(Thorns, AnswerInTheNextStepWithTheOldAttackAndAreNeverAnswered) {
    Unit& attacker = Ally({0, 0, 0});
    AddThorns(attacker, kAnyHit);
    Unit& cactus = ThornedEnemy({0, 0, 2}, kAnyHit);
    AddThorns(cactus, kAnyHit);  // The same reaction again only renews the first.
    Hit(cactus, cactus, Impact(ImpactType::Atk, 900));

    model->ResvDeal(&attacker, &cactus, &Single(Impact(ImpactType::TrueDamage, 1)), 0, kZero3);
    Step();
    EXPECT_EQ(TakeLoss(cactus), 100);
    EXPECT_EQ(TakeLoss(attacker), 0);
    Step();
    EXPECT_EQ(TakeLoss(attacker), 50);
    Step(5);
    EXPECT_EQ(TakeLoss(cactus), 0);
}

TEST_F(Thorns, AnswerOnlyTheirKindOfHitAndOnlyWhileTheyLast) {
    Unit& attacker = Ally({0, 0, 0});
    Hit(attacker, ThornedEnemy({0, 0, 2}, kMissilesOnly), Impact(ImpactType::TrueDamage, 1));
    Unit& withered = ThornedEnemy({2, 0, 2}, kAnyHit);
    // One step more than the second that the thorns last. The attacker's loss is read once at the
    // end and covers both enemies.
    Step(kStepsPerSecond + 1);
    Hit(attacker, withered, Impact(ImpactType::TrueDamage, 1));
    Step();
    EXPECT_EQ(TakeLoss(attacker), 0);
}

// A unit that has had nothing to count for a while is passed by, until it is given something that has to be counted.
TEST_F(Thorns, ThoseGivenAfterAQuietSpellLastTheirTimeAndNoLonger) {
    Unit& attacker = Ally({0, 0, 0});
    // The hit lands at once and its answer comes in a later step, so two steps are run before the
    // losses are read. Both units are healed for the next try.
    const auto answers = [&](Unit& cactus) {
        Hit(attacker, cactus, Impact(ImpactType::TrueDamage, 1));
        Step(2);
        TakeLoss(cactus);
        return TakeLoss(attacker) > 0;
    };
    for (const int quietSteps : {0, 1, 2 * kStepsPerSecond}) {
        SCOPED_TRACE(quietSteps);
        Unit& cactus = Enemy({2, 0, 2});
        Step(quietSteps);
        AddThorns(cactus, kAnyHit);
        Step(kStepsPerSecond / 2);
        EXPECT_TRUE(answers(cactus));
        // Renewed to a whole second, they answer past their first end, and not past their second.
        AddThorns(cactus, kAnyHit);
        // Counted from the first thorns, they are renewed at step 17 and so last until 47. This
        // hit comes at step 32, past the first end at 30; the next comes at 49 and gets no answer.
        Step(kStepsPerSecond / 2);
        EXPECT_TRUE(answers(cactus));
        Step(kStepsPerSecond / 2);
        EXPECT_FALSE(answers(cactus));
        Remove(cactus);
        StepSeconds(kDeathSeconds);
    }
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
