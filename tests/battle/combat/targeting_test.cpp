#include "battle/model/targeting/targeting.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "battle/combat/combat_fixture.h"
#include "battle/model/units/team.h"
#include "support/allocation_counter.h"

namespace Ostrevan::Ingame::Model {

namespace {

using Setting::TargetingData;

class Targets : public CombatTest {
protected:
    // Sees 9 far, and has an attack for every kind of target.
    static void Seer(UnitData& data) {
        data.detectRange = 9;
        data.skillData.resize(1);
        data.skillData[0].normalAtk = true;
        data.skillData[0].targetingData = {
            .distEnd = 9, .toMinHpRatioTeammate = true, .canToObstacles = true, .canToAirUnits = true};
    }

    Unit* Select(Unit& unit, const TargetingData& rule) {
        unit.GetTargeting()->CountTimer(0);
        float dist = 0;
        Unit* target = model->GetUnit(unit.GetTargeting()->SelectTarget(&rule, dist));
        EXPECT_EQ(unit.GetTargeting()->CanSelectTarget(&rule), target != nullptr);
        return target;
    }

    Unit* MoveTarget(Unit& unit) {
        unit.GetTargeting()->CountTimer(0);
        float dist = 0;
        bool hasLOS = false;
        return model->GetUnit(unit.GetTargeting()->GetDetectedMoveTargetId(dist, hasLOS));
    }
};

TEST_F(Targets, EachRulePicksItsUnit) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    Unit& flyer = Enemy({0, 0, -1.5f}, [](UnitData& data) { data.airUnit = true; });
    Unit& trap = Enemy({-3, 0, -3}, [](UnitData& data) { data.obstacle = true; });
    Unit& nearest = Enemy({5, 0, 0});
    Unit& inCrowd = Enemy({2, 0, 5});
    Unit& far = Enemy({0, 0, 8});
    for (const float x : {2.0f, 3.5f, 5.0f}) Enemy({x, 0, 7.8f});
    Unit& wounded = Ally({-2, 0, 0});
    wounded.GetStat()->SetHp(300);
    Ally({-2, 0, 2}).GetStat()->SetHp(600);
    leader->GetPhy()->ResetRootPos({-5, 0, 2});

    const std::pair<TargetingData, Unit*> cases[] = {
        {{.distEnd = 9}, &nearest},
        {{.distEnd = 4.5f}, nullptr},
        {{.distStart = 7.4f, .distEnd = 9}, &far},
        {{.distEnd = 9, .canToObstacles = true}, &trap},
        {{.distEnd = 9, .canToAirUnits = true}, &flyer},
        {{.distEnd = 9, .toMostCrowded = true}, &inCrowd},
        {{.distEnd = 9, .onlyToLeaderOrBoss = true}, nullptr},
        {{.distEnd = 9, .toMinHpRatioTeammate = true}, &wounded},
        {{.distEnd = 1, .toMinHpRatioTeammate = true}, &seer},
        {{.distEnd = 9, .onlyToFriendlyLeaderOrBoss = true}, leader},
    };
    for (const auto& [rule, expected] : cases) EXPECT_EQ(Select(seer, rule), expected) << &rule - &cases[0].first;

    std::set<Unit*> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(Select(seer, {.distEnd = 6, .randomTarget = true}));
    EXPECT_EQ(drawn, (std::set{&nearest, &inCrowd}));
}

TEST_F(Targets, APrimaryTargetInRangeBeatsANearerOne) {
    Unit& hunter = Ally({0, 0, 0}, [](UnitData& data) { Seer(data), data.primaryTargeting = true; });
    Unit& plain = Enemy({2, 0, 0});
    Unit& primary = Enemy({0, 0, 6}, [](UnitData& data) { data.primaryTarget = true; });
    EXPECT_EQ(Select(hunter, {.distEnd = 9}), &primary);
    EXPECT_EQ(Select(hunter, {.distEnd = 3}), &plain);
    EXPECT_EQ(MoveTarget(hunter), &primary);
}

TEST_F(Targets, OneInSightBeatsANearerOneBehindAWall) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    Unit& hidden = Enemy({0, 0, 4.5f});
    Unit& visible = Enemy({0, 0, -7});
    RaiseWallAtZ(2.5f);
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &visible);
    EXPECT_EQ(Select(seer, {.distEnd = 9, .withoutLOS = true}), &hidden);
    EXPECT_EQ(Select(seer, {.distEnd = 9, .withoutLOS = true, .needStraightMoveLine = true}), &visible);
    EXPECT_EQ(MoveTarget(seer), &visible);
}

