/*
 * Runs a countdown during which the player can pan, zoom and turn the battle's camera, and ends it
 * in a start or a withdrawal. StartExplorer stores the handlers, makes the camera control and
 * records the camera's pose; after that OnUpdate counts down and HandleTouch3D feeds touches to
 * the camera. OnClickStart, reached by the button or by the countdown, restores the pose before it
 * calls the start handler. Withdrawal goes through the pop-up and calls the exit handler instead.
 * _onExit lets only the first of the two take effect until the component is enabled again.
 */
#include "battle/ui/panels/ingame_scene_explorer.h"

#include "battle/ui/panels/ingame_setting.h"
#include "battle/ui/panels/ingame_setting_explore.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "mapeditor/camera/use_map_joystick.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UI {

using namespace Parts;

namespace {

// From this step of the tutorial on, the player knows how to drag the map.
constexpr int kTutorialWithoutHint = 2;

}  // namespace

IngameSceneExplorer::Pose IngameSceneExplorer::Pose::Of(Node* node) {
    return node ? Pose{node, node->Position(), node->Rotation()} : Pose{};
}

void IngameSceneExplorer::Pose::Restore() const {
    if (!node) return;
    node->SetPosition(position);
    node->SetRotation(rotation);
}

void IngameSceneExplorer::OnCreate() {
    AddClick(_startButton, this, [this] { OnClickStart(); });
    AddClick(_exitButton, this, [this] { OnClickExit(); });
    AddClick(_camRotate, this, [this] { RotateCam(); });
}

void IngameSceneExplorer::OnEnable() {
    const User* user = CurrentUser();
    SetActive(_ingameSettingExplore, false);
    SetActive(_finger, user && user->tutorial < kTutorialWithoutHint);
    _onExit = false;
}

void IngameSceneExplorer::OnApplicationPause(bool paused) {
    // The release may go unseen during a pause, so the touch is dropped here and the next one
    // begins at its own pixel.
    if (paused) TouchEnd();
}

void IngameSceneExplorer::Init(std::function<void(float)> /*pinchToZoomCallback*/, IngameSetting* ingameSettingSingle,
                               IngameSetting* ingameSettingMulti, IngameSettingExplore* ingameSettingExplore) {
    _ingameSettingSingle = ingameSettingSingle;
    _ingameSettingMulti = ingameSettingMulti;
    _ingameSettingExplore = ingameSettingExplore;
    if (!ingameSettingExplore) return;
    // The pop-up keeps this handler and may outlive the explorer, so it captures a handle that is
    // tested at the call, not a bare pointer.
    ingameSettingExplore->SetButtonHandler([self = Handle(this)] {
        if (self) self->OnClickWithdraw();
    });
}

void IngameSceneExplorer::SetMapOwner(const std::string& name, int tierId, int gold, int key) {
    SetTierIcon(_tierIcon, tierId);
    ShowText(_nameLabel, name);
    ShowText(_goldLabel, FormatNumber(gold, "N0"));
    ShowText(_keyLabel, FormatNumber(key, "N0"));
    SetActive(_rewardRoot, true);
}

void IngameSceneExplorer::ClearMapOwner() {
    Enable(_tierIcon, false);
    for (Label* label : {_nameLabel, _goldLabel, _keyLabel}) Enable(label, false);
    SetActive(_rewardRoot, false);
}

void IngameSceneExplorer::StartExplorer(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData,
                                        Action startHandler, Action exitHandler, bool hasUnitRange, float unitPosMin_x,
                                        float unitPosMax_x, float unitPosMin_z, float unitPosMax_z) {
    // A preview that was hidden from outside went with its battle, and must not keep the next one from starting.
    if (_onExplore && node()->IsActive()) return;

    _startHandler = std::move(startHandler);
    _exitHandler = std::move(exitHandler);
    _touchStarted = _onDragging = false;
    _touchPixel = _touchTotalDelta = {};

    _useMapCam = UseMap::UseMapCam::Make(mapSetting, settingData, hasUnitRange, unitPosMin_x, unitPosMax_x,
                                         unitPosMin_z, unitPosMax_z, 0, nullptr, nullptr);
    const Camera* camera = _useMapCam ? _useMapCam->GetCamera3d() : nullptr;
    // Taken before any touch can move the camera. Without a camera both poses stay empty, and
    // restoring them does nothing.
    _camParentInit = Pose::Of(camera ? camera->node()->Parent() : nullptr);
    _camInit = Pose::Of(camera ? camera->node() : nullptr);

    _restTime = _time;
    ShowRestTime(_restTime);
    _onExplore = _canTouch = true;
    node()->SetActive(true);
}

