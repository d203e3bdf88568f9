/*
 * Runs small battles in which the ground changes or limits what units do: blocks that fall away,
 * tiles that rise and sink, buildings that close a block, and also sight, patrols, taps and map
 * events. A test lays out a map where its shape matters and calls Start before it spawns units or
 * sets a change going. Then it runs the clock in short spans, so its times add up from the call
 * that began the change. What is open is read back from the model by position, and raised pieces
 * are counted by name in the world.
 */
#include "battle/map/field_test.h"
#include "battle/model/processors/move_to_input_mngr.h"
#include "battle/model/tilemap/tile_path.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/trap.h"
#include "battle/setup/records/tile_up_down_data.h"
#include "battle/setup/records/trigger_data.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::Model {
namespace {

using namespace Testing;
using Setting::TileUpDownData;

class ChangingMapTest : public FieldTest {
protected:
    bool IsOpen(const Vec3& pos) { return model->GetTileOnOff(kWorld, false, pos); }

    // One sign a block of the first row: open ground or not.
    std::string Row() {
        // An 'o' here is any block that is closed at its center, whether it fell away or was built
        // on, while in SetMap the same sign lays a pit.
        std::string row;
        for (int column = 0; column < map->blockCount_x; ++column) row += IsOpen(BlockCenter(column, 0)) ? '.' : 'o';
        return row;
    }

    int CountShown(std::string_view name) {
        int count = 0;
        // A match adds 1 and a mismatch 0. The prefab from MakePrefab is not counted itself: three
        // raised tiles give exactly 3.
        for (const Probe* probe : world.FindComponents<Probe>()) count += probe->name == name;
        return count;
    }

    // A name tag on the prefab. The pieces that are set out on the map carry it too, which is how
    // CountShown tells rising ones from crumbling ones.
    struct Probe : Component {
        std::string name;
        OSV_FIELDS(name)
    };

    Node* MakePrefab(const std::string& name) {
        // MakeMason comes here twice, so registering the same component again must do no harm.
        RegisterComponents<Probe>();
        Node* prefab = Templates::Create(name);
        prefab->AddComponent<Probe>()->name = name;
        return prefab;
    }

    // Raises 3 x 1 tiles around its target position from 0.2 s to 1.2 s.
    UnitKit MakeMason() {
        UnitKit mason("Mason");
        Setting::TileUpDownParam& wall = mason.params().tileUpDownParams.emplace_back();
        wall.width = 3;
        wall.length = 1;
        wall.startPrefab = MakePrefab("Rising");
        wall.endPrefab = MakePrefab("Crumbling");
        wall.applyTime = 0.2f;
        wall.duration = 1;
        // The release starts before the tiles open: at 1.1 s the crumbling pieces are out while
        // the tiles are still closed, and at 1.5 s no piece is left.
        wall.releaseTime = 0.2f;
        wall.destroyTime = 0.4f;
        return mason;
    }

