/*
 * Fires missiles at placed units and checks when, where and whether they strike. The fixture sets
 * up an archer and a plain arrow; a test changes the fields of that arrow, shoots, and steps the
 * battle while noting the steps in which a unit loses HP. The arrow covers one unit a step and
 * strikes in the step after it arrives, so distances turn directly into expected step numbers.
 */
#include "battle/combat/combat_fixture.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::ImpactType;
using Setting::MissileParam;

class Missiles : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The base SetUp has to run first, since it prepares the battle this unit joins.
        archer = &Ally({0, 0, -5});
        // One unit a step, at chest height.
        arrow.startType = MissileParam::StartType::CasterOffset;
        arrow.startOffset = kUp;
        arrow.dirType = MissileParam::DirType::CustomDir;
        arrow.customDir = kForward;
        arrow.speed = 30;
        // Twelve steps of flight, so an arrow that meets nothing ends 12 units on, at z = 7.
        arrow.duration = 0.4f;
        arrow.hitRadius = 0.1f;
        arrow.impacts = {Impact(ImpactType::TrueDamage, 1)};
    }

    // Damage now comes from a small circle where the missile ends, so units beside its path can be
    // hit too.
    void MakeItBurst() {
        arrow.impactArea = {ImpactAreaShape::TargetCircle, 0.7f};
        arrow.impacts[0].toEnemies = true;
        arrow.withoutLOS = true;
    }

    void Shoot(Unit* target = nullptr) { ShootAt(target ? Pos(*target) : kZero3, target); }
    void ShootAt(const Vec3& pos, Unit* target = nullptr) {
        model->ThrowMissile(archer->GetWorldMask(), archer, target, &arrow, pos, false);
    }

    // The steps, counted from 1, in which the unit loses HP.
    std::vector<int> StepsOfHits(Unit& unit, int stepCount = 40) {
        std::vector<int> steps;
        for (int step = 1; step <= stepCount; ++step) {
            Step();
            if (TakeLoss(unit) > 0) steps.push_back(step);
        }
        return steps;
    }

    Unit* archer = nullptr;
    MissileParam arrow;
};

TEST_F(Missiles, HitTheFirstEnemyOnTheirWayInTheStepAfterTheyArrive) {
    Unit& second = Enemy({0, 0, 3});
    Unit& first = Enemy({0, 0, 0});
    Unit& friendInTheWay = Ally({0, 0, -3});
    Shoot();
    // From z = -5 to 0 takes 5 steps, and the hit follows in step 6. The enemy at z = 3 is 8 steps
    // away, which gives step 9 below.
    EXPECT_EQ(StepsOfHits(first), std::vector{6});
    EXPECT_EQ(TakeLoss(second) + TakeLoss(friendInTheWay), 0);

    arrow.hitOnlyTarget = true;
    Shoot(&second);
    EXPECT_EQ(StepsOfHits(second), std::vector{9});
    EXPECT_EQ(TakeLoss(first), 0);
}

TEST_F(Missiles, PierceEachUnitOnce) {
    Unit& first = Enemy({0, 0, -3});
    Unit& second = Enemy({0, 0, -1});
    arrow.pierce = true;
    // At 1/6 unit a step the arrow stays inside a body for several steps, so a repeated hit would
    // show as a loss above 100.
    arrow.speed = 5;
    arrow.duration = 2;
    Shoot();
    StepSeconds(3);
    EXPECT_EQ(TakeLoss(first), 100);
    EXPECT_EQ(TakeLoss(second), 100);
}

TEST_F(Missiles, GuidedOnesFollowATargetThatOthersMiss) {
    Unit& target = Enemy({0, 0, 3});
    arrow.dirType = MissileParam::DirType::ToTarget;
    for (const bool guided : {false, true}) {
        arrow.guided = guided;
        // Back onto the line of fire, as the previous round left the target 4 units aside.
        target.GetPhy()->ResetRootPos({0, 0, 3});
        Shoot(&target);
        Step(2);
        target.GetPhy()->ResetRootPos({4, 0, 3});
        EXPECT_EQ(StepsOfHits(target).size(), guided ? 1u : 0u);
    }
}

TEST_F(Missiles, BurstWhereTheyMeetTheGroundButFadeInTheAir) {
    MakeItBurst();
    Unit& atLanding = Enemy({1, 0, 0});
    // Both enemies stand one unit beside the path, where the arrow cannot touch them but a burst
    // would. This one waits level with the point where the flight runs out.
    Unit& atEnd = Enemy({1, 0, 7});
    Shoot();
    EXPECT_THAT(StepsOfHits(atEnd), testing::IsEmpty());

    arrow.dirType = MissileParam::DirType::ToTargetFoot;
    ShootAt({0, 0, 0.5f});
    EXPECT_THAT(StepsOfHits(atLanding), testing::SizeIs(1));
}

