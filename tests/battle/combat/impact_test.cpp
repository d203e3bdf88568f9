/*
 * Checks what a hit does to the units it reaches, and which units it reaches at all. Most tests
 * build an impact, deliver it with the fixture's Hit and compare a stat, a flag or the lost HP
 * with a number worked out beforehand. Tests that need an aim point queue a deal on the model
 * instead and have it carried out by ApplyDeals or by a step. TakeLoss reports the HP lost since
 * it was last asked, which lets one set of units serve many rounds. A damage value of 1 costs a
 * victim 100 HP here.
 */
#include "battle/combat/combat_fixture.h"
#include "battle/model/units/atk_success_sp_up_checker.h"
#include "battle/model/units/sp.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Impacts = CombatTest;
using enum Setting::ImpactType;
using Probe = std::function<float(Unit&)>;

// The type is captured by copy, so the probe stays usable after this function has returned.
Probe StatOf(StatType type) {
    return [type](Unit& unit) { return unit.GetStat()->GetCurrent(type); };
}

// A Probe returns a float, so a flag reads as 0 or 1 and switching it on counts as a change of 1.
Probe FlagOf(uint64_t flag) {
    return [flag](Unit& unit) { return unit.IsFlagOn(flag); };
}

// Every kind of action has room for one a unit from the moment the units are there: a whole crowd stunned or thrown at
// once takes no allocation, however late in the battle the first of that kind comes.
TEST_F(Impacts, ACrowdPutThroughOneActionAtOnceAllocatesNothing) {
    Unit& dealer = Ally({0, 0, 0});
    std::vector<Unit*> crowd;
    // Integer division puts four units in a row and three rows behind each other: unit 6 stands at
    // x = 2 - 1.5 = 0.5, z = 2 + 1 = 3.
    for (int i = 0; i < 12; ++i) crowd.push_back(&Enemy({static_cast<float>(i % 4) - 1.5f, 0, 2.0f + i / 4}));
    for (const Setting::ImpactType type : {Stun, Airborne, Knockback, Shock, Panic, NoMove}) {
        SCOPED_TRACE(static_cast<int>(type));
        const bool throws = type == Airborne || type == Knockback;
        // The hit is built before the counter is read, because building it may allocate and is not
        // what the test measures.
        const ImpactData& hit = Single(throws ? Throw(type) : Impact(type, 0, 1));
        const int64_t before = Testing::AllocationCount();
        // No step runs between the kinds, so the crowd takes each new action while the time of the
        // earlier ones has not moved on.
        for (Unit* unit : crowd) Hit(dealer, unit, hit);
        EXPECT_EQ(Testing::AllocationCount(), before);
    }
}

