// The camera of defence battles, which the player pans over the map.
#include "battle/setup/records/map_setting.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/defense_hud.h"
#include "battle/view/view_handler_impl.h"
#include "engine/scene/time.h"
#include "mapeditor/camera/use_map_cam.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

namespace {

constexpr float kCamPanSpeed = 10;
constexpr float kCamMarginInBlocks = 2;

}  // namespace

void ViewHandlerImpl::ResetUseMapCam(MapSetting* mapSetting, UseMapSettingData* settingData, Vec3 lookAt,
                                     bool hasUnitRange, float unitPosMin_x, float unitPosMax_x, float unitPosMin_z,
                                     float unitPosMax_z) {
    if (!_camLookAt) _camLookAt = Node::Create("CamLookAt", _ingameRootTr);
    if (!_useMapCam && mapSetting) {
        const auto setCamDistScale = [camMngr = _camMngr](float scale) {
            if (camMngr) camMngr->SetCamDistScale(scale);
        };
        _useMapCam = UseMap::UseMapCam::Make(
            mapSetting, settingData, hasUnitRange, unitPosMin_x, unitPosMax_x, unitPosMin_z, unitPosMax_z,
            kCamMarginInBlocks * mapSetting->GetBlockLen_x(), _camLookAt, setCamDistScale);
    }
    _camLookAt->SetPosition(lookAt);
    SetCameraDefaultTarget(_camLookAt);
    if (IDefenseInputMngr* input = GetDefenseInputMngr()) input->SetTouchPadMap(_useMapCam.get(), mapSetting);
}

void ViewHandlerImpl::MoveCam(Vec3 moveDir) {
    if (_camLookAt)
        _camLookAt->SetPosition(_camLookAt->Position() +
                                Normalized(FlatXZ(moveDir)) * kCamPanSpeed * Time::DeltaTime());
}

}  // namespace Ostrevan::Ingame::View
