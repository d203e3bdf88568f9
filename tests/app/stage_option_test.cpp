/*
 * Checks that a stage written as KIND:ID opens its battle, and that other text is refused with a
 * message. Two tests build a tiny game from templates and components, start it and read the result
 * from its world or from the returned text. The last test runs a game server behind a proxy that
 * delays one answer, and drives a whole game through that proxy with script lines. Each test ends
 * in ClearTables, called directly or by the small game's destructor.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "app/components.h"
#include "app/game.h"
#include "battle/setup/builder/ingame_maker.h"
#include "battle/setup/loader/prefab_store.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "engine/scene/templates.h"
#include "player/data_mngr.h"
#include "server/game_server.h"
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
        // Both ids lead to the name "field", which must match the end of the template's name
        // below: test:3 and tower:4 open the same scene.
        store->_testSceneFileNames = {{3, "field"}};
        store->_towerSceneFileNames = {{4, "field"}};
        data->AddComponent<DataMngr>(store);

        Node* stage = Templates::Create("Field", store->_scenePrefabPath + "field");
        stage->AddComponent<SceneData>();
        auto* maker = Node::Create("Maker", stage)->AddComponent<IngameMaker>();
        maker->_mapData = {Node::Create("Layout", stage)->AddComponent<MapData>()};
        maker->_mapSetting = Node::Create("Map", stage)->AddComponent<MapSetting>();
        // The counts and the byte rows belong together: 2 by 2 blocks need two rows of two bytes.
        maker->_mapSetting->blockCount_x = maker->_mapSetting->blockCount_z = 2;
        maker->_mapSetting->_blockByteArrs.assign(2, {.bytes = {1, 1}});
    }
    ~SmallGame() { ClearTables(); }

    // An empty string means that the stage started, otherwise it is the message of the refusal.
    std::string Start(std::string stage) { return game.Start({.stage = std::move(stage)}).value_or(""); }

    LogCapture log;
    Game game;
};

TEST(StageOption, OpensTheBattleItNames) {
    for (const char* stage : {"test:3", "tower:4"}) {
        SmallGame small;
        ASSERT_EQ(small.Start(stage), "");
        // Thirty frames of 1/60 s give the maker half a second of game time to finish building.
        for (int frame = 0; frame < 30; ++frame) small.game.world().RunFrame(1.0f / 60);
        const auto* maker = small.game.world().FindComponent<IngameMaker>();
        EXPECT_TRUE(maker && maker->GetModel() && !maker->IsBuilding()) << stage;
        // Both stages share one scene, so this is what tells the tower's battle from the test's.
        EXPECT_EQ(SceneMngr::instance()->IsOnTower(), stage == std::string("tower:4"));
    }
}

TEST(StageOption, SaysWhatIsWrongWithAnyOther) {
    // Two refusals are told apart: text of a known kind whose id has no stage gets "There is no
    // stage", while an unknown kind, a missing or negative id or a second colon gets the hint on
    // how to write it.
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

// Stands before a game server and holds back its answer on the tower's season, as a machine too busy to answer at once
// would.
class SlowDoor {
public:
    SlowDoor(const std::string& server, std::chrono::milliseconds delay) {
        // The lambda copies the address and the delay, because it runs long after the
        // constructor's parameters are gone.
        _http.Post(".*", [server, delay](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/infiniteTower/get") std::this_thread::sleep_for(delay);
            const httplib::Result answer =
                httplib::Client(server).Post(request.path, request.body, request.get_header_value("Content-Type"));
            // Without an answer from the real server there is no status to pass on, so the game
            // gets a 502.
            if (!answer) return void(response.status = 502);
            response.status = answer->status;
            response.set_content(answer->body, answer->get_header_value("Content-Type"));
        });
        // Binding comes before the thread starts, so the chosen port is already in the address
        // when the constructor returns.
        address = fmt::format("http://127.0.0.1:{}", _http.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _http.listen_after_bind(); });
    }
    // Stopping makes the listening call return, so the join can end; a thread destroyed unjoined
    // would terminate the program.
    ~SlowDoor() {
        _http.stop();
        _listener.join();
    }

    std::string address;

private:
    httplib::Server _http;
    std::thread _listener;
};

// However long the server takes to answer, the floor opened by itself is a floor of the season, and its win is taken.
TEST(StageOption, ATowerFloorWaitsForTheSeasonHoweverLongTheServerTakes) {
    TempFolder serverFolder;
    Server::GameServer server(Server::ServerSettings::Load(serverFolder.path()), Server::ServerRules::FromContent());
    ASSERT_EQ(server.Start({.dataFolder = serverFolder.path()}), std::nullopt);
    SlowDoor door(server.Address(), std::chrono::seconds(2));

    std::ostringstream output;
    // Only the game server is reached through the door; the other three addresses go straight to
    // the same server.
    std::vector<std::string> settings = {"gameServer=" + door.address};
    for (const char* key : {"timeServer", "publisherServer", "contentServer"})
        settings.push_back(fmt::format("{}={}", key, server.Address()));
    {
        // The inner block destroys the driver, and its game with it, before the tables are cleared
        // and while the door and the server still run.
        Driving::Driver driver({.game = {.stage = "tower:1", .settings = settings}}, output);
        for (const char* line :
             {"fight", "wait-for TowerResult/Result/Ending/Buttons/Next 30", "expect-no SeasonEnd/Window"})
            EXPECT_NO_THROW(driver.RunLine(line)) << line;
        EXPECT_NO_THROW(driver.Finish());
    }
    ClearTables();
}

}  // namespace

}  // namespace Ostrevan::Testing