// The kinds for SP, reactions and effects have tests of their own.
TEST_F(Impacts, EachKindChangesItsTargetAndNobodyElse) {
    // Some kinds leave no stat or flag to read here. For them it is enough that the victim has
    // gone into combat.
    const Probe noticed = [](Unit& unit) { return unit.IsCombat(); };
    // Each row gives the kind, its value, what to read and how far that reading must move. Bare Hp
    // is the fixture's reader of current HP, which hides the kind of the same name, so that kind
    // is spelt out in full. MoveSpeed has two rows because it must raise the walking and the idle
    // speed alike.
    const struct {
        Setting::ImpactType type;
        float value;
        Probe probe;
        float change;
        float tolerance = 1e-4f;
    } cases[] = {
        {TrueDamage, 2, Hp, -200},
        {PhysicalDamage, 1, Hp, -100, 5},
        {MagicDamage, 1, Hp, -100, 5},
        {Heal, 70, Hp, 70},
        {Stun, 0, FlagOf(UnitFlag::State_Stun), 1},
        {Airborne, 0, FlagOf(UnitFlag::State_Airborne), 1},
        {Knockback, 0, FlagOf(UnitFlag::State_Knockback), 1},
        {Shock, 0, FlagOf(UnitFlag::State_Shock), 1},
        {LightningElemental, 0, FlagOf(UnitFlag::State_Shock), 1},
        {Panic, 0, FlagOf(UnitFlag::State_Panic), 1},
        {NoMove, 0, FlagOf(UnitFlag::State_NoMove), 1},
        {Immortal, 0, FlagOf(UnitFlag::State_Immortal), 1},
        {ImmuneCC, 0, FlagOf(UnitFlag::State_ImmuneCC), 1},
        {Levitation, 0, FlagOf(UnitFlag::State_Levitation), 1},
        {Setting::ImpactType::Hp, 300, [](Unit& unit) { return unit.GetStat()->GetMaxHp(); }, 300},
        {Atk, -30, StatOf(StatType::Atk), -30},
        {Def, 5, StatOf(StatType::Def), 5},
        {Res, 6, StatOf(StatType::Res), 6},
        {Cri, 0.25f, StatOf(StatType::Cri), 0.25f},
        {CriDmg, 0.5f, StatOf(StatType::CriDmg), 0.5f},
        {CriResist, 0.125f, StatOf(StatType::CriResist), 0.125f},
        {ImmuneChance, 0.75f, StatOf(StatType::ImmuneChance), 0.75f},
        {MoveSpeed, 2, StatOf(StatType::MoveSpeed), 2},
        {MoveSpeed, 2, StatOf(StatType::IdleMoveSpeed), 2},
        {Shield, 40, StatOf(StatType::Shield), 40},
        {ShieldCount, 3, [](Unit& unit) { return unit.GetStat()->GetShieldCount(); }, 3},
        {DamageReduction, -0.25f, StatOf(StatType::DamageReduction), -0.25f},
        {AttackSpeed, 0.5f, StatOf(StatType::AttackSpeed), 0.5f},
        {AbsorbHp, 0.2f, StatOf(StatType::AbsorbHp), 0.2f},
        {HealUp, 0.3f, StatOf(StatType::HealUp), 0.3f},
        {Pressure, -1, noticed, 1},
        {FireElemental, 0, noticed, 1},
        {ColdElemental, 0, noticed, 1},
    };

    Unit& dealer = Ally({0, 0, 0});
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        Unit& victim = Enemy({0, 0, 2});
        Unit& bystander = Enemy({0, 0, 1});
        // Leaves room in both directions: a heal of 70 is not swallowed by full HP, and a loss of
        // 200 does not kill.
        victim.GetStat()->SetHp(500);
        // The readings are taken before the hit because the rows state changes, not end values.
        // The bystander stands between dealer and victim, where a stray hit would find it first.
        const float before[] = {test.probe(victim), test.probe(bystander), test.probe(dealer)};

        const bool throws = test.type == Airborne || test.type == Knockback;
        Hit(dealer, victim, throws ? Throw(test.type) : Impact(test.type, test.value, 1));
        EXPECT_NEAR(test.probe(victim) - before[0], test.change, test.tolerance);
        EXPECT_EQ(test.probe(bystander), before[1]);
        EXPECT_EQ(test.probe(dealer), before[2]);
        // The next row puts a fresh pair on the same spots, so no effect may carry over from this
        // one.
        Remove(victim);
        Remove(bystander);
    }
}

TEST_F(Impacts, CrowdControlRespectsImmunityAndBodies) {
    // The flag cannotResist gets a stun past immuneCC, but not onto a building or a flyer. The
    // shock from lightning ignores immuneCC and takes hold of buildings, while an immuneChance of
    // 1 or being a flyer keeps it off.
    const struct {
        const char* what;
        Edit victim;
        bool cannotResist;
        bool stunned;
        bool shockedByLightning;
    } cases[] = {
        {"plain", {}, false, true, true},
        {"immune", [](UnitData& data) { data.immuneCC = true; }, false, false, true},
        {"immune, forced", [](UnitData& data) { data.immuneCC = true; }, true, true, true},
        {"lucky", [](UnitData& data) { data.immuneChance = 1; }, false, false, false},
        {"building", [](UnitData& data) { data.mapObject = true; }, true, false, true},
        {"flyer", [](UnitData& data) { data.airUnit = true; }, true, false, false},
    };
    Unit& dealer = Ally({0, 0, 0});
    for (const auto& test : cases) {
        Unit& victim = Enemy({0, 0, 3}, test.victim);
        // Both kinds hit the same victim without a step in between, so the two flags can be read
        // together afterwards.
        for (const Setting::ImpactType type : {Stun, LightningElemental}) {
            ImpactParam impact = Impact(type, 0, 1);
            impact.cannotResist = test.cannotResist;
            Hit(dealer, victim, impact);
        }
        EXPECT_EQ(victim.IsFlagOn(UnitFlag::State_Stun), test.stunned) << test.what;
        EXPECT_EQ(victim.IsFlagOn(UnitFlag::State_Shock), test.shockedByLightning) << test.what;
        Remove(victim);
    }
}

