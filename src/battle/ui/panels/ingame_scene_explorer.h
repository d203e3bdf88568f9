/*
 * Declares the state behind the map preview, which falls into two parts. One part says whether a
 * preview runs and whether its ending has been chosen; the other follows a touch from its first
 * pixel until it counts as a drag. StartExplorer must come before the calls that move the camera,
 * since they do nothing without the camera control it makes.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/ui/panels/screen_parts.h"
#include "mapeditor/camera/use_map_cam.h"

namespace Ostrevan::Ingame::UseMap {
class UseMapJoystick;
}  // namespace Ostrevan::Ingame::UseMap

namespace Ostrevan::Ingame::UI {

class IngameSetting;
class IngameSettingExplore;

// A timed look around the map before a battle. It borrows the battle's camera, and puts it back when the battle starts.
class IngameSceneExplorer : public Component {
public:
    using Action = Parts::Action;

    // In pixels.
    static constexpr float TouchDragThreshold = 40;
    static constexpr float TouchClickThreshold = 40;
    static constexpr float MouseDragThreshold = 4;
    static constexpr float MouseClickThreshold = 10;
    static constexpr float FloatToler = 0.0001f;

    void Init(std::function<void(float)> pinchToZoomCallback, IngameSetting* ingameSettingSingle,
              IngameSetting* ingameSettingMulti, IngameSettingExplore* ingameSettingExplore);
    void SetMapOwner(const std::string& name, int tierId, int gold, int key);
    void ClearMapOwner();
    // Ignored while a preview runs.
    void StartExplorer(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData,
                       Action startHandler, Action exitHandler, bool hasUnitRange, float unitPosMin_x,
                       float unitPosMax_x, float unitPosMin_z, float unitPosMax_z);
    void ShowRestTime(float restTime);

    void OnClickStart();
    void OnClickExit();
    void OnClickWithdraw();
    void RotateCam();
    void SetBottomUIRegion(Widget* region);

    // Forgets the touch, so a finger that is still down counts as a new touch on the next frame.
    void ResetExplorer() { _touchStarted = false; }
    void TouchStart(Vec2 touchPixel);
    void OnTouching(Vec2 touchPixel, float clickThreshold, float dragThreshold);
    void TouchEnd() { _touchStarted = false; }
    void HandleTouch3D();

    OSV_FIELDS(_time, Optional(_timeLabel), Optional(_tierIcon), Optional(_nameLabel), Optional(_goldLabel),
               Optional(_keyLabel), Optional(_rewardRoot), Optional(_joystick), Optional(_startButton),
               Optional(_exitButton), Optional(_camRotate), Optional(_finger))

private:
    // Where a node stood when the preview began.
    struct Pose {
        static Pose Of(Node* node);
        void Restore() const;

        Handle<Node> node;
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    // Late update follows OnUpdate, so a countdown that runs out there has already cleared
    // _canTouch, and no touch can move the camera after its pose is restored.
    void OnLateUpdate() override { HandleTouch3D(); }
    void OnApplicationPause(bool paused) override;

    // The full length of the countdown. StartExplorer copies it to _restTime, and only the copy
    // runs down.
    float _time = 60;
    Handle<Label> _timeLabel;
    Handle<Sprite> _tierIcon;
    Handle<Label> _nameLabel, _goldLabel, _keyLabel;
    Handle<Node> _rewardRoot;
    Handle<UseMap::UseMapJoystick> _joystick;
    Handle<Button> _startButton, _exitButton, _camRotate;
    Handle<Node> _finger;

    Handle<IngameSetting> _ingameSettingSingle, _ingameSettingMulti;
    Handle<IngameSettingExplore> _ingameSettingExplore;
    Action _startHandler, _exitHandler;
    // Made anew by each StartExplorer and kept after the preview ends, so _canTouch, not this
    // pointer, tells whether touches count.
    std::unique_ptr<UseMap::UseMapCam> _useMapCam;
    Pose _camParentInit, _camInit;
    float _restTime = 0;
    bool _onExplore = false;
    // Set by the first start or withdrawal and cleared when the component is enabled, whereas
    // _onExplore is set by StartExplorer.
    bool _onExit = false;

    bool _canTouch = false;
    bool _touchStarted = false;
    bool _onDragging = false;
    // The last pixel added to the total. It stands still once the drag has begun.
    Vec2 _touchPixel;
    Vec2 _touchTotalDelta;
};

}  // namespace Ostrevan::Ingame::UI
