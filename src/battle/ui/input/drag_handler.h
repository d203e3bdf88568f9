#pragma once

#include <functional>

#include "battle/ui/input/joystick.h"
#include "battle/view/hud/defense_hud.h"

namespace Ostrevan::Ingame::UI {

// Follows, frame by frame, the finger that holds a stick, and tells a drag from a tap.
class DragHandler {
public:
    // In pixels.
    static constexpr float TouchDragThreshold = 40;
    static constexpr float MouseDragThreshold = 4;
    static constexpr float DragThresholdSqr = 1600;

    explicit DragHandler(Joystick* joystick) : _joystick(joystick) {}
    virtual ~DragHandler() = default;

    void ResetHandler();
    void SetCanTouch(bool onOff);
    bool CanTouch() const { return _canTouch; }
    void SetUseMapCam(UseMap::UseMapCam* useMapCam) { _useMapCam = useMapCam; }
    // True when it has a finger.
    bool HandleTouch();
    void TouchEnd() { _touchStarted = false; }
    // The last that was seen.
    Vec2 GetTouchPixel() const { return _touchPixel; }

protected:
    virtual void TouchStart(Vec2 pixel);
    virtual void OnTouching(Vec2 pixel);

    UseMap::UseMapCam* _useMapCam = nullptr;
    bool _onDragging = false;  // Stays set until the next touch.

private:
    Handle<Joystick> _joystick;
    bool _canTouch = false;
    bool _touchStarted = false;
    Vec2 _touchPixel{0};
    Vec2 _touchTotalDelta{0};
};

// Pans the map with the finger.
class PickerDragHandler : public DragHandler {
public:
    using DragHandler::DragHandler;

private:
    void TouchStart(Vec2 pixel) override;
    void OnTouching(Vec2 pixel) override;
};

// Reports the block under the finger, and scrolls the map to keep it in view.
class SummonerDragHandler : public DragHandler {
public:
    // The block may be none.
    using PosCallback = std::function<void(Vec3 pos, Setting::MapBlockSetting* block)>;

    using DragHandler::DragHandler;

    void SetMapSetting(Setting::MapSetting* mapSetting);
    void SetOnPosChanged(PosCallback onPosChanged) { _onPosChanged = std::move(onPosChanged); }
    // False without a main camera.
    bool TryGetTouchWorld(Vec2 touchPixel, Vec3& touchWorld, bool invokeOnPosChanged);

private:
    void TouchStart(Vec2 pixel) override;
    void OnTouching(Vec2 pixel) override;

    Handle<Setting::MapSetting> _mapSetting;
    Vec3 _blockBoundsExtents = kOne3;
    PosCallback _onPosChanged;
};

}  // namespace Ostrevan::Ingame::UI
