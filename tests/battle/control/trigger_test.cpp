/*
 * Checks when triggers fire and what they set off: messages, spawns, kills, portals and switches.
 * A test places its records first and starts the stage afterwards, then moves the leader, kills
 * units or presses attack. Since a trigger is placed with a message of its own, NotesAfter() shows
 * which ones fired during the span it runs, and a later call does not report them again. Expected
 * times are therefore bracketed by one quiet span and one in which the message must come.
 */
#include "battle/control/control_fixture.h"

namespace Ostrevan::Ingame::Model {

namespace {

using namespace Setting;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TriggerTest : public StageTest {
protected:
    void StartWithLeader(const Vec3& pos) {
        Start();
        leader = SpawnLeader(UnitKit("Leader"), pos);
    }

    // Portals start closed. The trigger added here opens its portal after 1 second, so a test has
    // to run longer than that before anyone can pass. Portals are gathered under one root, where
    // their order can be changed.
    PortalData* PlacePortal(const Vec3& from, Node* destination) {
        if (!portalRoot) portalRoot = Marker(kZero3);
        auto* portal = Marker(from, portalRoot)->AddComponent<PortalData>();
        portal->destination = destination;
        portal->entryRadius = 1;
        portal->enemyDetectRadius = 3;
        portal->cool = 1;
        portal->onRoot = Marker(from, portal->node());
        TriggerData* opener = PlaceTrigger("open");
        opener->portal = portal;
        opener->hasStartDelay = true;
        opener->startDelay = 1;
        return portal;
    }

    static UnitKit Lever() {
        UnitKit lever = UnitKit("Lever").Dummy();
        lever.data().isSwitch = true;
        lever.data().detectRange = 2;
        return lever;
    }

    // The step between attack and release lets the battle see the button held, and the release
    // makes the next call a fresh press. One call takes a little over 0.2 seconds, which matters
    // for cooldowns.
    std::vector<std::string> Press() {
        model->UserAttack();
        RunSteps();
        model->UserAttackEnd();
        return NotesAfter(0.2f);
    }

    Unit* leader = nullptr;
};

TEST_F(TriggerTest, DelaysAddUpAndATriggerWithoutAConditionIsDead) {
    PlaceTrigger("never");
    TriggerData* timed = PlaceTrigger("timed");
    timed->hasStartDelay = timed->hasActivationDelay = timed->triggerAgain = true;
    timed->startDelay = 1;
    timed->activationDelay = 2;
    Start();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The delays add up to 1 + 2 = 3 seconds, so the message must fall between 2.8 and 3.2.
        // Nothing follows in the next 5 seconds despite triggerAgain, because the start delay is
        // met once per run.
        EXPECT_THAT(NotesAfter(2.8f), IsEmpty());
        EXPECT_THAT(NotesAfter(0.4f), ElementsAre("timed"));
        EXPECT_THAT(NotesAfter(5), IsEmpty());
        Restart();
    }
}

TEST_F(TriggerTest, HitsAndDeathsMeetTheirConditions) {
    const UnitKit wolf = UnitKit("Wolf").Dummy();
    const UnitKit bear = UnitKit("Bear").Dummy();
    FieldMob* first = PlaceMob(wolf, {-8, 0, 8});
    FieldMob* second = PlaceMob(bear, {0, 0, 8});
    mapData->waveBase = PlaceMob(UnitKit("Base").Dummy(), {8, 0, 8});
    PlaceTrigger("hit")->oneFieldHit = {first, second};
    PlaceTrigger("one mob")->oneFieldDead = {first, second};
    PlaceTrigger("all mobs")->allFieldDead = {first, second};
    PlaceTrigger("one kind")->onePrefabDead.prefabs = {wolf.node(), bear.node()};
    // The wolf is listed twice but dies once: a repeated kind does not ask for a second death.
    PlaceTrigger("all kinds")->allPrefabDead.prefabs = {wolf.node(), wolf.node(), bear.node()};
    PlaceTrigger("base")->waveBaseDead = true;
    PlaceTrigger("base with boxes")->waveBaseDeadWhenGoldBoxsAlive = true;
    Start();
    EXPECT_THAT(NotesAfter(1), IsEmpty());

    SpawnLeader(UnitKit("Leader").Melee(), {-8, 0, 7});
    EXPECT_THAT(NotesAfter(2), ElementsAre("hit"));
    Kill(Named("Wolf").at(0));
    EXPECT_THAT(NotesAfter(1), UnorderedElementsAre("one mob", "one kind"));
    Kill(Named("Bear").at(0));
    EXPECT_THAT(NotesAfter(1), UnorderedElementsAre("all mobs", "all kinds"));
    Kill(Named("Base").at(0));
    EXPECT_THAT(NotesAfter(1), ElementsAre("base"));

    Restart();
    // With goals set, the same death of the base meets the other condition, and "base" must stay
    // silent.
    model->SetGoals(nullptr, {10});
    Kill(Named("Base").at(0));
    EXPECT_THAT(NotesAfter(1), ElementsAre("base with boxes"));
}

TEST_F(TriggerTest, AnAreaTurnsWithItsObjectAndAdmitsOnlyWhomItNames) {
    TriggerData* area = PlaceTrigger("area", {0, 0, 6});
    area->node()->SetForward(kRight);
    area->hasTriggerArea = area->touchByLeader = area->triggerAgain = area->hasActivationDelay = true;
    // The object faces +x, so the local offset of 4 ahead puts the centre at (4, 0, 6), reaching 1
    // to the sides and 2 along x. Unturned, the centre would be (0, 0, 10), just where the leader
    // starts. The minion stands inside the turned area, but it is not the leader.
    area->triggerArea = {{0, 0, 4}, 1, 2};
    area->activationDelay = 1;
    StartWithLeader({0, 0, 10});
    Spawn(UnitKit("Minion").Dummy(), kPlayers, {3, 0, 6});
    EXPECT_THAT(NotesAfter(2), IsEmpty());

    Teleport(leader, {5.5f, 0, 6.5f});
    // The leader is 1.5 along and 0.5 across from the centre, so he is inside. With an activation
    // delay of 1 second, the trigger fires at about 1 and 2 seconds, and a third time would fall
    // after 2.5.
    EXPECT_THAT(NotesAfter(2.5f), ElementsAre("area", "area"));
}

TEST_F(TriggerTest, APathIsNotTouchedThroughAWallAndFiringSpawnsAndKills) {
    SetMap({"...#...", "...#...", "...#..."});
    TriggerData* path = PlaceTrigger("path", BlockCenter(4, 1));
    path->hasTriggerPath = true;
    path->pathBlockCount = 2;
    path->fieldMob = PlaceMob(UnitKit("Ambush").Dummy(), BlockCenter(6, 0));
    path->fieldMob->inField = false;
    path->killFieldMobs = {PlaceMob(UnitKit("Gate").Dummy(), BlockCenter(6, 2))};
    path->killFieldMobDelays = {1};
    // Two blocks from the trigger, as far as pathBlockCount reaches, but the wall in column 3 cuts
    // the map in two.
    StartWithLeader(BlockCenter(2, 1));
    EXPECT_THAT(NotesAfter(1), IsEmpty());

    Teleport(leader, BlockCenter(5, 1));
    EXPECT_THAT(NotesAfter(0.5f), ElementsAre("path"));
    EXPECT_EQ(Named("Ambush").size(), 1u);
    EXPECT_EQ(Named("Gate").size(), 1u);
    // The kill delay of 1 second has the same index as its mob. The gate still stands after 0.5
    // seconds and is gone by 1.5.
    RunFor(1);
    EXPECT_THAT(Named("Gate"), IsEmpty());
}

TEST_F(TriggerTest, APathMovesWithItsObject) {
    SetMap({".......", ".......", "......."});
    TriggerData* path = PlaceTrigger("path", BlockCenter(0, 1));
    path->hasTriggerPath = true;
    path->pathBlockCount = 1;
    StartWithLeader(BlockCenter(5, 1));
    EXPECT_THAT(NotesAfter(1), IsEmpty());

    // Now 3 blocks from the leader, still beyond the reach of 1. The next move leaves one block
    // between them, so the reach has to be measured from where the object is now.
    path->node()->SetPosition(BlockCenter(2, 1));
    EXPECT_THAT(NotesAfter(1), IsEmpty());
    path->node()->SetPosition(BlockCenter(4, 1));
    EXPECT_THAT(NotesAfter(0.5f), ElementsAre("path"));
}

TEST_F(TriggerTest, KillingTheNormalMonstersDisarmsTriggersThatDoNotSurviveIt) {
    for (TriggerData* trigger : {PlaceTrigger("disarmed"), PlaceTrigger("kept"), PlaceTrigger("replay only")}) {
        trigger->hasStartDelay = true;
        trigger->startDelay = 1;
        // Each silent trigger has one reason to be so: "disarmed" does not outlive the kill, and
        // "replay only" lacks unclearedStage in a stage that has not been cleared.
        trigger->aliveWhenKillNormalMonsters = trigger->message != "disarmed";
        trigger->unclearedStage = trigger->message == "kept";
        trigger->clearedStage = trigger->message == "replay only";
    }
    Start();
    model->KillNormalMonsters(kWorld);
    EXPECT_THAT(NotesAfter(2), ElementsAre("kept"));
}

TEST_F(TriggerTest, APortalTakesTheTeamOnceItIsOpenAndSafeButNotStraightBack) {
    const Vec3 here{-7, 0, 0};
    const Vec3 there{7, 0, 0};
    PortalData* out = PlacePortal(here, Marker(there));
    PortalData* back = PlacePortal(there, Marker(here));
    out->coolingPortals = {back};
    back->coolingPortals = {out};
    StartWithLeader(here);
    Unit* minion = Spawn(UnitKit("Minion").Dummy(), kPlayers, {-7, 0, -8});
    // The enemy stands 2 away, inside enemyDetectRadius 3, and so holds the portal shut for travel
    // even after it has opened.
    Unit* enemy = Spawn(UnitKit("Enemy").Dummy(), kMonsters, here + Vec3(0, 0, 2));
    EXPECT_FALSE(out->onRoot->IsActive());
    RunFor(2);
    EXPECT_TRUE(out->onRoot->IsActive());
    EXPECT_LT(Pos(leader).x, 0);

    Kill(enemy);
    RunFor(3);
    EXPECT_NEAR(Distance(Pos(leader), there), 0, 0.1f);
    // The minion waited 8 away, far outside entryRadius, and still comes along with the leader.
    EXPECT_LT(Distance(Pos(minion), there), 1.5f);

    // Standing on the portal he arrived at does not send the leader back. He has to step outside
    // its radius of 1 and enter again.
    Teleport(leader, there + Vec3(0, 0, 4));
    RunFor(0.2f);
    Teleport(leader, there);
    RunFor(0.2f);
    EXPECT_LT(Pos(leader).x, 0);
}

TEST_F(TriggerTest, APortalWithoutADestinationIsPassedOver) {
    PlacePortal(kZero3, Marker({7, 0, 0}));
    PlacePortal(kZero3, nullptr);
    PlacePortal(kZero3, Marker({7, 0, 0}))->destination = nullptr;
    // Moves the working portal between the two without a destination, so that one is passed over
    // before it and one follows it.
    portalRoot->Child(0)->SetSiblingIndex(1);
    StartWithLeader(kZero3);
    RunFor(1.5f);
    EXPECT_NEAR(Pos(leader).x, 7, 0.1f);
}

TEST_F(TriggerTest, AToggleSwitchPullsItsTwoTriggersAndCoolsDown) {
    const UnitKit lever = Lever();
    lever.data().switchData = {.hasOnOff = true, .onOffCool = 1, .unlocked = true};
    FieldMob* placed = PlaceMob(lever, {1.5f, 0, 0});
    TriggerData* on = PlaceTrigger("on");
    on->switchOn = placed;
    on->fieldMob = PlaceMob(UnitKit("Guard").Dummy(), {10, 0, 10});
    PlaceTrigger("off")->switchOff = placed;
    StartWithLeader(kZero3);
    // The guard has to be dead before the first press, or its return could not be seen.
    Kill(Named("Guard").at(0));

    EXPECT_THAT(Press(), ElementsAre("on"));
    EXPECT_EQ(Named("Guard").size(), 1u) << "The switch brings its group back";
    // About 0.2 seconds after the first pull, well within onOffCool 1, so the press has no effect.
    EXPECT_THAT(Press(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(Press(), ElementsAre("off"));
}

TEST_F(TriggerTest, ASwitchInACampIsLockedUntilTheCampAdvancesAndThenUsedUp) {
    const UnitKit lever = Lever();
    lever.viewData().switchViewData.hasDeactivatedMessage = true;
    lever.viewData().switchViewData.deactivatedMessage = "locked";
    lever.viewData().switchViewData.deactivatedMessageTime = 1;
    FieldMob* placed = PlaceMob(lever, {1.5f, 0, 0});
    PlaceTrigger("pulled")->switchOn = placed;
    StartWithLeader(kZero3);

    EXPECT_THAT(Press(), ElementsAre("locked"));
    // The message has been shown for less than its 1 second, so it is not repeated.
    EXPECT_THAT(Press(), IsEmpty());
    Named("Lever").at(0)->GetMonsterGroup()->GroupAd(true);
    RunSteps();
    EXPECT_THAT(Press(), ElementsAre("pulled"));
    // Without hasOnOff the lever works once and then disappears.
    EXPECT_THAT(Named("Lever"), IsEmpty());
}

}  // namespace

}  // namespace Ostrevan::Ingame::Model
