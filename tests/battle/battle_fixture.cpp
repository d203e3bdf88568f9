/*
 * Puts together a battle for a test and drives it step by step. The constructor makes the
 * managers, the camera and an empty stage; `SetMap` lays the blocks, `Build` joins view, model and
 * teams, and `Start` resets the battle and sets its clock going. After that, units are summoned
 * through the model's own reservation queue, and time passes only when a test asks for steps. All
 * that belongs to the battle hangs under `root`, so `Close` can take it down by destroying that
 * one node.
 */
#include "battle/battle_fixture.h"

#include "battle/model/common/save_data.h"
#include "battle/model/model_mngrs.h"
#include "battle/setup/builder/player_battle_owner.h"
#include "battle/setup/records/components.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/components.h"
#include "battle/view/view_handler_impl.h"
#include "engine/anim/components.h"
#include "engine/render/camera.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

using namespace Ingame;
using namespace Ingame::Model;
using namespace Ingame::Setting;

namespace {

constexpr int kOpenFieldBlocks = 12;

void MakeCameraRig() {
    Node* rig = Node::Create("CameraRig");
    Camera* camera = Node::Create("Camera", rig)->AddComponent<Camera>();
    camera->isMain = true;
    camera->node()->SetLocalEuler({35, 0, 0});
    // Moves the camera back 60 along its own line of sight, so it looks at the rig's origin. The
    // rotation has to be set before, since `Forward` depends on it.
    camera->node()->SetLocalPosition(camera->node()->Forward() * -60.0f);
    rig->AddComponent<View::CamMngr>();
}

// A sign that isn't listed becomes plain ground. The initial and final values are the same, so the
// block has one type and one floor throughout.
void MakeBlock(MapSetting& map, int x, int z, char sign) {
    using BlockType = MapBlockSetting::BlockType;
    MapBlockSetting* block = Node::Create("Block", map.node())->AddComponent<MapBlockSetting>();
    block->_id_x = x;
    block->_id_z = z;
    block->_initType = block->_finalType = sign == '#'   ? BlockType::Wall
                                           : sign == 'o' ? BlockType::DeathFall
                                                         : BlockType::Ground;
    block->_bossRoom = sign == 'B';
    // The digit's distance from '0' is the floor: '3' gives 3. Other signs keep the default floor.
    if (sign >= '1' && sign <= '9') block->_initFloorInfo.floor = block->_finalFloorInfo.floor = sign - '0';
}

}  // namespace

BattleTest::BattleTest() {
    // The component types are registered before any node is given one.
    RegisterAnimComponents();
    RegisterRecordComponents();
    View::RegisterViewComponents();
    Node* managers = Node::Create("Managers");
    managers->AddComponent<SceneMngr>();
    shared = managers->AddComponent<SharedSystemData>();
    // Each key holds a time, a value and two slopes. Together they follow 4t(1 - t): 0 at the
    // start, 0.75 at a quarter, 1 at half time.
    shared->curves = {Curve{{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}}};
    // From 1 to 1, so the ratio stays 1 throughout.
    shared->marblePullSpeedRatio = Curve::Linear(0, 1, 1, 1);
    MakeCameraRig();

    root = Node::Create("Battle");
    map = Node::Create("Map", root)->AddComponent<MapSetting>();
    mapData = Node::Create("MapData", root)->AddComponent<MapData>();
    mapData->battleAreaRadius = 100;
    mapData->monsterRoot = Node::Create("Monsters", mapData->node());
    mapData->playerMapObjectRoot = Node::Create("Objects", mapData->node());
    mapData->triggerRoot = Node::Create("Triggers", mapData->node());
}

// The saved data and the tables outlive the test object, so they are emptied for the next test,
// once the battle that used them is gone.
BattleTest::~BattleTest() {
    Close();
    SaveData::instance()->Clear();
    ClearTables();
}

// Needs at least one row, and the first sets the width. A shorter row makes `at` throw. Blocks are
// added to those already there, so call it once for a battle.
void BattleTest::SetMap(const std::vector<std::string>& rows) {
    map->tileCountPerBlock_x = map->tileCountPerBlock_z = ToInt(kBlockLen);
    map->blockCount_x = static_cast<int>(rows.front().size());
    map->blockCount_z = static_cast<int>(rows.size());
    for (int x = 0; x < map->blockCount_x; ++x) {
        // Rows are written from the top but z counts from the bottom: of three rows, z = 0 reads
        // the last and z = 2 the first.
        for (int z = 0; z < map->blockCount_z; ++z) MakeBlock(*map, x, z, rows[map->blockCount_z - 1 - z].at(x));
    }
    // Reads the new blocks in before the floors are worked out from them.
    map->GetBlockArr(/*refresh=*/true);
    map->UpdateFloors();
}

Vec3 BattleTest::BlockCenter(int column, int row) const {
    // Turns the row around as `SetMap` does: of three rows, row 0 lies at z = 2.
    return {map->GetBlockCenter_x(column), 0, map->GetBlockCenter_z(map->blockCount_z - 1 - row)};
}

