#pragma once

#include "mapeditor/camera/camera_phy.h"
#include "mapeditor/camera/screen_bounds.h"
#include "mapeditor/camera/zoom_dist.h"

namespace Ostrevan::Ingame::UseMap {

// Keeps the view on the board: an edge of the screen may travel to the board's edge and no further.
//
// The limits hold the ground point in the middle of the screen. They only widen until the board is set again, so that
// zooming out or turning never makes the view jump. Rectangles here span world x and z.
class WorldBounds {
public:
    static constexpr float FloatToler = 1e-4f;

    WorldBounds(CameraPhy& cameraPhy, ScreenBounds& screenBounds, const ZoomDist& zoomDist)
        : _cameraPhy(cameraPhy), _screenBounds(screenBounds), _zoomDist(zoomDist) {}

    void SetBoardBounds(const Rect& board);
    void SetBad() { _badPosLimit = _badPosInScreen = _badZoomDist = true; }

    // As much of the move as the limits allow.
    Vec3 GetNextCamMoveDelta(const Vec3& posDelta);
    // The factor on the camera's distance for a pinch that spread by `zoomScale`.
    float GetNextCamDistScale(float zoomScale);

private:
    Vec3 GetGroundPos(const Vec2& pixel);
    const Vec3& GetCenterPosInScreen();
    void UpdateLimit();
    void ExpandLimit(const Vec2& pixel, bool reverse);
    void UpdateZoomDist();

    CameraPhy& _cameraPhy;
    ScreenBounds& _screenBounds;
    const ZoomDist& _zoomDist;

    Rect _board;
    Rect _posLimit;
    bool _badPosLimit = true;
    Vec3 _centerPosInScreen{};
    bool _badPosInScreen = true;
    float _minDistScale = 1;
    float _maxDistScale = 1;
    bool _badZoomDist = true;
};

}  // namespace Ostrevan::Ingame::UseMap
