/*
 * Checks what zones do to the units and the ground they cover: damage, buffs, pushes, shields,
 * traps, pits, mines and escalators. SetUp prepares a maker and a plain zone, a circle of radius 2
 * round the origin that deals 100 to enemies. Each test changes that zone first, then opens it,
 * runs steps and reads the outcome as loss, position or a map of closed tiles. TakeLoss gives the
 * loss since it was last asked, so successive checks do not add up.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/units/i_roaming.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::ImpactType;

class Zones : public CombatTest {
protected:
    void SetUp() override {
        // The base sets up the model first, which the maker is then placed in.
        CombatTest::SetUp();
        maker = &Ally({0, 0, -4});
        maker->GetPhy()->ResetRootForwardXZNorm(kForward);
        zone.impactArea = {ImpactAreaShape::TargetCircle, 2};
        zone.impacts = {ToEnemies(Impact(ImpactType::TrueDamage, 1))};
        zone.withoutLOS = true;
    }

    void Open(Unit* target = nullptr) { model->MakeZone(maker->GetWorldMask(), maker, target, &zone, kZero3); }

    // A strip from z = -2 forward, 2 wide.
    void MakeItAStrip(float length) {
        // The maker stands at z = -4, so the offset of 2 puts the near edge at -2, and a longer
        // strip grows away from him.
        zone.impactArea = {ImpactAreaShape::RectangleToForward, length, 2};
        zone.offset = {0, 0, 2};
        zone.impacts.clear();
    }

    // The middle column of the strip from z = -3 to 6, a character for each unit of length.
    std::string Ground(bool overAir = false) {
        std::string tiles;
        // Nine samples from -2.75 to 5.25, each a quarter into its unit, so none lies on a border.
        // Character i stands for z from i - 3 to i - 2.
        for (float z = -2.75f; z < 6; ++z)
            tiles += model->GetTileOnOff(maker->GetWorldMask(), overAir, {0.25f, 0, z}) ? '.' : '#';
        return tiles;
    }

    Unit* maker = nullptr;
    ZoneParam zone;
};

TEST_F(Zones, TickOnTheirStepsEvenAfterTheirMakerIsGone) {
    Unit& enemy = Enemy({0, 0, 0});
    zone.duration = 1;
    zone.tick = 0.3f;
    zone.objPool = MakePool("Fire");
    Open();
    // Gone before the first step, so every hit below is dealt without him.
    Remove(*maker);
    std::vector<int> steps;
    for (int step = 1; step <= 45; ++step) {
        Step();
        if (TakeLoss(enemy) > 0) steps.push_back(step);
        EXPECT_EQ(CountShown("Fire"), step < 30 ? 1 : 0) << step;
    }
    // At 30 steps a second a tick of 0.3 is nine steps. The next hit would come at step 37, but
    // the zone ends at 30.
    EXPECT_EQ(steps, (std::vector{1, 10, 19, 28}));
}

TEST_F(Zones, WithoutATickHitEachUnitOnceAndEndWithTheirMakerWhenBound) {
    Unit& early = Enemy({0, 0, 0});
    zone.tillCasterDie = true;
    Open();
    Step(5);
    Unit& late = Enemy({1, 0, 1});
    Step(5);
    EXPECT_EQ(TakeLoss(early), 100);
    // The late one is hit on entering, while the early one, inside for all ten steps, has lost no
    // more than 100.
    EXPECT_EQ(TakeLoss(late), 100);

    Kill(*maker);
    Unit& tooLate = Enemy({-1, 0, 1});
    Step(5);
    EXPECT_EQ(TakeLoss(tooLate), 0);
}

TEST_F(Zones, AnAuraHoldsItsBuffOnlyInside) {
    Unit& enemy = Enemy({0, 0, 0});
    zone.keepImpactsOnlyInArea = true;
    zone.impacts.push_back(ToEnemies(Impact(ImpactType::Atk, -40, 99)));
    Open();
    StepSeconds(1);
    EXPECT_EQ(enemy.GetStat()->GetCurrent(StatType::Atk), 60);
    EXPECT_EQ(TakeLoss(enemy), 100);
    enemy.GetPhy()->ResetRootPos({6, 0, 0});
    Step(5);
    // The buff was given 99 seconds, so its end here comes from leaving the area and not from its
    // own time.
    EXPECT_EQ(enemy.GetStat()->GetCurrent(StatType::Atk), 100);
}

TEST_F(Zones, ReachUnitsByMovingTurningGrowingAndFollowing) {
    Unit& enemy = Enemy({5, 0, 0});
    const ZoneParam still = zone;
    const std::function<void()> changes[] = {
        [&] {
            zone.moves = {{1, {5, 0, 0}}};
        },
        [&] { zone.hasRadiusOrLengthChange = true, zone.radiusOrLengthChangeTime = 1, zone.radiusOrLengthEnd = 6; },
        [&] {
            zone.offset = {0, 0, 5}, zone.hasRotate = true, zone.rotates = {{1, 90}};
        },
    };
    for (const auto& change : changes) {
        zone = still;
        // Each round runs 1.4 seconds, so its zone is over before the next round changes the
        // parameters.
        zone.duration = 1.2f;
        change();
        Open();
        StepSeconds(0.4f);
        // At 0.4 seconds the moved circle is centred at x = 2, the growing one has a radius of
        // 3.6, and the turning one has come 36 of its 90 degrees: none reaches x = 5 yet.
        EXPECT_EQ(TakeLoss(enemy), 0);
        StepSeconds(1);
        EXPECT_EQ(TakeLoss(enemy), 100);
    }

    zone = still;
    zone.followTarget = true;
    Open(maker);
    Step(3);
    // The circle now lies round x = 3.5, which leaves the enemy 1.5 from its middle.
    maker->GetPhy()->ResetRootPos({3.5f, 0, 0});
    Step(3);
    EXPECT_EQ(TakeLoss(enemy), 100);
}

TEST_F(Zones, AMovingZoneIsShownWhereItIsAndPushesAlongItsMove) {
    Unit& enemy = Enemy({3, 0, 1});
    zone.moves = {{1, {5, 0, 0}}};
    zone.impacts = {ToEnemies(Throw(ImpactType::Knockback))};
    zone.objPool = MakePool("Tornado");
    Open();
    StepSeconds(1.5f);
    EXPECT_NEAR(Shown("Tornado").at(0)->Position().x, 5, 0.01f);
    EXPECT_GT(Pos(enemy).x, 3.5f);
    // A push away from the zone's middle would also have moved it in z, as it stands 1 to the side
    // of the path.
    EXPECT_NEAR(Pos(enemy).z, 1, 0.01f);
}

TEST_F(Zones, AStripsWarningLiesOverItsMiddleFromTheStart) {
    MakeItAStrip(6);
    zone.alertPool = MakeAlertPool("Warning");
    Open();
    // The strip runs from -2 to 4, so its middle is 1. The first look comes before any step, when
    // the warning must already be in place.
    for (int step = 0; step < 3; ++step, Step()) EXPECT_NEAR(Shown("Warning").at(0)->Position().z, 1, 1e-4f);
}

TEST_F(Zones, AShieldStopsAChargeFromOutsideButLetsOneOut) {
    zone.impacts.clear();
    zone.shield = true;
    Open();
    Unit& outside = Enemy({0, 0, 5});
    Unit& inside = Enemy({-1, 0, 0});
    Step();
    for (Unit* unit : {&outside, &inside}) {
        unit->GetModelEventParam()->moveFrontRearParams = {{10, 0.5f}};
        unit->GetPhy()->ResetRootForwardXZNorm(-kForward);
        model->StartMoveFrontRear(unit, 0);
    }
    RunStepsWithoutAi(kStepsPerSecond);
    // The charge of 10 a second for 0.5 would end at z = 0. It stops where the body's radius of
    // 0.5 meets the circle's edge at 2, while the one that starts inside goes its full 5.
    EXPECT_NEAR(Pos(outside).z, 2.5f, 0.01f);
    EXPECT_NEAR(Pos(inside).z, -5, 0.01f);
}

TEST_F(Zones, ATrapClosesTilesAsItGrowsAndGivesThemBackAsItResets) {
    MakeItAStrip(1);
    zone.knockbackTrap = true;
    zone.hasRadiusOrLengthChange = true;
    zone.radiusOrLengthChangeTime = 1;
    zone.radiusOrLengthEnd = 6;
    zone.duration = 1.5f;
    zone.knockbackResetDuration = 1;
    Open();
    StepSeconds(0.5f);
    // Half way through its growth from 1 to 6 the strip is about 3.5 long, and three of the
    // sampled tiles are closed.
    EXPECT_EQ(Ground(), ".###.....");
    StepSeconds(0.9f);
    EXPECT_EQ(Ground(), ".######..");
    EXPECT_EQ(Ground(true), ".######..");
    StepSeconds(0.63f);
    // The zone ended at 1.5 and this is 2.03, about half way through the reset of 1 second. The
    // next look, at 2.63, comes after the reset is over.
    EXPECT_EQ(Ground(), ".###.....");
    StepSeconds(0.6f);
    EXPECT_EQ(Ground(), ".........");
}

TEST_F(Zones, APitSwallowsWalkersAsItTravelsAndClosesWithItsMaker) {
    Unit& walker = Enemy({0, 0, 4});
    Unit& flyer = Enemy({0.2f, 0, 3.5f}, [](UnitData& data) { data.airUnit = true; });
    MakeItAStrip(2);
    zone.deathFall = zone.tillCasterDie = true;
    zone.offset.x = -3;
    zone.moves = {{0.5f, {3, 0, 5}}};
    Open();
    StepSeconds(0.7f);
    // The move of 0.5 seconds is done: the strip, 2 long from z = -2, now starts at 3 in the
    // middle column.
    EXPECT_EQ(Ground(), "......##.");
    EXPECT_EQ(Ground(true), ".........");
    // The ground where the pit began is open again, so it closes only the tiles it lies on at the
    // time.
    EXPECT_TRUE(model->GetTileOnOff(maker->GetWorldMask(), false, {-2.75f, 0, -1}));
    EXPECT_TRUE(IsDying(walker));
    EXPECT_FALSE(IsDying(flyer));

    Kill(*maker);
    Step(3);
    EXPECT_EQ(Ground(), ".........");
}

TEST_F(Zones, AMineGoesOffOnlyUnderOneWhoStaysAndThenCoolsDown) {
    Unit& enemy = Enemy({0, 0, 0});
    Setting::MissileParam& dart = maker->GetModelEventParam()->missileParams.emplace_back();
    // The strip below clears the zone's own impacts, so the loss can only come from this missile.
    dart.impacts = {ToEnemies(Impact(ImpactType::TrueDamage, 1))};  // It bursts at its thrower's feet, on everyone.
    MakeItAStrip(4);
    zone.mine = zone.mineMissile = zone.mineTileUpDown = true;
    zone.mineTime = 1;
    zone.mineCoolTime = 2;
    zone.mineTileUpDownDist = 0.3f;
    zone.mineTileUpTime = 0.5f;
    Open();
    StepSeconds(0.8f);
    enemy.GetPhy()->ResetRootPos({6, 0, 0});
    Step(2);
    // Stepping off starts the count anew: had the first 0.8 been kept, the 0.9 that follows would
    // set the mine off.
    enemy.GetPhy()->ResetRootPos({0, 0, 0});

    // The mine goes off after 1 second of standing. The cool of 2, the tile's 0.5 and another
    // second of standing put the next burst at 4.5, between the looks at 4.4 and 4.8.
    for (const auto& [seconds, loss] : {std::pair{0.9f, 0}, {0.3f, 100}, {3.2f, 0}, {0.4f, 100}}) {
        StepSeconds(seconds);
        EXPECT_EQ(TakeLoss(enemy), loss) << seconds;
    }
}

// A monster still roaming with its group walks its own way and is not carried.
TEST_F(Zones, AnEscalatorCarriesEnemiesButNotItsOwnSideNorARoamer) {
    Unit& enemy = Enemy({0.3f, 0, -1});
    Unit& roamer = Enemy({1, 0, -1});
    model->AttachGroupRoaming(&roamer, &enemy, false);
    // If it were not roaming, the last check would say nothing about roamers.
    ASSERT_TRUE(roamer.GetRoaming() && roamer.GetRoaming()->IsOnRoaming());
    Unit& ally = Ally({-1.2f, 0, -1});
    MakeItAStrip(8);
    zone.escalator = true;
    zone.escalatorSpeed = 3;
    Open();
    // At 3 a second, 30 steps carry the enemy from -1 to 2. The extra step is the one that passes
    // before it is carried.
    Step(kStepsPerSecond + 1);
    EXPECT_NEAR(Pos(enemy).z, 2, 0.05f);
    EXPECT_EQ(Pos(ally).z, -1);
    // It may walk by itself, so its position would prove nothing; the flag does.
    EXPECT_FALSE(roamer.GetPhy()->IsInEscalator());
}

TEST_F(Zones, AShieldKeepsSweepingHitsOffAlliesInsideWhileItLasts) {
    Unit& inside = Ally({0, 0, 0});
    Unit& enemy = Enemy({0, 0, 5});
    zone.impacts.clear();
    zone.shield = true;
    zone.duration = 1;
    Open();
    const auto sweep = [&] {
        // The deal is only reserved here and lands in the step that follows.
        model->ResvDeal(&enemy, &inside, nullptr, &Single(Impact(ImpactType::TrueDamage, 1)), 0, Pos(enemy), kForward,
                        nullptr, DealOption::None);
        Step();
        return TakeLoss(inside);
    };
    EXPECT_EQ(sweep(), 0);
    // The hit still counts as received, although it cost nothing.
    EXPECT_TRUE(inside.IsAfterFirstHit());
    float ratio = 0;
    EXPECT_TRUE(model->TryGetHitEnemyShield(enemy.GetWorldMask(), enemy.GetAllianceId(), Pos(enemy), {0, 0, -5}, 0.5f,
                                            false, ratio));
    // A body of radius 0.5 meets the circle's edge at z = 2.5, half of the way from 5 to 0.
    EXPECT_NEAR(ratio, 0.5f, 1e-3f);

    StepSeconds(1.1f);
    EXPECT_EQ(sweep(), 100);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