TEST_F(Impacts, ADebuffLandsByItsChance) {
    Unit& dealer = Ally({0, 0, 0});
    // The attack starts at 1000 to leave plenty of room for 400 hits that may each take 1 away.
    Unit& victim = Enemy({0, 0, 2}, [](UnitData& data) { data.atk = 1000; });
    ImpactParam weaken = Impact(Atk, -1, 9);
    weaken.chance = 0.25f;
    for (int i = 0; i < 400; ++i) Hit(dealer, victim, weaken);
    // A chance of 0.25 lets about 100 of the 400 hits through, so 1000 drops to about 900. The
    // spread is sqrt(400 * 0.25 * 0.75), about 8.7, and the tolerance of 30 is more than three
    // times that. No step runs, so none of the 9 s debuffs expires meanwhile.
    EXPECT_NEAR(victim.GetStat()->GetCurrent(StatType::Atk), 900, 30);
}

TEST_F(Impacts, OneAttackEarnsSpOnceAndOnlyALeaderRecoversIt) {
    Sp& sp = *leader->GetSp();
    sp.Set(100, 0, 0, 0);
    Enemy(Pos(*leader) + kRight);
    Enemy(Pos(*leader) - kRight);
    // The circle covers both enemies, so one sweep lands twice. Counting each victim would give 14
    // SP for an attack instead of 7.
    const ImpactData& sweep = Area(ImpactAreaShape::MyCircle, 3, 0, ToEnemies(Impact(AtkSuccessSpUp, 7)));
    for (int attack = 1; attack <= 2; ++attack) {
        // A new key marks a new attack. Without it the second sweep would pass for part of the
        // first and earn nothing.
        leader->GetAtkSucSpUpChecker()->MakeKey();
        Hit(*leader, nullptr, sweep);
        EXPECT_EQ(sp.GetSp(), 7 * attack);
    }

    Unit& ally = Ally({0, 0, 0});
    Hit(*leader, ally, Impact(RecoverSp, 5));
    Hit(ally, *leader, Multiplying(Impact(RecoverSp, 0.25f)));
    // The two attacks left 14. The hit on the ally adds nothing to the leader, and the multiplying
    // one adds 0.25 * 100 = 25, which makes 39.
    EXPECT_EQ(sp.GetSp(), 39);

    // A foe's drain takes SP away, but never below none.
    Unit& foe = Enemy(Pos(*leader) + 2.0f * kRight);
    Hit(foe, *leader, Impact(RecoverSp, -8));
    EXPECT_EQ(sp.GetSp(), 31);
    Hit(foe, *leader, Impact(RecoverSp, -50));
    EXPECT_EQ(sp.GetSp(), 0);
}

TEST_F(Impacts, AnEffectPlaysOnTheUnitThatWasHit) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& victim = Enemy({0, 0, 2});
    ImpactParam sparks = Impact(FxSound, 0);
    sparks.fxParams = {MakeFx("Sparks")};
    Hit(dealer, victim, sparks);
    Step();
    EXPECT_EQ(CountShown("Sparks"), 1);
    // An impact that merely plays an effect must not draw its victim into combat.
    EXPECT_FALSE(victim.IsCombat());
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(CountShown("Sparks"), 0);
}

