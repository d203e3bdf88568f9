/*
 * Gives debug buttons something to call: shortcuts that finish the running battle, a sprint
 * launcher and a panel of cloud faults. The battle shortcuts look up the ModelHandler on each
 * press and keep no state. The fault switches live in DataMngrCloudTester, so the panel's label is
 * only a printout that has to be refreshed after each change.
 */
#include "battle/setup/builder/dev_tools.h"

#include "battle/model/common/model_handler.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "battle/ui/manager/outgame_shell.h"
#include "engine/base/enum_names.h"
#include "engine/ui/label.h"
#include "player/data_mngr_cloud_tester.h"

namespace Ostrevan::Ingame::Control {

using Model::ModelHandler;
using TestType = DataMngrCloudTester::TestType;

namespace {

constexpr int kGoldBoxCount = 3;
constexpr int kSprintStageType = 2;
// UpdateLabel walks this list, so it fixes the order of the lines, and a fault left out would
// never be shown as on.
constexpr TestType kCloudFaults[] = {TestType::LoginFail, TestType::SaveFail,           TestType::SaveIgnoreConflict,
                                     TestType::LoadFail,  TestType::LoadIgnoreConflict, TestType::ForceSaveFail};

void Toggle(TestCloudSaveLoad& panel, TestType fault) {
    DataMngrCloudTester::instance()->ToggleTest(fault);
    panel.UpdateLabel();
}

}  // namespace

void TestKillBoss::DoTest() {
    if (auto* model = ModelHandler::instance()) model->KillBoss();
}

void TestKillLeader::DoTest() {
    if (auto* model = ModelHandler::instance()) model->KillLeader();
}

void TestKillWyvel::DoTest() {
    if (auto* model = ModelHandler::instance()) model->KillWyvel();
}

void TestKillMinions::DoTest() {
    if (auto* model = ModelHandler::instance()) model->KillMinions();
}

void TestResultWin::DoTest() {
    auto* model = ModelHandler::instance();
    if (!model) return;
    // The boxes are indices 0 to 2, and their gold is collected before the result is shown.
    for (int box = 0; box < kGoldBoxCount; ++box) model->GetBoxGold(box, kZero3);
    model->KillBoss();
    model->ShowResult(true, nullptr);
}

void TestSprint::DoTest() {
    SceneMngr* scenes = SceneMngr::instance();
    if (!scenes) return;
    // The race may outlast this component, so the callback holds a Handle and does nothing once
    // the component is gone.
    scenes->LoadTestSprintScene(_stageId, kSprintStageType, nullptr, [self = Handle(this)](bool win) {
        if (self) self->OnIngameClosed(win);
    });
}

void TestSprint::OnIngameClosed(bool /*win*/) {
    // The outgame is shown before the event fires, so its listeners run with the outgame already
    // asked to appear.
    if (UI::IOutgameShell* shell = UI::IOutgameShell::instance.get()) shell->ShowOutgame(true);
    onIngameClosed.Invoke();
}

void TestCloudSaveLoad::ToggleSocialLoginFail() {
    Toggle(*this, TestType::LoginFail);
}
void TestCloudSaveLoad::ToggleCloudSaveFail() {
    Toggle(*this, TestType::SaveFail);
}
void TestCloudSaveLoad::ToggleCloudSaveIgnoreConflict() {
    Toggle(*this, TestType::SaveIgnoreConflict);
}
void TestCloudSaveLoad::ToggleCloudLoadFail() {
    Toggle(*this, TestType::LoadFail);
}
void TestCloudSaveLoad::ToggleCloudLoadIgnoreConflict() {
    Toggle(*this, TestType::LoadIgnoreConflict);
}
void TestCloudSaveLoad::ToggleCloudForceSaveFail() {
    Toggle(*this, TestType::ForceSaveFail);
}

void TestCloudSaveLoad::ClearTest() {
    DataMngrCloudTester::instance()->ClearTest();
    UpdateLabel();
}

void TestCloudSaveLoad::UpdateLabel() {
    if (!_label) return;
    std::string text;
    for (TestType fault : kCloudFaults) {
        if (DataMngrCloudTester::instance()->IsOnTest(fault)) text.append(EnumName(fault)).append("\r\n");
    }
    // Each active fault takes a line of its own, so LoginFail and SaveFail together give two
    // lines; with none active the text is "None".
    _label->SetText(text.empty() ? "None" : text);
}

}  // namespace Ostrevan::Ingame::Control
