/*
 * Lets units act on their own AI and checks whom they fight, follow or wake, and how user orders
 * cut in. Each test lays out units, runs simulated time and judges by positions, lost HP or the
 * number of living units. A unit named "Post" is a passive target with 10000 HP, so any loss shows
 * that somebody struck it. Mobs placed as records have to exist before Start, while spawned units
 * come after it.
 */
#include "battle/control/control_fixture.h"
#include "battle/model/processors/move_to_input.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Setting;
using namespace Testing;

using AiTest = StageTest;

TEST_F(AiTest, LeaderWyvelMinionAndBossFightByThemselves) {
    const struct {
        int team;
        RoleType role;
        float distance;
    } fighters[] = {{kPlayers, RoleType::LeaderOrBoss, 1},  // The leader walks only when told to.
                    {kPlayers, RoleType::Wyvel, 6},
                    {kPlayers, RoleType::None, 6},
                    {kMonsters, RoleType::None, 6},
                    {kMonsters, RoleType::LeaderOrBoss, 6}};
    const UnitKit kit = UnitKit("Fighter").Melee();
    // A boss finishes its stride before it strikes. A looping clip would report that only once.
    auto& graph = kit.graph();
    // A finished Stride returns to Idle, and Idle goes to Stride again while Move is set. So every
    // stride is a new pass through the clip and sends its own MoveOneStepEnd.
    graph.parameters.push_back({"Move", AnimParameter::Kind::Bool});
    graph.states[0].transitions.push_back({.to = "Stride", .when = {"Move"}});
    graph.states.push_back({.name = "Stride",
                            .length = 0.3f,
                            .events = {{0.25f, "MoveOneStepEnd"}},
                            .transitions = {{.to = "Idle", .exitTime = 1}}});
    SetMap(std::vector(12, std::string(12, 'B')));  // A boss fights only once the leader is in its room.
    Start();
    for (const auto& fighter : fighters) {
        // Clears the units of the previous fighter, so only the present one can hurt the post.
        Restart();
        Spawn(kit, fighter.team, kZero3, fighter.role);
        // The first fighter is the leader itself. The others need an idle one beside them, which
        // must not do the fighting for them.
        if (!players->GetLeaderOrBoss()) SpawnIdleLeader();
        // The two team ids are 0 and 1, so 1 - team is the opposing side.
        Unit* post = Spawn(UnitKit("Post").Dummy(), 1 - fighter.team, {fighter.distance, 0, 0});
        EXPECT_TRUE(RunUntil([&] { return Hp(post) <= 10000 - 30; }))
            << "team " << fighter.team << ", role " << static_cast<int>(fighter.role);
    }
}

TEST_F(AiTest, TheLeaderMovesInsteadOfAttackingAndNobodyActsWhileAiIsPaused) {
    Start();
    Unit* leader = SpawnLeader(UnitKit("Leader").Melee(), kZero3);
    // Within striking distance, so the post stays unhurt only because the AI is paused first and
    // the leader is walking afterwards.
    Unit* post = Spawn(UnitKit("Post").Dummy(), kMonsters, {1, 0, 0});
    model->SetAiUpdateOnOff(false);
    RunFor(2);
    // No step runs between this and the move order, which leaves the leader no chance to strike in
    // between.
    model->SetAiUpdateOnOff(true);

    model->UserMoveStart();
    model->UserMove({-1, 0, 0});
    RunFor(1);
    EXPECT_NEAR(Pos(leader).x, -3, 0.3f);
    EXPECT_EQ(Hp(post), 10000);

    model->UserMoveEnd();
    // Slot 0 belongs to the Wyvel. None was spawned, so the HUD must say so.
    model->UserSummon(0);
    EXPECT_THAT(NotesAfter(0.2f), testing::ElementsAre("no wyvel"));
}

TEST_F(AiTest, ACampSleepsUntilOneOfItSeesAnEnemyAndThenAllOfItComes) {
    UnitKit goblin = UnitKit("Goblin").Melee();
    goblin.data().detectRange = 2;
    FieldMob* chief = PlaceMob(goblin, {8, 0, 8});
    PlaceMob(goblin, {8, 0, -8}, chief->node());
    // Belongs to the chief's camp but is not in the field: two monsters live while the camp
    // sleeps, and this third one appears when it wakes. The flag must be cleared before Start, as
    // PlaceMob sets it.
    PlaceMob(UnitKit("Reserve").Melee(), {-8, 0, 8}, chief->node())->inField = false;
    Start();
    Unit* leader = SpawnLeader(UnitKit("Leader").Dummy(), {-8, 0, -8});
    RunFor(3);
    EXPECT_EQ(Living(kMonsters).size(), 2u);
    for (const Unit* sleeper : Living(kMonsters)) EXPECT_NEAR(Pos(sleeper).x, 8, 0.01f);

    // About 1.4 from the chief, within its range of 2, but some 15 from the other goblin, which
    // can come only because the camp was woken.
    Teleport(leader, {7, 0, 7});
    RunFor(10);
    EXPECT_EQ(Living(kMonsters).size(), 3u);
    for (const Unit* awake : Living(kMonsters)) EXPECT_LT(Distance(Pos(awake), Pos(leader)), 2.5f);
}