TEST_F(Targets, BeyondItsCircleAUnitSeesOnlyItsArcsAndItsLastEnemyButALeaderTheNearest) {
    const TargetingData anywhere{.distEnd = 99};
    Unit& minion = Ally({0, 0, 0}, [](UnitData& data) { data.detectRange = 2; });
    Unit& guard = Ally({2, 0, -2}, [](UnitData& data) { data.detectArcs = {{.angle = 40, .radius = 9}}; });
    Unit& enemy = Enemy({2, 0, 5});
    EXPECT_EQ(Select(minion, anywhere), nullptr);
    EXPECT_EQ(Select(*leader, anywhere), &enemy);
    minion.SetTarget(&enemy, true);
    EXPECT_EQ(Select(minion, anywhere), &enemy);

    guard.GetPhy()->ResetRootForwardXZNorm(kRight);
    EXPECT_EQ(Select(guard, anywhere), nullptr);
    guard.GetPhy()->ResetRootForwardXZNorm(kForward);
    EXPECT_EQ(Select(guard, anywhere), &enemy);
}

TEST_F(Targets, ALongBodyIsSeenByItsEnd) {
    Unit& seer = Ally({0, 0, -4}, [](UnitData& data) { data.detectRange = 4; });
    Unit& wall = Enemy({0, 0, 3}, [](UnitData& data) { data.rectangle = true, data.bodyLength = 3.5f; });
    wall.GetPhy()->ResetRootForwardXZNorm(kForward);
    EXPECT_EQ(Select(seer, {.distEnd = 4}), &wall);
}

TEST_F(Targets, OnlyALeaderAimsAtTheThrownAndNobodyAtABossBeforeItsFight) {
    Unit& minion = Ally({0, 0, 0}, Seer);
    Unit& thrown = Enemy({0, 0, 2});
    Hit(minion, thrown, Throw(Setting::ImpactType::Knockback));
    EXPECT_FALSE(Targeting::CanTargeting(&minion, &thrown, nullptr));
    EXPECT_TRUE(Targeting::CanTargeting(leader, &thrown, nullptr));
    Remove(thrown);

    Unit& boss = Boss();
    const TargetingData anywhere{.distEnd = 99, .withoutLOS = true};
    EXPECT_EQ(Select(*leader, anywhere), nullptr);
    EXPECT_EQ(Select(boss, anywhere), nullptr);
    EnterBossRoom();
    EXPECT_EQ(Select(*leader, anywhere), &boss);
    EXPECT_EQ(Select(boss, anywhere), leader);

    Unit& nearer = Enemy(Pos(*leader) + kRight);
    EXPECT_EQ(Select(*leader, anywhere), &nearer);
    EXPECT_EQ(Select(*leader, {.distEnd = 99, .onlyToLeaderOrBoss = true, .withoutLOS = true}), &boss);
}

