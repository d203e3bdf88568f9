// The camera of defence battles, which the player pans over the map.
#include "battle/setup/records/defense_wave_data.h"
#include "battle/setup/records/map_setting.h"
#include "battle/view/camera/cam_mngr.h"
#include "battle/view/hud/defense_hud.h"
#include "battle/view/view_handler_impl.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "mapeditor/camera/use_map_cam.h"

namespace Ostrevan::Ingame::View {

using namespace Setting;

namespace {

constexpr float kCamPanSpeed = 10;
constexpr float kCamMarginInBlocks = 2;
constexpr float kCamLookAhead = 4.5f;  // metres, on a 16:9 screen
constexpr float kWideAspect = 16.0f / 9;
constexpr float kCamSideShare = 0.6f;  // of the look ahead, towards the side that the waves come from

// The narrower the screen, the more of its top the counters take, and the further the camera looks ahead.
float CamLookAhead() {
    const Camera* cam = Camera::main();
    const float aspect = cam && cam->pixelHeight() > 0 ? cam->aspect() : kWideAspect;
    return kCamLookAhead * std::clamp(kWideAspect / aspect, 0.75f, 1.15f);
}

// Where the waves come from on the whole, flat on the ground, as seen from the castle: every place that a wave note
// names counts once. None where the stage names none.
std::optional<Vec3> WavesWay(const Node* stage, const Vec3& castle) {
    Vec3 sum(0);
    int count = 0;
    for (const Setting::DefenseWaveData* waves : World::Current().FindComponents<Setting::DefenseWaveData>()) {
        if (stage && !waves->node()->IsUnder(stage)) continue;
        for (const Handle<Node>& place : waves->spawnPosTrs) {
            if (!place) continue;
            sum += FlatXZ(place->Position() - castle);
            ++count;
        }
    }
    if (count == 0 || Length(sum) < 1e-3f) return std::nullopt;
    return Normalized(sum);
}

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
    // The castle stands below the middle of the screen: the waves come at it from beyond, and would otherwise fight
    // under the counters along the top. It stands aside from the way that they come too, as they come in over a top
    // corner, under the clock, where the hero and the army meet them.
    if (_camMngr && _camMngr->camRoot()) {
        const Node* root = _camMngr->camRoot();
        const float ahead = CamLookAhead();
        const Vec3 castle = lookAt;
        lookAt += Normalized(FlatXZ(root->Forward())) * ahead;
        const Node* stage = mapSetting ? mapSetting->node()->Root() : nullptr;
        if (const std::optional<Vec3> way = WavesWay(stage, castle)) {
            const Vec3 right = Normalized(FlatXZ(root->Right()));
            lookAt += right * (Dot(*way, right) * ahead * kCamSideShare);
        }
    }
    _camLookAt->SetPosition(lookAt);
    SetCameraDefaultTarget(_camLookAt);
    // On a narrow screen the castle's defences to the sides would stand under the spells and the buttons.
    if (_camMngr) _camMngr->KeepViewWidth();
    if (IDefenseInputMngr* input = GetDefenseInputMngr()) input->SetTouchPadMap(_useMapCam.get(), mapSetting);
}

void ViewHandlerImpl::MoveCam(Vec3 moveDir) {
    if (_camLookAt)
        _camLookAt->SetPosition(_camLookAt->Position() +
                                Normalized(FlatXZ(moveDir)) * kCamPanSpeed * Time::DeltaTime());
}

}  // namespace Ostrevan::Ingame::View