TEST_F(Missiles, RisingFromBelowTheirRadiusDoNotHitTheGround) {
    Unit& target = Enemy({0, 0, 0});
    // The arrow starts at a height of 0.3 with a radius of 0.5, so it overlaps the ground from the
    // first moment and must not count as landed while it climbs.
    arrow.hitRadius = 0.5f;
    arrow.startOffset = kUp * 0.3f;
    arrow.customDir = {0, 0.2f, 1};
    Shoot();
    EXPECT_THAT(StepsOfHits(target), testing::SizeIs(1));
}

TEST_F(Missiles, StopAtAWallUnlessTheyIgnoreItOrAreLobbedOverIt) {
    MakeItBurst();
    Unit& behind = Enemy({0, 0, 4});
    // Off the path and just short of the wall, so it is hurt only if the arrow bursts there.
    Unit& beforeWall = Enemy({1, 0, -0.6f});
    RaiseWallAtZ(0.5f);
    Shoot();
    EXPECT_THAT(StepsOfHits(beforeWall), testing::SizeIs(1));
    EXPECT_EQ(TakeLoss(behind), 0);

    arrow.ignoreWall = true;
    Shoot();
    EXPECT_THAT(StepsOfHits(behind), testing::SizeIs(1));

    // The lob passes over a unit in its way, and lands when its flight time of 9 / 10 s is over.
    Unit& underLob = Enemy({0, 0, -2});
    arrow.ignoreWall = false;
    arrow.dirType = MissileParam::DirType::ToTargetFoot;
    arrow.curve = arrow.fixHeight = true;
    arrow.height = 8;
    arrow.speed = 10;
    arrow.duration = 2;
    ShootAt({0.9f, 0, 3.95f});
    // The 0.9 s of flight are 27 steps, and the strike comes one or two steps later.
    EXPECT_THAT(StepsOfHits(behind), testing::ElementsAre(testing::AnyOf(28, 29)));
    EXPECT_EQ(TakeLoss(underLob), 0);
}

TEST_F(Missiles, AnEnemyShieldStopsThemUnlessTheyStartInside) {
    Unit& mage = Enemy({0, 0, 3});
    ZoneParam dome;
    // Centred on the mage at z = 3, the dome begins at z = -1. The archer at -5 shoots from
    // outside, at 0 from inside.
    dome.impactArea = {ImpactAreaShape::MyCircle, 4};
    dome.shield = true;
    model->MakeZone(mage.GetWorldMask(), &mage, nullptr, &dome, kZero3);
    Shoot();
    EXPECT_THAT(StepsOfHits(mage), testing::IsEmpty());

    archer->GetPhy()->ResetRootPos({0, 0, 0});
    Shoot();
    EXPECT_THAT(StepsOfHits(mage), testing::SizeIs(1));
}

TEST_F(Missiles, OfEveryKindAreStoppedByShieldsAndUnlessLobbedByWalls) {
    Unit& mage = Enemy({0, 0, 4});
    arrow.dirType = MissileParam::DirType::ToTarget;
    arrow.duration = 0.5f;
    std::vector kinds(5, arrow);
    kinds[1].pierce = true;
    kinds[2].guided = true;
    kinds[3].alertPool = MakeAlertPool("Warning");
    kinds[4].curve = kinds[4].fixHeight = true;
    kinds[4].height = 3;
    // Copies each kind into the fixture's arrow, since Shoot fires that one. Twenty steps outlast
    // the 15 of flight, so no missile is left over to count for the next kind.
    const auto shootEach = [&] {
        std::string hit;
        for (const MissileParam& kind : kinds) {
            arrow = kind;
            Shoot(&mage);
            hit += StepsOfHits(mage, 20).empty() ? '.' : 'x';
        }
        return hit;
    };
    EXPECT_EQ(shootEach(), "xxxxx");
    RaiseWallAtZ(0.5f);
    EXPECT_EQ(shootEach(), "....x");
    // The wall has to go, because the last round expects all five kinds to arrive again.
    model->DestroyTileChanges(static_cast<CombatTest*>(this));

    ZoneParam dome;
    dome.impactArea = {ImpactAreaShape::MyCircle, 2};
    dome.shield = true;
    model->MakeZone(mage.GetWorldMask(), &mage, nullptr, &dome, kZero3);
    EXPECT_EQ(shootEach(), ".....");
    // Set after the zone was made, and the zone must follow it, so dome has to stay alive as long
    // as the zone does.
    dome.missilesIntoShield = true;
    EXPECT_EQ(shootEach(), "xxxxx");
}

