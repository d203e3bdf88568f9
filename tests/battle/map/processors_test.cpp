/*
 * Starts the battle model's moves, attacks and crowd controls on spawned units, runs the
 * simulation in fixed steps and checks where units end and how long a state lasts. SecondsIn,
 * RunFor and RunStepsWithoutAi all advance the same model, so measuring one unit moves the others
 * too, and the order of the checks matters. The expected numbers rest on a walking speed of 3
 * units a second and a step of a thirtieth of a second, so 0.1 a step.
 */
#include "battle/map/field_test.h"
#include "battle/model/control/action_ctrl.h"
#include "battle/model/geometry/pos_range_xz.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/processors/levitation.h"

namespace Ostrevan::Ingame::Model {
namespace {

using namespace Testing;
using Setting::ImpactParam;
using Setting::ImpactType;

// A field from -12 to 12 on x. Its wall stands at z = 8, where it stops a body of the kit's size at `kAtWall`, and
// its pit opens at z = -8.
class ProcessorTest : public FieldTest {
protected:
    // The wall's face at 8, less a body radius of 0.4 and a gap of 0.01.
    static constexpr float kAtWall = 7.59f;

    ProcessorTest() {
        // Each character covers two units, and the first row has the greatest z. The two wall rows
        // thus fill 8 to 12 and the two pit rows -12 to -8.
        std::vector<std::string> rows(12, std::string(12, '.'));
        rows[0] = rows[1] = std::string(12, '#');
        rows[10] = rows[11] = std::string(12, 'o');
        SetMap(rows);
        Start();
    }

    Unit* Walker(const Vec3& pos) { return Spawn(kit, kPlayers, pos); }
    Unit* Post(const Vec3& pos) { return Spawn(UnitKit("Post").Dummy(), kMonsters, pos); }
    static ActionType Moving(const Unit* unit) { return unit->GetActionCtrl()->GetPhyCtrl()->GetActionType(); }

    // Speed 6 for half a second carries a unit 3 units, with the arch at its top of 1 halfway. The
    // other crowd controls get the same parameters but take their length from the call.
    static ImpactParam Push() {
        ImpactParam push = UnitKit::Impact(ImpactType::Knockback, 0, 0.5f);
        push.speed = 6;
        push.height = 1;
        return push;
    }

    // Replaces the impacts with one that costs a post 10 of its 10000 points, within a radius of
    // 1. The same reference comes back, so an entry just added to the kit can be changed further
    // in place.
    template <class Attack>
    static Attack& Harmful(Attack& attack) {
        attack.impacts = {UnitKit::Impact(ImpactType::TrueDamage, 1)};
        attack.impactArea = {.shape = Setting::ImpactAreaShape::TargetCircle, .radiusOrLength = 1};
        return attack;
    }