TEST_F(Impacts, EachShapeCoversItsGround) {
    // The dealer faces +z and aims at a point to its right.
    const Vec3 aim{4, 0, 0};
    // Place by place these match the letters in the table. The fifth lies sqrt(2 * 2 + 2.6 * 2.6)
    // = 3.28 from the dealer, just beyond the radius of 3.2, and must still be hit by MyCircle: a
    // centre slightly outside the shape does not save a unit.
    const Vec3 places[] = {{0, 0, 2}, {0, 0, -1.2f}, {2, 0, 0}, {6, 0, 0}, {2, 0, 2.6f}, {-1.3f, 0, 0.2f}};
    // The second place, behind the dealer, tells MyRectangle from RectangleToForward: the first
    // reaches both ways from the dealer, the other just ahead.
    const struct {
        ImpactAreaShape shape;
        float angleOrWidth;
        std::string hit;
    } cases[] = {
        {ImpactAreaShape::WholeArea, 0, "xxxxxx"},          {ImpactAreaShape::MyCircle, 0, "xxx.xx"},
        {ImpactAreaShape::TargetCircle, 0, "..xxx."},       {ImpactAreaShape::ArcToTarget, 60, "..x..."},
        {ImpactAreaShape::ArcToForward, 60, "x...x."},      {ImpactAreaShape::RectangleToTarget, 1, "..x..."},
        {ImpactAreaShape::RectangleToForward, 2, "x....x"}, {ImpactAreaShape::MyRectangle, 2, "xx...x"},
    };
    Unit& dealer = Ally({0, 0, 0});
    Unit& friendNearby = Ally({1, 0, 1});
    std::vector<Unit*> enemies;
    for (const Vec3& place : places) enemies.push_back(&Enemy(place));
    dealer.GetPhy()->ResetRootForwardXZNorm(kForward);

    for (const auto& test : cases) {
        model->ResvDeal(&dealer, nullptr, &Area(test.shape, 3.2f, test.angleOrWidth, ToEnemies(Impact(TrueDamage, 1))),
                        0, aim);
        // Carries the queued deal out directly. No step runs, so everyone is still on the chosen
        // spot for the next shape.
        model->ApplyDeals();
        std::string hit;
        for (Unit* enemy : enemies) hit += TakeLoss(*enemy) > 0 ? 'x' : '.';
        EXPECT_EQ(hit, test.hit) << static_cast<int>(test.shape);
        EXPECT_EQ(TakeLoss(friendNearby) + TakeLoss(dealer), 0);
    }
}

TEST_F(Impacts, EachGroupFlagReachesItsOwnUnits) {
    const Edit trap = [](UnitData& data) { data.obstacle = true; };
    Unit& dealer = Ally({0, 0, 0});
    // The order is that of the letters below: target, another enemy, dealer, ally, leader, enemy
    // trap, own trap.
    Unit* units[] = {&Enemy({0, 0, 2}),        &Enemy({2, 0, 2}),      &dealer, &Ally({2, 0, 0}), leader,
                     &Enemy({-3, 0, 3}, trap), &Ally({3, 0, -3}, trap)};
    // Used alone, toEnemies passes over the aimed target, and toTeammates passes over the dealer
    // but includes the leader. Traps answer to the map object flags alone.
    const std::pair<bool ImpactParam::*, std::string> cases[] = {
        {&ImpactParam::toTarget, "x......"},
        {&ImpactParam::toEnemies, ".x....."},
        {&ImpactParam::toMe, "..x...."},
        {&ImpactParam::toTeammates, "...xx.."},
        {&ImpactParam::toTeammateLeaderOrBoss, "....x.."},
        {&ImpactParam::toEnemyMapObjects, ".....x."},
        {&ImpactParam::toTeamMapObjects, "......x"},
    };
    for (const ImpactAreaShape shape : {ImpactAreaShape::WholeArea, ImpactAreaShape::MyCircle}) {
        for (const auto& [flag, expected] : cases) {
            ImpactParam impact = Impact(TrueDamage, 1);
            // Impact aims at the target by default, which would add an x in the first place of
            // every row.
            impact.toTarget = false;
            impact.*flag = true;
            ImpactData& data = Area(shape, 99, 0, impact);
            data.withoutLOS = true;
            Hit(dealer, units[0], data);
            std::string hit;
            for (Unit* unit : units) hit += TakeLoss(*unit) > 0 ? 'x' : '.';
            EXPECT_EQ(hit, expected);
        }
    }
}