    void Raise(Unit* mason, const Vec3& pos) {
        // No target unit is passed on the next line, so the position has to be set on the caster
        // first.
        mason->SetNullTargetPos(pos);
        model->StartTileUpDown(kWorld, mason, nullptr, 0);
    }
};

TEST_F(ChangingMapTest, TheArenaFallsFromTheFarEndAndStandsAgainAfterAReset) {
    shared->mapBlockOffStartDelay = 1;
    shared->mapBlockOffTimeDiff = 1;
    SetMap({"B....."});
    Start();
    Unit* walker = Spawn(UnitKit("Walker"), kPlayers, BlockCenter(5, 0));
    UnitKit bird("Bird");
    bird.data().airUnit = true;
    Unit* flyer = Spawn(bird, kPlayers, BlockCenter(5, 0));

    model->PauseMapBlockOff(true);
    model->StartMapBlockOff(BlockCenter(2, 0));
    // Two seconds outlast the start delay of one, so the full row shows that the pause holds. They
    // still count toward the delay: once the pause ends, the first block is gone within three
    // steps.
    RunFor(2);
    EXPECT_EQ(Row(), "......");
    model->PauseMapBlockOff(false);
    RunStepsWithoutAi(3);
    EXPECT_EQ(Row(), ".....o");
    EXPECT_TRUE(IsDead(walker));
    EXPECT_FALSE(IsDead(flyer));
    RunFor(1);
    EXPECT_EQ(Row(), "....oo");
    // At one block a second, five seconds would be enough for all that is left. Columns 0, 1 and 2
    // are still there because they are the boss room, its ring and the start.
    RunFor(5);
    EXPECT_EQ(Row(), "...ooo") << "the start, the boss room and the ring around it stay";

    model->ResetHandler();
    EXPECT_EQ(Row(), "......");
}

TEST_F(ChangingMapTest, RisingTilesThrowOffWhoeverStandsThereAndSinkAgain) {
    shared->tileUpAirborneParam = {kArcCurve, 1, 0.5f, 1};
    Start();
    Unit* mason = Spawn(MakeMason(), kMonsters, {0, 0, -6});
    // A width of 3 around x = 0.5 closes the tiles centered on -0.5, 0.5 and 1.5. The victim
    // stands a little beyond the middle line of that row, at z = 0.6, and is thrown to that side.
    Unit* victim = Spawn(UnitKit("Walker"), kPlayers, {0.5f, 0, 0.6f});
    Raise(mason, {0.5f, 0, 0.5f});
    // The pieces appear with the call itself, 0.2 s before the tiles close, so the ground is still
    // open here.
    EXPECT_EQ(CountShown("Rising"), 3);
    EXPECT_TRUE(IsOpen({0.5f, 0, 0.5f}));

    RunFor(0.3f);
    EXPECT_FALSE(IsOpen({-0.5f, 0, 0.5f}) || IsOpen({1.5f, 0, 0.5f}));
    EXPECT_TRUE(victim->IsFlagOn(UnitFlag::State_Airborne));
    RunFor(0.8f);
    EXPECT_GT(Pos(victim).z, 1.4f);
    EXPECT_EQ(CountShown("Crumbling"), 3);
    EXPECT_FALSE(IsOpen({0.5f, 0, 0.5f}));
    RunFor(0.4f);
    EXPECT_TRUE(IsOpen({0.5f, 0, 0.5f}));
    EXPECT_EQ(CountShown("Rising") + CountShown("Crumbling"), 0);
}

TEST_F(ChangingMapTest, ABossIsNotThrownButWalksOutOfRisingTilesAtOnceLeavingItsSkill) {
    shared->tileUpAirborneParam = {kArcCurve, 1, 0.5f, 1};
    Start();
    UnitKit titan = MakeMason();
    // The tiles rise under the boss itself, so no target position is set as Raise would do.
    titan.params().tileUpDownParams[0].atCasterPos = true;
    titan.AddSkill(0, 0, {}, /*length=*/3).withoutTarget = true;
    Unit* boss = SpawnBoss(titan, {0.5f, 0, 0.5f});
    // The skill has to be running before the tiles rise. With a length of 3 it would not be over
    // by itself at 0.3 s, so it is the rise that breaks it off.
    ASSERT_TRUE(boss->GetSkillCtrl()->TryStartAvailableSkill());
    model->StartTileUpDown(kWorld, boss, nullptr, 0);

    RunFor(0.3f);
    EXPECT_FALSE(IsOpen({0.5f, 0, 0.5f}));
    EXPECT_FALSE(boss->IsFlagOn(UnitFlag::State_Airborne));
    EXPECT_FALSE(boss->GetSkillCtrl()->IsOnSkill());
    RunFor(0.6f);
    EXPECT_TRUE(IsOpen(Pos(boss))) << "out before the tiles sink";
}

TEST_F(ChangingMapTest, AShortRiseHandsTheTilesThatItSharesBackToALongerOne) {
    Start();
    const UnitKit patient = MakeMason();
    patient.params().tileUpDownParams[0].duration = 5;
    // The patient mason holds the tiles at x = -0.5, 0.5 and 1.5, the second one those at 0.5, 1.5
    // and 2.5. Two are shared, which makes four pieces and not six.
    Raise(Spawn(patient, kMonsters, {0, 0, -6}), {0.5f, 0, 0.5f});
    Raise(Spawn(MakeMason(), kMonsters, {3, 0, -6}), {1.5f, 0, 0.5f});
    EXPECT_EQ(CountShown("Rising"), 4);
    // At 1.1 s only the tile at 2.5 crumbles, as the short rise alone holds it. One second later
    // it is open, while the shared tile at 1.5 is still kept up by the longer rise.
    RunFor(1.1f);
    EXPECT_EQ(CountShown("Rising"), 3);
    EXPECT_EQ(CountShown("Crumbling"), 1);
    RunFor(1);
    EXPECT_FALSE(IsOpen({1.5f, 0, 0.5f}));
    EXPECT_TRUE(IsOpen({2.5f, 0, 0.5f}));
}

TEST_F(ChangingMapTest, ASequenceLoopsAndOneThatTakesNoTimeStillReturns) {
    Start();
    Node* gate = Marker(kZero3);
    // The gate goes off at 0 s and on at 0.5 s, then the loop waits 1 s: off again at 1.5 s, on at
    // 2 s.
    TileUpDownData blink{.events = std::vector<TileUpDownData::UpDownEvent>(2), .hasLoop = true, .loopStartDelay = 1};
    blink.events[0].offObjs = {gate};
    blink.events[1].onObjs = {gate};
    blink.events[1].time = 0.5f;
    model->StartTileUpDown(kWorld, &blink);
    std::string seen;
    // The samples fall at 0.2, 0.7, 1.2, 1.7 and 2.2 s, away from the moments of switching, and
    // read 0, 1, 1, 0, 1.
    for (RunFor(0.2f); seen.size() < 5; RunFor(0.5f)) seen += gate->IsActive() ? '1' : '0';
    EXPECT_EQ(seen, "01101");

    Node* lamp = Marker(kZero3);
    TileUpDownData instant{.events = std::vector<TileUpDownData::UpDownEvent>(1), .hasLoop = true};
    instant.events[0].offObjs = {lamp};
    model->StartTileUpDown(kWorld, &instant);
    // A loop with no time in it could go round forever inside one call. It has to return and go on
    // in the next step, which puts out the lamp that is lit by hand here.
    lamp->SetActive(true);
    RunStepsWithoutAi(1);
    EXPECT_FALSE(lamp->IsActive());
}

TEST_F(ChangingMapTest, ABuildingClosesItsBlockAndCutsOffATouchAreaUntilItIsGone) {
    SetMap({"....."});
    Start();
    TilePath* path = model->MakeTilePath();
    // The area is set only once. Its later answers change with the building, without another Set.
    path->Set(kWorld, 0, 0, 3);
    EXPECT_TRUE(path->IsOnOff(false, 7, 0));
    EXPECT_FALSE(path->IsOnOff(false, 8, 0)) << "outside the diamond";

    Unit* building = Spawn(UnitKit("Tower").Dummy(), kPlayers, BlockCenter(2, 0));
    model->MakeTrap(building, true);
    RunStepsWithoutAi(1);
    EXPECT_EQ(Row(), "..o..");
    EXPECT_FALSE(path->IsOnOff(false, 7, 0));

    building->GetTrap()->Destroy();
    RunStepsWithoutAi(1);
    EXPECT_EQ(Row(), ".....");
    EXPECT_TRUE(path->IsOnOff(false, 7, 0));
}

// What is seen is seen through the air: over a pit, never through a wall.
TEST_F(ChangingMapTest, SightCrossesPitsButNotWalls) {
    SetMap({"..o..", "..#.."});
    Start();
    const auto sees = [&](int row) {
        return model->HasLineOfSight(kWorld, BlockCenter(0, row), BlockCenter(4, row), 0.1f, nullptr, nullptr, false,
                                     false);
    };
    EXPECT_TRUE(sees(0));
    EXPECT_FALSE(sees(1));
}

TEST_F(ChangingMapTest, APatrolTurnsAtItsWaypointsAndWalksHomeAfterARestart) {
    Start();
    Unit* guard = Spawn(UnitKit("Guard"), kMonsters, kZero3);
    guard->SetKnowEnemies(false);
    // Taken before the patrol starts, because walking turns the guard and the last check needs its
    // first facing.
    const Vec3 firstFacing = guard->GetPhy()->GetRootForwardXZNorm();
    model->AttachRoaming(guard, {Marker(kZero3), Marker({3, 0, 0}), Marker({3, 0, 3})}, {{0, 0}, {1, 90}}, false);
    const auto reaches = [&](float x, float z) {
        return RunUntil([&] { return Distance(Pos(guard), Vec3(x, 0, z)) < 0.01f; });
    };

    ASSERT_TRUE(reaches(3, 0));
    RunSteps(30);
    EXPECT_THAT(Pos(guard), IsNear(3, 0, 0.01));
    // The guard arrives facing +x. A turn of 90 degrees to the right leads to -z, hence a z close
    // to -1.
    EXPECT_LT(guard->GetPhy()->GetRootForwardXZNorm().z, -0.9f);
    ASSERT_TRUE(reaches(3, 3));

    guard->SetKnowEnemies(true);
    RunStepsWithoutAi(1);
    EXPECT_FALSE(guard->GetRoaming()->IsOnRoaming());
    // Knowing enemies has ended the patrol. The restart leads back to the first waypoint and makes
    // the guard forget them.
    guard->GetRoaming()->ResvStart(1);
    EXPECT_TRUE(reaches(0, 0));
    EXPECT_FALSE(guard->DoesKnowEnemies());
    // Home again, it turns to face as it first stood before it walks on.
    EXPECT_TRUE(RunUntil([&] {
        return Distance(guard->GetPhy()->GetRootForwardXZNorm(), firstFacing) < 0.01f &&
               Distance(Pos(guard), kZero3) < 0.01f;
    }));
}

TEST_F(ChangingMapTest, ATappedBuildingIsDemolishedButNeverTheCastle) {
    SetMap({"....."});
    Start();
    Unit* castle = SpawnLeader(UnitKit("Castle").Dummy(), BlockCenter(0, 0));
    Unit* tower = Spawn(UnitKit("Tower").Dummy(), kPlayers, BlockCenter(2, 0));
    model->MakeTrap(castle, true);
    model->MakeTrap(tower, true);

    MoveToInputMngr input;
    // No step runs between the taps and the checks, so the tower must be dead and its block open
    // as soon as the call returns.
    EXPECT_FALSE(input.SelectBldg(castle, true));
    EXPECT_TRUE(input.SelectBldg(tower, true));
    EXPECT_TRUE(IsDead(tower));
    EXPECT_EQ(Row(), "o....");
}

TEST_F(ChangingMapTest, MapEventsRevealTheBossAndEndTheBattle) {
    using EventType = Setting::TriggerData::EventType;
    Start();
    Unit* boss = SpawnBoss(UnitKit("Boss"), kZero3);
    boss->SetSummoningUndetected(true);
    std::vector<Setting::TriggerData::EventData> events(2);
    events[0].type = EventType::BossGaugeOn;
    events[1].type = EventType::ShowWinResult;
    model->HandleMapEvents(kWorld, events);
    EXPECT_FALSE(boss->IsFlagOn(UnitFlag::State_SummoningUndetected));
    // An ASSERT, because the next line reads the first result.
    ASSERT_TRUE(RunUntil([&] { return !ui.results.empty(); }));
    EXPECT_TRUE(ui.results[0].win);
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