    UnitKit kit{"Walker"};
    const ImpactParam push = Push();
};

TEST_F(ProcessorTest, WalkersGoAtTheirSpeedUpToGoalOrWall) {
    Unit* toPos = Walker(kZero3);
    Unit* byDir = Walker({5, 0, 3});
    Unit* toUnit = Walker({-10, 0, 0});
    model->StartMoveToPos(toPos, {4, 0, 0}, nullptr);
    model->StartMoveByDir(byDir, {0, 0, 9}, nullptr);
    model->StartMoveToUnitOffset(toUnit, toPos, {0, 0, -2}, 2, nullptr);
    // A walk gains ground from its second step on, so 31 steps make 30 advances of 0.1. The
    // direction 0, 0, 9 gives only a heading: byDir covers the same 3 units.
    RunStepsWithoutAi(31);
    EXPECT_THAT(Pos(toPos), IsNear(3, 0, 0.01));
    EXPECT_THAT(Pos(byDir), IsNear(5, 6, 0.01));
    RunFor(2);
    EXPECT_THAT(Pos(toPos), IsNear(4, 0, 0.001));
    EXPECT_THAT(Pos(byDir), IsNear(5, kAtWall, 0.001));
    EXPECT_THAT(Pos(toUnit), IsNear(4, -2, 0.001));
}

TEST_F(ProcessorTest, AStridingWalkerFinishesItsStrideBeforeItStops) {
    kit.data().hasMoveStep = true;
    Unit* unit = Walker(kZero3);
    model->StartMoveByDir(unit, kRight, nullptr);
    IActionCtrl* actions = unit->GetActionCtrl();
    // The pause is only booked here. With hasMoveStep the walk goes on until the animation reports
    // the end of a stride, and the ten steps after that add no second unit of ground.
    EXPECT_TRUE(actions->ResvPausePhyCtrl());
    RunStepsWithoutAi(10);
    EXPECT_TRUE(actions->ResvPausePhyCtrl());
    actions->RecvAnimEvent(Setting::AnimEventType::MoveOneStepEnd, 0, 0);
    RunStepsWithoutAi(10);
    EXPECT_FALSE(actions->IsOn(ActionType::Move));
    EXPECT_THAT(Pos(unit), IsNear(1, 0, 0.01));
}

TEST_F(ProcessorTest, KnockbackFliesItsArchAndThenLeavesTheUnitDazed) {
    Unit* unit = Walker(kZero3);
    // The push comes from the point -1, 0, so the unit flies along +x and ends facing back to it.
    // The direction passed beside it decides only when that point is the unit's own position, as
    // in the next test.
    model->StartKnockback(unit, &push, {-1, 0, 0}, kForward, nullptr);
    // Eight steps are 0.27 seconds, about the middle of the flight. SecondsIn counts only what is
    // left, so they are added back below.
    RunStepsWithoutAi(8);
    EXPECT_NEAR(Pos(unit).y, 1, 0.05f);
    EXPECT_THAT(8 * kStep + SecondsIn(unit, UnitFlag::State_Knockback), Lasts(0.5f));
    EXPECT_THAT(Pos(unit), IsNear(3, 0, 0.01));
    EXPECT_EQ(Pos(unit).y, 0);
    EXPECT_THAT(unit->GetPhy()->GetRootForwardXZNorm(), IsNear(-1, 0, 0.001));
    EXPECT_TRUE(unit->IsNoAction());
}

TEST_F(ProcessorTest, KnockbackStopsAtWallsAndDropsMinionsButNotLeadersIntoPits) {
    Unit* atWall = Walker({0, 0, 6});
    Unit* minion = Walker({4, 0, -6});
    Unit* leader = SpawnLeader(UnitKit("Leader"), {-4, 0, -6});
    model->StartKnockback(atWall, &push, Pos(atWall), kForward, nullptr);
    for (Unit* unit : {minion, leader}) model->StartKnockback(unit, &push, Pos(unit), -kForward, nullptr);
    SecondsIn(minion, UnitFlag::State_Knockback);
    RunStepsWithoutAi(1);
    // Unhindered, the push would reach z = 9. A flight halts 0.1 sooner than a walk, at 7.49, and
    // for the leader the brink of the pit acts as such a wall.
    EXPECT_THAT(Pos(atWall), IsNear(0, kAtWall - 0.1f, 0.01));
    EXPECT_TRUE(IsDead(minion));
    EXPECT_THAT(Pos(leader), IsNear(-4, 0.1f - kAtWall, 0.01));
    EXPECT_FALSE(IsDead(leader));
}

TEST_F(ProcessorTest, KnockbackOutOfARangeClearsItAlongEitherAxis) {
    const PosRangeXZ* range = model->MakePosRangeXZ(-5, 5, -4, 4);
    Unit* alongX = Walker(kZero3);
    Unit* alongZ = Walker(kZero3);
    // With a range, its border sets the distance instead of the push's own 3 units: both units end
    // 0.6 beyond it, at 5.6 on x and -4.6 on z.
    model->StartKnockback(alongX, &push, kRight, range);
    model->StartKnockback(alongZ, &push, -kForward, range);
    RunFor(1);
    EXPECT_THAT(Pos(alongX), IsNear(5.6f, 0, 0.01));
    EXPECT_THAT(Pos(alongZ), IsNear(0, -4.6f, 0.01));
}

TEST_F(ProcessorTest, ALeapLandsOnItsTargetAndStrikesInThatStep) {
    SpawnIdleLeader();
    Setting::LeapAtkParam& leap = Harmful(kit.params().leapAtkParams.emplace_back());
    leap.impacts[0].toEnemies = true;
    leap.height = 2;
    leap.ySpeed = 8;
    // Half the 10 units between far and the target, so far lands at -1, where its strike reaches
    // nobody. The target therefore loses 10 points and not 20.
    leap.maxDist = 5;
    Unit* target = Post({4, 0, 0});
    Unit* near = Walker(kZero3);
    Unit* far = Walker({-6, 0, 0});
    Unit* blocked = Walker({0, 0, 5});
    near->SetTarget(target, true);
    far->SetTarget(target, true);
    blocked->SetNullTargetPos({0, 0, 10});
    for (Unit* unit : {near, far, blocked}) model->StartLeapAttack(unit, 0);

    EXPECT_THAT(SecondsIn(near, UnitFlag::State_LeapAttack), Lasts(0.5f));
    EXPECT_EQ(Hp(target), 9990);
    EXPECT_THAT(Pos(near), IsNear(4, 0, 0.01));
    EXPECT_THAT(Pos(far), IsNear(-1, 0, 0.01));
    EXPECT_THAT(Pos(blocked), IsNear(0, kAtWall - 0.1f, 0.01));
}

TEST_F(ProcessorTest, ARushHitsEachEnemyOnItsPathOnce) {
    SpawnIdleLeader();
    Setting::RushParam& rush = Harmful(kit.params().rushParams.emplace_back());
    rush.speed = 10;
    // At speed 10 this makes 5.5 units, so the rush passes through the target at 4 and goes on. It
    // overlaps a post for several steps, yet the post is hit once.
    rush.duration = 0.55f;
    rush.hitWidth = 1;
    Unit* onPath = Post({2, 0, 0.7f});
    Unit* beside = Post({2, 0, -2});
    Unit* target = Post({4, 0, 0});
    Unit* unit = Walker(kZero3);
    Unit* blocked = Walker({-5, 0, 5});
    unit->SetTarget(target, true);
    blocked->SetNullTargetPos({-5, 0, 20});
    model->StartRush(unit, 0);
    model->StartRush(blocked, 0);

    const float untilWall = SecondsIn(blocked, UnitFlag::State_Rush);
    EXPECT_THAT(untilWall, Lasts(0.26f));
    EXPECT_THAT(untilWall + SecondsIn(unit, UnitFlag::State_Rush), Lasts(0.55f));
    EXPECT_THAT(Pos(unit), IsNear(5.5f, 0, 0.01));
    EXPECT_THAT(Pos(blocked), IsNear(-5, kAtWall, 0.01));
    EXPECT_THAT((std::vector{Hp(onPath), Hp(beside), Hp(target)}), testing::ElementsAre(9990, 10000, 9990));
}

TEST_F(ProcessorTest, DashesEndByTimeWallOrStopDistance) {
    // A dash holds its speed, its duration, whether a stop distance applies, and that distance.
    // The fourth case backs off by 0.2 a step from a target at 1: after four steps it is 1.8 away,
    // after five 2, which is past 1.9, so it ends at -1. In the fifth the target is already 3 away
    // and the unit stays put.
    const struct {
        Setting::MoveFrontRearParam dash;
        float start_z, target_z, end_z;
    } cases[] = {
        {{10, 0.25f}, 0, 1, 2.5f},       {{10, 1}, 5, 0, kAtWall},
        {{60, 1, true, 0.5f}, 0, 3, 3},  // Two units a step: the last one is cut short, at the target.
        {{-6, 1, true, 1.9f}, 0, 1, -1}, {{-6, 1, true, 1.9f}, 0, 3, 0},
    };
    for (const auto& [dash, start_z, target_z, end_z] : cases) {
        UnitKit dasher("Dasher");
        dasher.params().moveFrontRearParams = {dash};
        Unit* unit = Spawn(dasher, kPlayers, {0, 0, start_z});
        unit->SetNullTargetPos({0, 0, target_z});
        model->StartMoveFrontRear(unit, 0);
        EXPECT_LT(SecondsIn(unit, UnitFlag::State_MoveFrontRear), 0.4f);
        EXPECT_THAT(Pos(unit), IsNear(0, end_z, 0.01)) << "at speed " << dash.speed;
    }
}

TEST_F(ProcessorTest, ASpinTravelsForItsTimeOrUpToAWall) {
    Setting::TurnAtkParam& spin = kit.params().turnAtkParams.emplace_back();
    spin.bodyTurnSpeed = 720;
    spin.duration = 1;
    spin.moveSpeed = 4;
    spin.moveDir = kForward;
    Unit* free = Walker(kZero3);
    Unit* blocked = Walker({5, 0, 6});
    for (Unit* unit : {free, blocked}) {
        unit->SetNullTargetPos(Pos(unit) + kForward);
        model->StartTurnAttack(unit, 0);
    }
    // With 1.59 units to go at speed 4, blocked meets the wall after 0.4 seconds and its spin ends
    // there, while free has 0.4 seconds left.
    RunFor(0.6f);
    EXPECT_TRUE(free->GetActionCtrl()->IsOn(ActionType::TurnAttack));
    EXPECT_FALSE(blocked->GetActionCtrl()->IsOn(ActionType::TurnAttack));
    RunFor(1);
    EXPECT_THAT(Pos(free), IsNear(0, 4, 0.01));
    EXPECT_THAT(Pos(blocked), IsNear(5, kAtWall, 0.01));
}

TEST_F(ProcessorTest, AUnitInAWallWalksStraightOut) {
    Unit* unit = Walker(kZero3);
    // A warp is only reserved by this call and happens in the next step, which must run before the
    // unit is inside the wall.
    model->ResvWarp(unit, {0.5f, 0, 8.5f}, kForward, false);
    RunStepsWithoutAi(1);
    ASSERT_TRUE(model->TryAvoidHighWall(unit, false, false));
    RunFor(1);
    EXPECT_THAT(Pos(unit), IsNear(0.5f, kAtWall, 0.01));
}

TEST_F(ProcessorTest, CrowdControlsRunSideBySideAndOnlyLongerHitsProlongThem) {
    Unit* unit = Walker(kZero3);
    model->StartMoveByDir(unit, kRight, nullptr);
    model->StartStun(unit, &push, 0.5f, kForward, nullptr);
    model->StartNoMove(unit, &push, 1.5f, kForward, nullptr);
    // The stun of 1 second outlasts the first one of 0.5, and the one of 0.2 does not shorten it.
    // The hold of 1.5 seconds runs on beneath, so half a second of it is left when the stun ends.
    model->StartStun(unit, 1, nullptr);
    model->StartStun(unit, 0.2f, nullptr);
    model->StartMoveByDir(unit, kRight, nullptr);
    EXPECT_EQ(Moving(unit), ActionType::Stun);
    EXPECT_NEAR(SecondsIn(unit, UnitFlag::State_Stun), 1, 1.1f * kStep);
    EXPECT_EQ(Moving(unit), ActionType::NoMove);
    EXPECT_NEAR(SecondsIn(unit, UnitFlag::State_NoMove), 0.5f, 1.1f * kStep);
    EXPECT_EQ(Pos(unit), kZero3);
}

TEST_F(ProcessorTest, AShockHaltsAWalkWithoutEndingItAndIsNotProlonged) {
    Unit* unit = Walker(kZero3);
    model->StartMoveByDir(unit, kRight, nullptr);
    model->StartShock(unit, &push, 0.5f, kForward, nullptr);
    model->StartShock(unit, &push, 5, kForward, nullptr);
    EXPECT_NEAR(SecondsIn(unit, UnitFlag::State_Shock), 0.5f, 1.1f * kStep);
    EXPECT_EQ(Pos(unit), kZero3);
    RunFor(1);
    EXPECT_THAT(Pos(unit), IsNear(3, 0, 0.01));
}

TEST_F(ProcessorTest, PanicRunsAboutAtFullSpeedWithinTheWalls) {
    Unit* unit = Walker({0, 0, 7});
    model->StartPanic(unit, &push, 4, kForward, nullptr);
    float travelled = 0;
    // Adding up each step counts the ground covered whichever way the unit turns: 4 seconds at
    // speed 3 make 12. Ending less than 10 from the start then shows that it did not run in one
    // line.
    while (unit->IsFlagOn(UnitFlag::State_Panic)) {
        const Vec3 last = Pos(unit);
        RunStepsWithoutAi(1);
        travelled += Distance(last, Pos(unit));
        ASSERT_LE(Pos(unit).z, kAtWall + 0.001f);
    }
    EXPECT_NEAR(travelled, 12, 0.5f);
    EXPECT_LT(Distance(Pos(unit), Vec3(0, 0, 7)), 10);
}

TEST_F(ProcessorTest, ALevitatingUnitCrossesPitsUntilItComesDown) {
    Unit* unit = Walker({0, 0, -6});
    model->StartLevitation(unit, &push, 0.5f, kForward, nullptr);
    model->StartLevitation(unit, &push, 1, kForward, nullptr);
    model->StartMoveToPos(unit, {0, 0, -10}, nullptr);
    // A second of rising, the longer hold of 1 second and a second of sinking. By then the walk
    // has reached -10, so the unit comes down over the pit.
    EXPECT_NEAR(SecondsIn(unit, UnitFlag::State_Levitation), 3, 3.1f * kStep);
    EXPECT_TRUE(IsDead(unit));
}

TEST_F(ProcessorTest, ALevitationThatIsCutShortWhileRisingSinksAtOnce) {
    Unit* unit = Walker(kZero3);
    model->StartLevitation(unit, &push, 5, kForward, nullptr);
    RunStepsWithoutAi(5);
    unit->GetLevitation()->StartDown();
    EXPECT_NEAR(SecondsIn(unit, UnitFlag::State_Levitation), 1, 1.1f * kStep);
}

TEST_F(ProcessorTest, AWarpLandsBehindTheTargetAsFarAsTheWallLets) {
    Unit* free = Walker(kZero3);
    Unit* cramped = Walker({5, 0, 0});
    free->SetTarget(Post({0, 0, 3}), true);
    cramped->SetTarget(Post({5, 0, 7.2f}), true);
    // The spot lies two body radii of 0.4 past the target, at 3.8 for free. For cramped that would
    // be 8, the wall's face, so it is set back.
    model->ResvWarpToTargetBack(free);
    model->ResvWarpToTargetBack(cramped);
    RunStepsWithoutAi(1);
    EXPECT_THAT(Pos(free), IsNear(0, 3.8f, 0.001));
    EXPECT_THAT(Pos(cramped), IsNear(5, kAtWall, 0.001));
    EXPECT_THAT(free->GetPhy()->GetRootForwardXZNorm(), IsNear(0, -1, 0.001));

    EXPECT_NE(free->GetTarget(), nullptr);
    model->ResvWarp(free, {-5, 0, 0}, kRight, true);
    RunStepsWithoutAi(1);
    EXPECT_EQ(free->GetTarget(), nullptr) << "a portal ends the fight";
}

TEST_F(ProcessorTest, ACrowdedUnitStepsAwayFromItsNeighbour) {
    Unit* pressed = Walker(kZero3);
    Unit* alone = Walker({5, 0, 0});
    Post({0.5f, 0, 0});
    for (Unit* unit : {pressed, alone}) {
        unit->SetNullTargetPos(Pos(unit) + kForward);
        unit->GetLocalAvoidance()->StartAvoid();
    }
    // The time of five steps lets pressed give way by 5 * 0.1 = 0.5, straight away from the post.
    model->GetMngrs().localAvoidanceMngr.ResolveAvoidance(5 * kStep);
    EXPECT_EQ(Moving(alone), ActionType::LookTarget);
    RunStepsWithoutAi(6);
    EXPECT_THAT(Pos(pressed), IsNear(-0.5f, 0, 0.01));
}

TEST_F(ProcessorTest, ABossShovesOthersAsideButNotIntoWalls) {
    UnitKit giant("Giant");
    // Bodies are parted to the sum of their radii, 2 + 0.4. Free thus ends at 2.4 on x, while
    // cornered would need z = 7.9 and is held at the wall.
    giant.data().bodyRadius = giant.data().navRadius = 2;
    SpawnBoss(giant, {0, 0, 5.5f});
    Unit* free = Walker({1, 0, 5.5f});
    Unit* cornered = Walker({0, 0, 7});
    RunStepsWithoutAi(2);
    EXPECT_THAT(Pos(free), IsNear(2.4f, 5.5f, 0.01));
    EXPECT_THAT(Pos(cornered), IsNear(0, kAtWall, 0.01));
}

TEST_F(ProcessorTest, ABornPusherClearsItsWayOfAllButLeaders) {
    kit.data().pusher = true;
    Unit* pusher = Walker(kZero3);
    Unit* enemy = Post({2, 0, 0.3f});
    Unit* leader = SpawnLeader(UnitKit("Leader"), {4, 0, -0.3f});
    model->StartMoveByDir(pusher, kRight, nullptr);
    // Checked at each step, because an enemy that was run over and left behind would pass a check
    // at the end.
    for (int step = 0; step < 60; ++step) {
        RunStepsWithoutAi(1);
        ASSERT_GT(Distance(Pos(enemy), Pos(pusher)), 0.79f) << step;
    }
    EXPECT_THAT(Pos(pusher), IsNear(5.9f, 0, 0.01));
    EXPECT_THAT(Pos(leader), IsNear(4, -0.3f, 0.001));
}

using RaisedFieldTest = FieldTest;

TEST_F(RaisedFieldTest, ADashingLeaderDrivesEnemiesAheadOfItOnAnyFloor) {
    // Set before SetMap and Start, so that the digit 2 means a floor at 2 * 2 = 4, where both
    // units are placed. ProcessorTest would already have started its own map by now.
    map->blockLen_y = 2;
    SetMap(std::vector<std::string>(8, "2222"));
    Start();
    UnitKit hero("Hero");
    hero.params().moveFrontRearParams = {{10, 0.5f}};
    Unit* leader = SpawnLeader(hero, {0, 4, -2});
    Unit* enemy = Spawn(UnitKit("Post").Dummy(), kMonsters, {0.3f, 4, 0});
    model->StartMoveFrontRear(leader, 0);
    RunFor(1);
    EXPECT_GT(Pos(enemy).z, Pos(leader).z);
    EXPECT_THAT(Pos(leader), IsNear(0, 3, 0.01));
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