TEST_F(Targets, AnUpdateToANewTargetGoesRoundBeforeItRepeats) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    Unit* enemies[] = {&Enemy({2, 0, 0}), &Enemy({0, 0, 3}), &Enemy({-4, 0, 0})};
    seer.GetModelEventParam()->targetUpdateParams = {{.toNewTarget = true, .targetingData = {.distEnd = 9}},
                                                     {.targetingData = {.distEnd = 9}},
                                                     {.targetingData = {.distEnd = 2}}};
    const auto update = [&](int paramElem) {
        seer.GetTargeting()->UpdateTarget(paramElem);
        return seer.GetTarget();
    };
    for (Unit* expected : enemies) EXPECT_EQ(update(0), expected);
    EXPECT_EQ(update(1), enemies[2]);  // Still in range, so it stays.
    EXPECT_EQ(update(2), enemies[0]);
    EXPECT_EQ(update(0), enemies[0]);
}

TEST_F(Targets, AReachableEnemyStartsCombatButSomeWalkOnlyToLeaders) {
    Unit& assassin = Enemy({0, 0, 0}, [](UnitData& data) { Seer(data), data.moveOnlyToLeaderBoss = true; });
    leader->GetPhy()->ResetRootPos({-9, 0, -9});
    Unit& minion = Ally({0, 0, 3});
    assassin.GetTargeting()->CountTimer(0);
    assassin.GetTargeting()->UpdateCombatOrNot();
    EXPECT_TRUE(assassin.IsCombat());
    EXPECT_EQ(MoveTarget(assassin), nullptr);

    Remove(minion);
    assassin.GetTargeting()->CountTimer(0);
    assassin.GetTargeting()->UpdateCombatOrNot();
    EXPECT_FALSE(assassin.IsCombat());
}

// A search passes over far units by where they stood when last looked at: a step or a departure must not fool it.
TEST_F(Targets, ASearchSeesWhereTheEnemiesStandNow) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    Unit& leaving = Enemy({0, 0, 30});
    Unit& coming = Enemy({0, 0, 20});
    Unit& staying = Enemy({0, 0, 6});
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &staying);

    // The last unit of the team takes the slot of the one that leaves.
    Remove(leaving);
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &staying);
    Unit& newcomer = Enemy({0, 0, 25});
    coming.GetPhy()->ResetRootPos({0, 0, 4});
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &coming);
    newcomer.GetPhy()->ResetRootPos({0, 0, 2});
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &newcomer);
}

// A search learns whether it may take an enemy from its team's copy of the enemy's flags, which must follow a state set
// and cleared, and the slots that change hands as units leave and join.
TEST_F(Targets, ASearchSeesWhatTheEnemiesAreNow) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    Unit& leaving = Enemy({0, 0, 4});
    Unit& far = Enemy({0, 0, 6});
    Unit& hiding = Enemy({0, 0, 2});
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &hiding);
    hiding.SetSummoningUndetected(true);
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &leaving);

    // The hidden unit moves into the slot of the one that leaves, and a newcomer takes the slot it had.
    Remove(leaving);
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &far);
    Unit& newcomer = Enemy({0, 0, 3});
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &newcomer);
    hiding.SetSummoningUndetected(false);
    EXPECT_EQ(Select(seer, {.distEnd = 9}), &hiding);
}

// A search in a wide army takes its enemies from the team's grid, and must find what a scan of the whole team finds, in
// the same order: among enemies at the same distance, the one in the highest slot first. Two rings of enemies at equal
// distances, across the grid's cells, are read out one by one, first as the only enemies (which a scan reads) and then
// with far ones in the field's corners, which make the grid worth filing.
TEST_F(Targets, AWideArmysSearchFindsWhatAScanFindsTiesIncluded) {
    constexpr float kSight = 3;
    Unit& seer = Ally({0, 0, 0}, [](UnitData& data) { Seer(data), data.detectRange = kSight; });
    std::vector<Unit*> rings;
    for (const float radius : {2.5f, 1.5f}) {
        for (const Vec3& dir : {kRight, Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1)})
            rings.push_back(&Enemy(dir * radius));
    }
    const Team& enemies = *model->GetTeam(kMonsters);
    const auto readOut = [&] {
        std::vector<Unit*> order;
        while (Unit* next = Select(seer, {.distEnd = kSight})) {
            order.push_back(next);
            next->SetSummoningUndetected(true);
        }
        for (Unit* unit : rings) unit->SetSummoningUndetected(false);
        return order;
    };
    // The nearer ring, then the farther, each from its last unit to its first.
    const std::vector<Unit*> expected(rings.rbegin(), rings.rend());
    ASSERT_TRUE(enemies.SlotsInReach(Pos(seer), kSight, -1).IsWhole());
    EXPECT_EQ(readOut(), expected) << "by a scan";

    for (const float x : {-9.0f, 9.0f}) {
        for (const float z : {-9.0f, 9.0f}) Enemy({x, 0, z});
    }
    ASSERT_FALSE(enemies.SlotsInReach(Pos(seer), kSight, -1).IsWhole());
    EXPECT_EQ(readOut(), expected) << "by the grid";
}

