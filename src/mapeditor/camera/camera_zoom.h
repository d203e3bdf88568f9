#pragma once

#include "engine/platform/input.h"
#include "mapeditor/camera/world_bounds.h"

namespace Ostrevan::Ingame::UseMap {

// Zooms the view by a two-finger pinch, or by the wheel that stands for one, unless a mouse camera on the same
// camera zooms by the wheel itself.
class CameraZoom {
public:
    static constexpr float FloatToler = 1e-4f;

    // A component that turns a camera's wheel into its own zoom says so while it is enabled.
    static void SetWheelTaken(const Camera* camera, bool taken);
    static bool IsWheelTaken(const Camera* camera);

    explicit CameraZoom(CameraPhy& cameraPhy) : _cameraPhy(cameraPhy) {}
    virtual ~CameraZoom() = default;

    void SetWorldBounds(WorldBounds* worldBounds) { _worldBounds = worldBounds; }
    void SetPinchToZoomCallback(CameraPhy::FloatCallback callback) { _pinchToZoomCallback = std::move(callback); }
    virtual void UpdateByPinch();

protected:
    void PinchToZoom(float fingerDist, float prevFingerDist);

    CameraPhy& _cameraPhy;

private:
    WorldBounds* _worldBounds = nullptr;
    CameraPhy::FloatCallback _pinchToZoomCallback;
};

// A pinch for trying things out with a mouse: while the key is held, a marked second finger mirrors the pointer.
class VirtualCameraZoom : public CameraZoom {
public:
    static constexpr Key PinchToZoomKey = Key::Shift;

    using CameraZoom::CameraZoom;
    ~VirtualCameraZoom() override;

    void UpdateByPinch() override;

private:
    void StartPinch(const Vec2& mousePixel);
    void ContinuePinch(const Vec2& mousePixel);
    void PlaceVirtualFinger(const Vec2& pixel);

    Handle<Node> _virtualFinger;
    Vec2 _virtualFingerPixel{};
    float _prevFingerDist = 0;
    Vec2 _prevMousePixel{};
    bool _onTwoFingers = false;
};

}  // namespace Ostrevan::Ingame::UseMap
