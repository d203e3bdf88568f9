/*
 * Starts the map editor's handler on this component's node and passes the engine's per-frame,
 * pause and destroy calls on to it. SetDataAsync has to run first: until it has added the handler,
 * the forwarding methods do nothing. The screen is switched only after the handler's own start-up
 * has finished.
 */
#include "mapeditor/handler/use_map_setting_updater.h"

#include "battle/ui/manager/ui_mngr.h"
#include "core/coroutine_timer.h"
#include "engine/scene/node.h"
#include "mapeditor/camera/use_map_cam.h"
#include "mapeditor/handler/use_map_setting_handler_impl.h"
#include "mapeditor/panel/map_setting_mode.h"

namespace Ostrevan::Ingame::UseMap {

using UI::UIMngr;

namespace {

MapSettingMode* GetPanel(const UIMngr& ui) {
    return ui.mapSetting ? ui.mapSetting->GetComponent<MapSettingMode>() : nullptr;
}

}  // namespace

Task UseMapSettingUpdater::SetDataAsync(int mapTier, Setting::MapSetting* mapSetting,
                                        Setting::UseMapSettingData* useMapSettingData,
                                        Setting::DefenseSetting* defenseSetting, Setting::StageMapIO* stageMapIO,
                                        Handle<Node> ingameMakerObj, PlayButtonHandler playButtonHandler,
                                        CoroutineTimer* timer) {
    // The plain pointers passed in must stay valid through this wait and the start-up after it,
    // since they are used only afterwards.
    co_await NextFrame();
    if (timer) {
        timer->Stop();
        timer->Start();
    }
    _handler = node()->AddComponent<UseMapSettingHandlerImpl>();
    co_await _handler->InitAsync(mapTier, mapSetting, useMapSettingData, defenseSetting, stageMapIO, node(),
                                 ingameMakerObj, std::move(playButtonHandler), timer);

    UIMngr* ui = UIMngr::instance();
    // Without an interface the handler is still set up and keeps receiving updates; only the panel
    // steps are skipped.
    if (!ui) co_return;
    GiveBottomUiRegion();
    ui->LoadOutgame(true, false);
    ui->MapSettingMode(true);
    if (MapSettingMode* panel = GetPanel(*ui)) panel->StartTutorial();
}

void UseMapSettingUpdater::DestroyAllUnits() {
    if (_handler) _handler->DestroyAllUnits();
}

// Needs both the handler and the interface, which may not exist yet when OnStart runs.
// SetDataAsync therefore calls it again once the handler is ready, and repeating it only hands the
// camera the region anew.
void UseMapSettingUpdater::GiveBottomUiRegion() {
    UIMngr* ui = UIMngr::instance();
    if (!_handler || !ui) return;
    if (UseMapCam* cam = _handler->GetCam()) cam->SetBottomUiRegion(ui->GetMapSettingBtnDragRegion());
}

void UseMapSettingUpdater::OnStart() {
    GiveBottomUiRegion();
}

void UseMapSettingUpdater::OnUpdate() {
    if (_handler) _handler->UpdateBoardView();
}

void UseMapSettingUpdater::OnLateUpdate() {
    if (_handler) _handler->HandleTouch3D();
}

// Either way: a drag must not outlive a pause.
void UseMapSettingUpdater::OnApplicationPause(bool /*paused*/) {
    if (_handler) _handler->OnNoMoveUiInput();
}

}  // namespace Ostrevan::Ingame::UseMap