// The teammate search takes its team from the grid in a wide army too, and must pick what a scan picks: among teammates
// equally hurt, the nearer first, and among those at the same distance the one in the highest slot. Two rings are read
// out by healing each pick, first with the team gathered around the healer (a scan), then with the leader back in his
// corner and teammates in the others (the grid).
TEST_F(Targets, AWideTeamsTeammateSearchFindsWhatAScanFindsTiesIncluded) {
    constexpr float kReach = 3;
    const TargetingData weakest{.distEnd = kReach, .toMinHpRatioTeammate = true};
    Unit& healer = Ally({0, 0, 0}, [&](UnitData& data) { Seer(data), data.skillData[0].targetingData = weakest; });
    std::vector<Unit*> rings;
    for (const float radius : {2.5f, 1.5f}) {
        for (const Vec3& dir : {kRight, Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1)})
            rings.push_back(&Ally(dir * radius));
    }
    const Team& team = *model->GetTeam(healer.GetTeamId());
    const auto readOut = [&] {
        for (Unit* unit : rings) unit->GetStat()->SetHp(kHp / 2);
        std::vector<Unit*> order;
        for (Unit* next = Select(healer, weakest); std::ranges::count(rings, next) && order.size() < rings.size();
             next = Select(healer, weakest)) {
            order.push_back(next);
            next->GetStat()->SetHp(kHp);
        }
        return order;
    };
    // The nearer ring, then the farther, each from its last unit to its first.
    const std::vector<Unit*> expected(rings.rbegin(), rings.rend());
    const Vec3 leaderCorner = Pos(*leader);
    leader->GetPhy()->ResetRootPos({0, 0, -0.5f});
    ASSERT_TRUE(team.SlotsNear(Pos(healer), kReach, -1).IsWhole());
    EXPECT_EQ(readOut(), expected) << "by a scan";

    leader->GetPhy()->ResetRootPos(leaderCorner);
    for (const float x : {-9.0f, 9.0f}) {
        for (const float z : {-9.0f, 9.0f}) Ally({x, 0, z}).GetStat()->SetHp(kHp / 4);
    }
    ASSERT_FALSE(team.SlotsNear(Pos(healer), kReach, -1).IsWhole());
    EXPECT_EQ(readOut(), expected) << "by the grid";
}

TEST_F(Targets, ACrowdIsReadInOrderOfDistanceWithoutAllocating) {
    Unit& seer = Ally({0, 0, 0}, Seer);
    std::vector<Unit*> byDist(20);
    for (int i = 0; i < 20; ++i) {
        const int rank = i * 7 % 20;
        byDist[rank] = &Enemy(DirectionOfYaw(static_cast<float>(i) * 50) * (2 + 0.3f * static_cast<float>(rank)));
    }
    Select(seer, {.distEnd = 9});
    const int64_t allocations = Testing::AllocationCount();
    for (int rank = 0; rank < 20; ++rank) {
        EXPECT_EQ(Select(seer, {.distStart = 1.4f + 0.3f * static_cast<float>(rank), .distEnd = 9}), byDist[rank]);
    }
    EXPECT_EQ(Testing::AllocationCount(), allocations);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
