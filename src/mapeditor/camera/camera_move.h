#pragma once

#include "mapeditor/camera/world_bounds.h"

namespace Ostrevan::Ingame::UseMap {

// Pans the view: under a dragging finger, or after an object that is dragged off the screen.
class CameraMove {
public:
    static constexpr float MoveSpeedScaleToMoveByObj = 10;

    CameraMove(CameraPhy& cameraPhy, ScreenBounds& screenBounds) : _cameraPhy(cameraPhy), _screenBounds(screenBounds) {}

    void SetWorldBounds(WorldBounds* worldBounds) { _worldBounds = worldBounds; }
    void MoveByFinger(bool canMove, bool hasPos, const Vec2& pos, bool reset);
    void MoveByObj(const Vec3& boundsCenter, const Vec3& boundsExtents, bool& canCamDown);

private:
    // Brings what is at height `pivotY` under one pixel to the other.
    void Move(const Vec2& toPixel, const Vec2& fromPixel, float pivotY, float speedScale);

    CameraPhy& _cameraPhy;
    ScreenBounds& _screenBounds;
    WorldBounds* _worldBounds = nullptr;
    bool _onMove = false;
    Vec2 _prevMousePixel{};
};

}  // namespace Ostrevan::Ingame::UseMap