void IngameSceneExplorer::OnUpdate() {
    if (!_onExplore) return;
    _restTime = std::max(_restTime - Time::DeltaTime(), 0.0f);
    ShowRestTime(_restTime);

    // The countdown runs on behind the withdrawal pop-up, but its end waits: at 0 the battle
    // starts on the first update after the pop-up closes.
    const bool askingToLeave = _ingameSettingExplore && _ingameSettingExplore->node()->IsActive();
    if (_restTime <= 0 && !askingToLeave) OnClickStart();
}

void IngameSceneExplorer::ShowRestTime(float restTime) {
    SetText(_timeLabel, std::to_string(ToInt(restTime)));
}

void IngameSceneExplorer::OnClickStart() {
    if (_onExit) return;
    _onExit = true;
    node()->SetActive(false);

    if (_onExplore) {
        _onExplore = _canTouch = false;
        // From here the sliders of both pop-ups report to their usual handler again.
        for (IngameSetting* setting : {_ingameSettingSingle, _ingameSettingMulti}) {
            if (setting) setting->SetExplorerCamDistHandler(nullptr);
        }
        // The parent goes first, because moving it carries the camera, its child, along.
        _camParentInit.Restore();
        _camInit.Restore();
    }
    Call(_startHandler);
}

void IngameSceneExplorer::OnClickExit() {
    if (!_onExit) SetActive(_ingameSettingExplore, true);
}

void IngameSceneExplorer::OnClickWithdraw() {
    // Without an exit handler nothing changes, and the preview goes on counting.
    if (_onExit || !_exitHandler) return;
    _onExit = true;
    _onExplore = _canTouch = false;
    Call(_exitHandler);
}

void IngameSceneExplorer::RotateCam() {
    if (_useMapCam) _useMapCam->Rotate();
}

void IngameSceneExplorer::SetBottomUIRegion(Widget* region) {
    if (_useMapCam) _useMapCam->SetBottomUiRegion(region);
}

void IngameSceneExplorer::HandleTouch3D() {
    if (!_canTouch || !_joystick || !_useMapCam) return;
    _useMapCam->UpdateBounds();

    const Vec2 pixel = _joystick->GetTouchPos();
    if (!_joystick->HasTouch()) {
        TouchEnd();
    } else if (_touchStarted) {
        OnTouching(pixel, TouchClickThreshold, TouchDragThreshold);
    } else {
        TouchStart(pixel);
        // The first call ends any old pan. The second begins one here, so that the map stays under the finger.
        _useMapCam->MoveByFinger(true, true, pixel, true);
        _useMapCam->MoveByFinger(true, true, pixel, false);
    }

    // Reached on frames without a touch too, and after any pan of this frame.
    _useMapCam->UpdateZoomByPinch();
    _useMapCam->UpdateCam();
}

void IngameSceneExplorer::TouchStart(Vec2 touchPixel) {
    _touchPixel = touchPixel;
    _touchTotalDelta = {};
    _onDragging = false;
    _touchStarted = true;
}

void IngameSceneExplorer::OnTouching(Vec2 touchPixel, float /*clickThreshold*/, float dragThreshold) {
    if (!_touchStarted) return;
    if (!_onDragging) {
        // The steps add up to the net distance from the first pixel, so jitter that goes back and
        // forth cancels out.
        _touchTotalDelta += touchPixel - _touchPixel;
        _touchPixel = touchPixel;
        // Squares are compared to spare a root. With a threshold of 40, a total of (30, 30) gives
        // 1800 > 1600 and starts the drag, while (30, 20) gives 1300 and does not.
        _onDragging = glm::dot(_touchTotalDelta, _touchTotalDelta) > dragThreshold * dragThreshold;
    }
    // Once begun, a drag goes on until the touch ends, even if the finger returns to where it
    // started.
    if (_onDragging && _useMapCam) _useMapCam->MoveByFinger(true, true, touchPixel, false);
}

}  // namespace Ostrevan::Ingame::UI