TEST_F(Impacts, AWallShieldsUnlessTheHitNeedsNoSight) {
    Unit& dealer = Ally({0, 0, 0});
    Unit& hidden = Enemy({0, 0, 5});
    RaiseWallAtZ(2.5f);
    // The radius of 6 reaches the enemy at 5, so in the first round nothing but the wall at 2.5
    // can save it.
    ImpactData& blast = Area(ImpactAreaShape::MyCircle, 6, 0, ToEnemies(Impact(TrueDamage, 1)));
    Hit(dealer, nullptr, blast);
    EXPECT_EQ(TakeLoss(hidden), 0);
    blast.withoutLOS = true;
    Hit(dealer, nullptr, blast);
    EXPECT_EQ(TakeLoss(hidden), 100);
}

TEST_F(Impacts, TrapsSpareTheirOwnSideUntilItIsLured) {
    Unit& trap = Enemy({0, 0, 0}, [](UnitData& data) { data.obstacle = true; });
    Unit& monster = Enemy({0, 0, 3});
    Hit(trap, monster, Impact(TrueDamage, 1));
    EXPECT_EQ(TakeLoss(monster), 0);
    monster.SetCanBeHitByAllianceTraps();
    Hit(trap, monster, Impact(TrueDamage, 1));
    EXPECT_EQ(TakeLoss(monster), 100);
}

TEST_F(Impacts, ABossIsSafeUntilItsFightAndOnlyPrimaryUnitsStunIt) {
    Unit& boss = Boss();
    Unit& minion = Ally({0, 0, 0});
    Unit& champion = Ally({2, 0, 0}, [](UnitData& data) { data.primary = true; });
    // Outside the boss fight even plain damage does nothing. Once it has begun anyone's damage
    // counts, but a stun still needs a primary dealer.
    Hit(minion, boss, Impact(TrueDamage, 1));
    EXPECT_EQ(TakeLoss(boss), 0);

    EnterBossRoom();
    Hit(minion, boss, Impact(TrueDamage, 1));
    EXPECT_EQ(TakeLoss(boss), 100);
    Hit(minion, boss, Impact(Stun, 0, 1));
    EXPECT_FALSE(boss.IsFlagOn(UnitFlag::State_Stun));
    Hit(champion, boss, Impact(Stun, 0, 1));
    EXPECT_TRUE(boss.IsFlagOn(UnitFlag::State_Stun));
}

TEST_F(Impacts, AHitOpensAZoneOnEachVictimOrWhereItMissed) {
    Unit& dealer = Ally({0, 0, 0});
    ZoneParam& burn = dealer.GetModelEventParam()->zoneParams.emplace_back();
    burn.impactArea = {ImpactAreaShape::TargetCircle, 3};
    // Shorter than one step of 1/30 s, so the zone strikes once and the loss is exactly 100.
    burn.duration = 0.01f;
    burn.impacts = {ToEnemies(Impact(TrueDamage, 1))};
    Unit& near = Enemy({0, 0, 7});

    // The bomb itself does no damage, so HP lost below can come from the zone alone.
    ImpactData& bomb = Area(ImpactAreaShape::TargetCircle, 1, 0, ToEnemies(Impact(FxSound, 0)));
    bomb.zoneIndex = 0;
    const auto throwAt = [&](const Vec3& pos) {
        model->ResvDeal(&dealer, nullptr, &bomb, 0, pos);
        Step(3);
        return TakeLoss(near);
    };
    EXPECT_EQ(throwAt({0, 0, 7}), 100);
    // The bomb lands 2 units short and its radius of 1 catches nobody, so no zone opens.
    EXPECT_EQ(throwAt({0, 0, 5}), 0);
    bomb.makeZoneWithoutTarget = true;
    // Now the zone opens at the point of the miss, and its radius of 3 reaches the enemy 2 units
    // away.
    EXPECT_EQ(throwAt({0, 0, 5}), 100);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
