#include <gmock/gmock.h>

#include "app/components.h"
#include "app/game.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "engine/scene/templates.h"
#include "player/data_mngr.h"
#include "support/log_capture.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

namespace {

using namespace Ingame::Setting;
using Ingame::Control::IngameMaker;

// A game whose root scene knows one empty field, as test stage 3 and as tower floor 4.
struct SmallGame {
    SmallGame() {
        RegisterAllComponents();
        Node* root = Templates::Create("root", "scenes/root");
        Node::Create("Shared", root)->AddComponent<SharedSystemData>();
        Node::Create("Scenes", root)->AddComponent<SceneMngr>();
        Node* data = Node::Create("Data", root);
        auto* store = data->AddComponent<PrefabStore>();
        store->_testSceneFileNames = {{3, "field"}};
        store->_towerSceneFileNames = {{4, "field"}};
        data->AddComponent<DataMngr>(store);

        Node* stage = Templates::Create("Field", store->_scenePrefabPath + "field");
        stage->AddComponent<SceneData>();
        auto* maker = Node::Create("Maker", stage)->AddComponent<IngameMaker>();
        maker->_mapData = {Node::Create("Layout", stage)->AddComponent<MapData>()};
        maker->_mapSetting = Node::Create("Map", stage)->AddComponent<MapSetting>();
        maker->_mapSetting->blockCount_x = maker->_mapSetting->blockCount_z = 2;
        maker->_mapSetting->_blockByteArrs.assign(2, {.bytes = {1, 1}});
    }
    ~SmallGame() { ClearTables(); }

    std::string Start(std::string stage) { return game.Start({.stage = std::move(stage)}).value_or(""); }

    LogCapture log;
    Game game;
};

TEST(StageOption, OpensTheBattleItNames) {
    for (const char* stage : {"test:3", "tower:4"}) {
        SmallGame small;
        ASSERT_EQ(small.Start(stage), "");
        for (int frame = 0; frame < 30; ++frame) small.game.world().RunFrame(1.0f / 60);
        const auto* maker = small.game.world().FindComponent<IngameMaker>();
        EXPECT_TRUE(maker && maker->GetModel() && !maker->IsBuilding()) << stage;
        EXPECT_EQ(SceneMngr::instance()->IsOnTower(), stage == std::string("tower:4"));
    }
}

TEST(StageOption, SaysWhatIsWrongWithAnyOther) {
    const std::pair<const char*, const char*> cases[] = {
        {"stage:3", "There is no stage 'stage:3'."},
        {"test:536870915", "There is no stage"},
        {"castle:1", "write KIND:ID"},
        {"test", "write KIND:ID"},
        {"test:-1", "write KIND:ID"},
        {"test:3:1", "write KIND:ID"},
    };
    for (const auto& [stage, message] : cases) EXPECT_THAT(SmallGame().Start(stage), testing::HasSubstr(message));
}

}  // namespace

}  // namespace Ostrevan::Testing
