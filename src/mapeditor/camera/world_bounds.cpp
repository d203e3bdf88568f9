/*
 * Turns a wanted pan or pinch into the part that keeps the view on the board, measuring with rays
 * cast through pixels to the ground. The two GetNext queries refresh the centre point, position
 * limits or zoom scales they need, then reuse them until SetBad raises the flags again. A camera
 * moved without SetBad is therefore still judged by its old centre.
 */
#include "mapeditor/camera/world_bounds.h"

#include <algorithm>
#include <utility>

#include "engine/platform/screen.h"
#include "mapeditor/camera/ray_hit.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

constexpr float kZoomSampleWidth = 0.1f;  // Of the screen.

Vec2 ScreenCenter() {
    return Vec2(Screen::width(), Screen::height()) / 2.0f;
}

}  // namespace

void WorldBounds::SetBoardBounds(const Rect& board) {
    _board = board;
    // Both limits start at the board's centre, so an axis on which the view is wider than the
    // board stays centred.
    _posLimit = {board.Center(), board.Center()};
    _badPosLimit = true;
}

Vec3 WorldBounds::GetGroundPos(const Vec2& pixel) {
    return RayHit::GetHitOnGround(_cameraPhy.GetCamera()->ScreenPointToRay(pixel));
}

const Vec3& WorldBounds::GetCenterPosInScreen() {
    if (std::exchange(_badPosInScreen, false)) _centerPosInScreen = GetGroundPos(ScreenCenter());
    return _centerPosInScreen;
}

void WorldBounds::UpdateLimit() {
    if (!std::exchange(_badPosLimit, false)) return;
    const Rect inner = _screenBounds.GetInnerRect();
    const Vec2 mid = ScreenCenter();
    ExpandLimit({inner.max.x, mid.y}, inner.max.x < mid.x);
    ExpandLimit({inner.min.x, mid.y}, mid.x < inner.min.x);
    ExpandLimit({mid.x, inner.max.y}, inner.max.y < mid.y);
    ExpandLimit({mid.x, inner.min.y}, mid.y < inner.min.y);
}

// `reverse` is for an edge that its margin has pushed past the middle of the screen.
void WorldBounds::ExpandLimit(const Vec2& pixel, bool reverse) {
    // With the board ending at x = 50 and the screen's edge 10 beyond the centre, the centre may
    // go to 40. `reverse` flips the side that is chosen, not the offset: at -3 the limit becomes
    // 53.
    const Vec3 toEdge = GetGroundPos(pixel) - GetCenterPosInScreen();
    if (!IsFinite(toEdge)) return;
    const Vec2 offset(toEdge.x, toEdge.z);
    for (int axis : {0, 1}) {
        const float side = reverse ? -offset[axis] : offset[axis];
        if (side > FloatToler) _posLimit.max[axis] = std::max(_posLimit.max[axis], _board.max[axis] - offset[axis]);
        if (side < -FloatToler) _posLimit.min[axis] = std::min(_posLimit.min[axis], _board.min[axis] - offset[axis]);
    }
}

Vec3 WorldBounds::GetNextCamMoveDelta(const Vec3& posDelta) {
    if (!_cameraPhy.GetCamera() || !IsFinite(GetCenterPosInScreen())) return kZero3;
    UpdateLimit();
    const Vec3 center = GetCenterPosInScreen();
    // With the centre at 35 and a limit of 40, a move of 10 becomes 5.
    return {Clamp(posDelta.x, _posLimit.min.x - center.x, _posLimit.max.x - center.x), posDelta.y,
            Clamp(posDelta.z, _posLimit.min.y - center.z, _posLimit.max.y - center.z)};
}

void WorldBounds::UpdateZoomDist() {
    if (!std::exchange(_badZoomDist, false)) return;
    // On a screen 1000 wide this samples pixel 550 against 500; doubled, that spans a tenth of the
    // width.
    const Vec2 beside = ScreenCenter() * Vec2(1 + kZoomSampleWidth, 1);
    const float seen = 2 * Distance(GetCenterPosInScreen(), GetGroundPos(beside));
    const float scale = seen > FloatToler ? 1 / seen : 1;
    _minDistScale = scale * _zoomDist.GetMin();
    _maxDistScale = scale * _zoomDist.GetMax();
}

float WorldBounds::GetNextCamDistScale(float zoomScale) {
    if (!_cameraPhy.GetCamera()) return 1;
    UpdateZoomDist();
    if (zoomScale < FloatToler) return _maxDistScale;
    // Fingers spread to twice the distance give 0.5. With a distance callback the factor goes out
    // unclamped.
    return _cameraPhy.HasDistCallback() ? 1 / zoomScale : Clamp(1 / zoomScale, _minDistScale, _maxDistScale);
}

}  // namespace Ostrevan::Ingame::UseMap
