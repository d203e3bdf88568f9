/*
 * Builds the world that the stage-loading tests run in. The constructor fills a root scene
 * template with the managers and a camera, loads it, then sets up a PrefabStore whose names and
 * paths match the templates made here. AddStage describes one stage twice under the same name, as
 * an entry in a list and as a template, and LoadStore then has the loader read the store. After a
 * test asks the SceneMngr for a stage, AwaitBattle runs frames until its model is ready.
 */
#include "battle/setup/stage_fixture.h"

#include "battle/setup/builder/components.h"
#include "battle/setup/records/components.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/components.h"
#include "engine/anim/components.h"
#include "engine/render/camera.h"
#include "engine/render/components.h"

namespace Ostrevan::Testing {

using namespace Ingame::Setting;

namespace {

constexpr int kLeaderId = 901;
constexpr int kBlocks = 8;
constexpr uint8_t kGroundBlock = 1;

// The new node is only a marker that carries the kit's name and position; the unit itself is
// referred to through unitPrefab. The mob comes back so that the caller can change it or hang
// another under its node.
FieldMob* PlaceMob(const UnitKit& kit, Node* parent, const Vec3& pos) {
    auto* mob = Node::Create(kit.node()->Name(), parent)->AddComponent<FieldMob>();
    mob->node()->SetPosition(pos);
    mob->unitPrefab.prefabs = {kit.node()};
    mob->inField = true;
    return mob;
}

}  // namespace

StageLoadTest::StageLoadTest() {
    RegisterAnimComponents();
    RegisterRenderComponents();
    RegisterRecordComponents();
    Ingame::View::RegisterViewComponents();
    Ingame::Control::RegisterBuilderComponents();

    Node* root = Templates::Create("root", "scenes/root");
    Node::Create("Shared", root)->AddComponent<SharedSystemData>();
    Node::Create("Scenes", root)->AddComponent<SceneMngr>();
    Node* rig = Node::Create("Rig", root);
    rig->AddComponent<Ingame::View::CamMngr>();
    Node* camera = Node::Create("Camera", rig);
    camera->SetLocalPosition({0, 30, -40});
    camera->AddComponent<Camera>()->isMain = true;
    Scenes::LoadNow("root");

    // Asked for only after LoadNow, because the SceneMngr sits in the root template and not in a
    // node of its own.
    scenes = SceneMngr::instance();
    scenes->SetLoadingUI(this);
    store = Node::Create("Store")->AddComponent<PrefabStore>();
    // The leader is found in two steps, 901 to "leader" and then to the unit path plus "leader",
    // so this name and the kit's path below must agree.
    store->_unitFileNames = {{kLeaderId, "leader"}};
    UnitKit("Leader", store->_unitPrefabPath + "leader").Dummy();
}

// With id 3 the list gains {3, "stage3"} and the template lies at the scene path plus "stage3".
// The returned maker belongs to the template, so changes to it must come before the stage is
// loaded.
StageLoadTest::IngameMaker* StageLoadTest::AddStage(std::vector<PrefabStore::SceneFileName>& list, int id) {
    const std::string name = fmt::format("stage{}", id);
    list.push_back({id, name});
    Node* stage = Templates::Create(name, store->_scenePrefabPath + name);
    stage->AddComponent<SceneData>();
    auto* maker = Node::Create("Maker", stage)->AddComponent<IngameMaker>();

    MapSetting* map = maker->_mapSetting = Node::Create("Map", stage)->AddComponent<MapSetting>();
    map->tileCountPerBlock_x = map->tileCountPerBlock_z = 2;
    map->blockCount_x = map->blockCount_z = kBlocks;
    // Eight arrays of eight ground bytes, in step with the block counts above; at two tiles a
    // block, the field is 16 by 16 tiles.
    map->_blockByteArrs.assign(kBlocks, {.bytes = std::vector(kBlocks, kGroundBlock)});
    map->mapBlockMaker = map->node()->AddComponent<MapBlockMaker>();
    map->mapBlockMaker->ground_Normal = Templates::Create("Ground");

    auto* data = Node::Create("Layout", stage)->AddComponent<MapData>();
    maker->_mapData = {data};
    maker->_deck.leaderId = kLeaderId;
    maker->_deck.cardIds.clear();
    data->leaderStartPos = Node::Create("Start", data->node());
    data->leaderStartPos->SetLocalPosition({0, 0, -6});
    data->playerMapObjectRoot = Node::Create("Guards", data->node());
    PlaceMob(guard, data->playerMapObjectRoot, {-1, 0, -2});
    PlaceMob(guard, data->playerMapObjectRoot, {1.5f, 0, -2});

    data->monsterRoot = Node::Create("Monsters", data->node());
    data->monsterRoot->SetLocalPosition({0, 0, 1});
    // The inner call runs first, so the second goblin hangs under the first: a mob nested in a
    // mob.
    PlaceMob(goblin, PlaceMob(goblin, data->monsterRoot, {0, 0, 2})->node(), {2, 0, 2});
    FieldMob* boss = PlaceMob(goblin, data->monsterRoot, {-3, 0, 3});
    boss->boss = true;
    // Undoes what PlaceMob set, so that the boss is left to the trigger below.
    boss->inField = false;

    data->triggerRoot = Node::Create("Triggers", data->node());
    auto* trigger = Node::Create("CallBoss", data->triggerRoot)->AddComponent<TriggerData>();
    trigger->fieldMob = boss;
    trigger->hasStartDelay = true;
    trigger->startDelay = 1;
    return maker;
}

void StageLoadTest::LoadStore() {
    RunToEnd(ResLoader::instance()->LoadingPrefabStore(store, nullptr, nullptr));
}

Ingame::Model::ModelHandlerImpl* StageLoadTest::AwaitBattle() {
    // The limit of 100 frames turns a battle that never starts into a null result instead of a
    // hang.
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        const Node* root = scenes->GetIngameRoot();
        // The root and its maker are looked up afresh each frame, and not while loading, so no
        // pointer is kept across a change of scene. A model alone is not enough, as the maker may
        // still be building.
        const auto* maker = root && !scenes->IsLoading() ? root->GetComponentInChildren<IngameMaker>() : nullptr;
        if (maker && maker->GetModel() && !maker->IsBuilding()) return maker->GetModel();
    }
    return nullptr;
}

}  // namespace Ostrevan::Testing
