// The developers' panels, which no battle of the game places: a sprint test race and the cloud fault switches.
#include <gtest/gtest.h>

#include "battle/setup/builder/dev_tools.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "engine/ui/label.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {
namespace {

using namespace Ingame;
using namespace Ingame::Control;

// A component, so that it can live on a node, and at the same time the shell that the scene
// manager reaches through the static instance. Only ShowOutgame leaves a trace.
struct Shell : Component, UI::IOutgameShell {
    void Init() override {}
    void ShowLoading(bool) override {}
    void ShowLoading(float, bool) override {}
    void ShowSetting(bool) override {}
    void ShowOutgame(bool onOff) override { shown = onOff; }
    void UpdateUser(bool) override {}
    void ShowTowerExit(int, Action, Action) override {}
    void ShowSprintExit(Action, Action) override {}
    void ShowSeasonEnd(Action) override {}
    void ShowNetworkFailRetry(Action, Action) override {}

    bool shown = false;
};

using DevTools = WorldTest;

// The race is closed directly, without waiting for a battle. Even a lost race has to show the
// outgame again and run the onIngameClosed listeners once.
TEST_F(DevTools, ASprintTestRaceBringsTheOutgameBackWhenItCloses) {
    auto* shell = Node::Create("Shell")->AddComponent<Shell>();
    UI::IOutgameShell::instance = shell;
    auto* scenes = Node::Create("Scenes")->AddComponent<SceneMngr>();
    auto* race = Node::Create("Race")->AddComponent<TestSprint>();
    race->_stageId = 3;
    int music = 0;
    race->onIngameClosed.Add(race, [&] { ++music; });

    race->DoTest();
    EXPECT_TRUE(scenes->IsOnSprint_TestPlay());
    EXPECT_EQ(scenes->GetStageId(), 3);
    scenes->OnIngameClosed(false, {});
    EXPECT_TRUE(shell->shown);
    EXPECT_EQ(music, 1);
    // The static pointer would otherwise outlive the node it points to and reach into the next
    // test.
    UI::IOutgameShell::instance = nullptr;
}

TEST_F(DevTools, TheCloudPanelListsTheFaultsThatAreOn) {
    auto* panel = Node::Create("Cloud")->AddComponent<TestCloudSaveLoad>();
    panel->_label = Node::Create("Label")->AddComponent<Label>();
    panel->UpdateLabel();
    EXPECT_EQ(panel->_label->text(), "None");
    panel->ToggleCloudLoadFail();
    panel->ToggleSocialLoginFail();
    panel->ToggleCloudForceSaveFail();
    // The order is the panel's own: the login fault was switched on second but is listed first.
    // Each name ends with a line break, the last one too, while "None" has none.
    EXPECT_EQ(panel->_label->text(), "LoginFail\r\nLoadFail\r\nForceSaveFail\r\n");
    // A second toggle switches off just that fault and leaves the others on.
    panel->ToggleSocialLoginFail();
    EXPECT_EQ(panel->_label->text(), "LoadFail\r\nForceSaveFail\r\n");
    panel->ClearTest();
    EXPECT_EQ(panel->_label->text(), "None");
}

}  // namespace
}  // namespace Ostrevan::Testing