TEST_F(Missiles, AWarningLiesWhereTheyWillLandAndDelaysThem) {
    MakeItBurst();
    Unit& victim = Enemy({3, 0, 3});
    arrow.startType = MissileParam::StartType::TargetOffset;
    arrow.startOffset = kUp * 5.0f;
    arrow.customDir = -kUp;
    // The missile falls straight onto the victim. Passing through it, the missile can hurt it only
    // by bursting on the ground.
    arrow.ignoreUnits = true;
    arrow.fireDelayAfterAlert = 0.1f;
    arrow.alertPool = MakeAlertPool("Warning");
    arrow.objPool = MakePool("Meteor");
    ShootAt(Pos(victim));
    Step(3);
    ASSERT_EQ(CountShown("Warning"), 1);
    EXPECT_NEAR(LengthXZ(Shown("Warning").at(0)->Position() - Pos(victim)), 0, 1e-3f);
    EXPECT_EQ(CountShown("Meteor"), 0);
    Step();
    EXPECT_EQ(CountShown("Meteor"), 1);

    // The delay of 0.1 s took 3 steps and the fall began in step 4. Five units of fall fill steps
    // 4 to 8, so the hit comes in step 9, the fifth counted here.
    EXPECT_EQ(StepsOfHits(victim), std::vector{5});
    EXPECT_EQ(CountShown("Warning") + CountShown("Meteor"), 0);
}

TEST_F(Missiles, ALauncherKeepsItsIntervalAndCount) {
    Unit& target = Enemy({0, 0, -3.8f});
    arrow.multiShot = true;
    arrow.multiShotCount = 3;
    arrow.multiShotInterval = 0.1f;
    Shoot();
    // The interval of 0.1 s is 3 steps, so the hits lie 3 steps apart.
    EXPECT_EQ(StepsOfHits(target), (std::vector{2, 5, 8}));

    arrow.multiShotUntilSkillEnd = true;  // No skill runs.
    Shoot();
    EXPECT_THAT(StepsOfHits(target), testing::IsEmpty());
}

TEST_F(Missiles, ALauncherWithNeitherShootsOnceAStepUntilItsThrowerDies) {
    Unit& target = Enemy({0, 0, -3.8f});
    arrow.multiShot = true;
    Shoot();
    Step(4);
    Kill(*archer);
    Step(9);
    // One shot in each of the 4 steps before the kill makes 400. The 9 steps after it let the last
    // arrows land and would reveal any later shot.
    EXPECT_EQ(TakeLoss(target), 400);
}

TEST_F(Missiles, SetTheUnitTheyCarryDownWhereTheyEnd) {
    Testing::UnitKit imp("Imp");
    Testing::UnitKit catapult("Catapult");
    Setting::SummonUnitParam& load = catapult.Dummy().params().summonUnitParams.emplace_back();
    load.units.prefabs = {imp.Dummy().node()};
    archer = Spawn(catapult, kMonsters, {3, 0, -5});
    arrow.summonUnit = true;
    Shoot();
    Step(5);
    EXPECT_THAT(Living(kMonsters), testing::SizeIs(1));
    StepSeconds(2);
    ASSERT_THAT(Living(kMonsters), testing::SizeIs(2));
    // The flight leads from z = -5 over 12 units to z = 7, and the unit is set down there on the
    // ground.
    EXPECT_LT(Distance(Pos(*Living(kMonsters)[1]), {3, 0, 7}), 0.1f);
}

TEST_F(Missiles, OutliveTheirThrowerAndTakeNothingFromItsNextLife) {
    Unit& target = Enemy({0, 0, 4});
    arrow.impacts.push_back(Impact(ImpactType::Atk, -10, 9));
    arrow.impacts.back().fxParams = {MakeFx("Curse")};
    arrow.fxParams = {MakeFx("Burst")};
    Shoot();
    Remove(*archer);
    Step(2);
    SummonArgs again{.pos = {5, 0, 0}, .forward = kForward, .teamId = kPlayers};
    again.modelId = archer->GetModelId();
    // The thrower's object is back in use while the arrow is still flying: it has done 4 of its 9
    // units by the end of the next two steps.
    model->ResvSummon(again);
    Step(2);
    ASSERT_TRUE(archer->GetId()->valid);
    EXPECT_THAT(StepsOfHits(target), testing::SizeIs(1));
    EXPECT_EQ(target.GetStat()->GetCurrent(StatType::Atk), 90);
    // The target was hurt, yet it must not turn on the new unit that now lives in the thrower's
    // object.
    EXPECT_EQ(target.GetTarget(), nullptr);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