TEST_F(AiTest, FollowersLeaveTheirFightWhenCalledAndABodyguardNeverStrays) {
    UnitKit chief = UnitKit("Leader").Dummy();
    chief.data().followRange = 4;
    chief.data().followInRange = 2;
    UnitKit guard = UnitKit("Guard").Melee();
    guard.data().bodyguard = true;
    Start();
    Unit* leader = SpawnLeader(chief, {-9, 0, 0});
    Unit* minion = Spawn(UnitKit("Minion").Melee(), kPlayers, {6, 0, 0});
    // Starts equally far, about 12, from the leader and the post. Without any call it must end up
    // within the leader's followRange of 4.
    Unit* bodyguard = Spawn(guard, kPlayers, {0, 0, 8});
    Unit* post = Spawn(UnitKit("Post").Dummy(), kMonsters, {9, 0, 0});
    RunFor(6);
    EXPECT_LT(Hp(post), 10000);
    EXPECT_LT(Distance(Pos(bodyguard), Pos(leader)), 4);

    model->UserFollow(true);
    RunFor(4);
    // followInRange is 2. The other 0.5 is slack for where the minion comes to rest.
    EXPECT_LT(Distance(Pos(minion), Pos(leader)), 2.5f);
}

TEST_F(AiTest, ASummoningSkillCallsItsUnitsInBatchesAroundTheCaster) {
    UnitKit shaman("Shaman");
    SummonUnitParam& call = shaman.params().summonUnitParams.emplace_back();
    call.units.prefabs = {UnitKit("Imp").Dummy().node()};
    call.units.coSpawnCounts = {3};
    // Equal bounds fix the number of batches at 2, so with 3 units in each the total must be 6.
    call.countMin = call.countMax = 2;
    call.interval = 0.5f;
    call.radius = 3;
    Start();
    model->ResvSummonByParam(Spawn(shaman, kMonsters, {4, 0, 4}), 0);

    for (size_t placed = 1; placed <= 3; ++placed) {
        RunSteps();
        EXPECT_EQ(Named("Imp").size(), placed) << "One a step";
    }
    // Shorter than the interval of 0.5 s, so the second batch must not have begun.
    RunFor(0.3f);
    EXPECT_EQ(Named("Imp").size(), 3u);
    // Leaves room for several more intervals, which shows that the calls stop after the second
    // batch.
    RunFor(2);
    EXPECT_EQ(Named("Imp").size(), 6u);
    for (const Unit* imp : Named("Imp")) EXPECT_LE(Distance(Pos(imp), {4, 0, 4}), 3.01f);
}

// An order to walk somewhere, which a defence battle's tap would give: the unit walks there, stops once it stands
// there, and is let go when the order is destroyed.
TEST_F(AiTest, AnOrderedMinionWalksToThePlaceAndStopsThere) {
    Start();
    SpawnIdleLeader();
    Unit* minion = Spawn(UnitKit("Minion").Melee(), kPlayers, {0, 0, 4});
    // The minion keeps a pointer to an order made here, so the order has to be destroyed before
    // the pool goes out of scope.
    LinkedListNodePool<MoveToInput> pool;
    MoveToInput* order = MoveToInput::Make(pool);
    order->SetUnit(minion);
    EXPECT_EQ(minion->GetMoveToInput(), order);

    // The flag says whether the order ignores enemies, and TryMove is asked with the same flag. A
    // finished order answers false to both.
    order->MoveTo({-4, 0, 4}, true);
    EXPECT_TRUE(RunUntil([&] { return LengthXZ(Pos(minion) - Vec3(-4, 0, 4)) < 0.1f; }, 5));
    RunFor(0.5f);
    EXPECT_FALSE(order->TryMove(true)) << "standing there, the order is done";
    EXPECT_FALSE(order->TryMove(false));

    order->MoveTo({-4, 0, 0}, false);
    EXPECT_FALSE(order->TryMove(true)) << "an order that minds enemies is not taken as one that ignores them";
    order->Destroy();
    EXPECT_EQ(minion->GetMoveToInput(), nullptr);
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