Node* BattleTest::Marker(const Vec3& pos, Node* parent) {
    Node* marker = Node::Create("Marker", parent ? parent : mapData->node());
    marker->SetPosition(pos);
    return marker;
}

void BattleTest::Build() {
    // No blocks means that `SetMap` wasn't called.
    if (map->blockCount_x == 0) SetMap(std::vector(kOpenFieldBlocks, std::string(kOpenFieldBlocks, '.')));
    view = std::make_shared<View::ViewHandlerImpl>(map, root);
    model = Node::Create("ModelHandler", root)->AddComponent<ModelHandlerImpl>();
    // `isOnSprint` is read only here, so set it before `Build`; `deck` and `portalRoot` are read
    // in `Start`.
    model->Init(view, map, nullptr, defenseSetting, tutorialData, isOnSprint);
    model->SetOwner(&PlayerBattleOwner());
    players = model->MakeTeam(kWorld, /*allianceId=*/0, kPlayers, TeamType::MyTeam, /*monster=*/false, "Players");
    monsters =
        model->MakeTeam(kWorld, /*allianceId=*/1, kMonsters, TeamType::MyMainEnemyTeam, /*monster=*/true, "Monsters");
    view->SetMyTeamPoolSet(players->GetPoolSet());
}

void BattleTest::Start() {
    if (!model) Build();
    // Handed over once more, for a test that set it after calling `Build`.
    model->RegisterDefenseSetting(kPlayers, defenseSetting);
    RunToEnd(model->InitMapMngrAsync(kWorld, {mapData}, portalRoot, tutorialData, deck, kPlayers, kMonsters,
                                     /*canMimic=*/true, nullptr));
    updater = Node::Create("IngameUpdater", root)->AddComponent<IngameUpdater>();
    updater->SetModelHandler(model);
    RunToEnd(updater->ResetUpdaterAsync(nullptr));
    model->OnCloseExplorer();
    model->StartClock();
    // A frame of no length takes the step that is due after a reset; from here on, frames and steps keep pace.
    world.RunFrame(0);
}

// May be called by a test and again by the destructor, which then finds a null `root`. The flush
// destroys the nodes at once, while the view still exists. Pointers such as `players` and `map`
// aren't cleared and mustn't be used afterwards.
void BattleTest::Close() {
    Destroy(std::exchange(root, nullptr));
    world.FlushDestroyed();
    model = nullptr;
    view.reset();
}

int BattleTest::Register(const UnitKit& kit, int teamId) {
    const UnitPrefab prefab{{kit.node()}};
    // One prefab goes in, so the first id is the one wanted.
    return model->RegisterUnitPrefabs(teamId, &prefab, {}, {}, /*initPoolSize=*/0)->GetIds().front();
}

Unit* BattleTest::Spawn(const UnitKit& kit, int teamId, const Vec3& pos, RoleType role) {
    return Spawn(kit, {.pos = pos, .forward = kForward, .teamId = teamId, .roleType = role});
}

Unit* BattleTest::Spawn(const UnitKit& kit, SummonArgs args) {
    args.modelId = Register(kit, args.teamId);
    model->ResvSummon(args);
    RunToEnd(model->GetMngrs().summonMngr.ApplySummonsAsync(nullptr));
    // Searched from the end, so that among units of the same model the later entry is found. Null
    // means that no such unit joined the team.
    for (Unit* unit : LastToFirst(model->GetTeam(args.teamId)->GetUnits())) {
        if (unit->GetModelId() == args.modelId) return unit;
    }
    return nullptr;
}

Unit* BattleTest::SpawnIdleLeader() {
    UnitKit leader = UnitKit("IdleLeader").Dummy();
    leader.data().avoidTargeter = leader.data().avoidDealer = leader.data().moveFreely = true;
    // The first sign of the first row is its place, so a map used with it needs ground there.
    return SpawnLeader(leader, BlockCenter(0, 0));
}

void BattleTest::RunStepsWithoutAi(int count) {
    for (int step = 0; step < count; ++step) {
        // Calls the model directly, past the updater; each step counts as the first of its own
        // frame.
        model->CountTimer(kStep, /*firstInFrame=*/true);
        model->UpdatePhy(kStep);
    }
}

void BattleTest::RunSteps(int count) {
    for (int step = 0; step < count; ++step) world.RunFrame(kStep);
}

bool BattleTest::RunUntil(const std::function<bool()>& done, float seconds) {
    // Rounded up, so a limit of two and a half steps allows three. `done` is asked before each
    // step and once more at the end, so it should change nothing itself; if it holds from the
    // start, no step is run.
    for (int left = CeilToInt(seconds / kStep); left > 0 && !done(); --left) RunSteps();
    return done();
}

std::vector<Unit*> BattleTest::Living(int teamId) const {
    // A copy, so the team's own list keeps its dead and empty entries.
    std::vector<Unit*> living = model->GetTeam(teamId)->GetUnits();
    std::erase_if(living, [](const Unit* unit) { return !unit || IsDead(unit); });
    return living;
}

}  // namespace Ostrevan::Testing
