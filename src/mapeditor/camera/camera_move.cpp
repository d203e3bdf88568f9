/*
 * Turns a drag on the screen into a pan of the camera. A finger drag and an object pushed past the
 * screen's edge both end up as a pair of pixels for Move, which casts a ray through each, measures
 * the gap between them on a level plane and passes it through the world bounds. Nothing pans until
 * world bounds have been set.
 */
#include "mapeditor/camera/camera_move.h"

#include <utility>

#include "engine/scene/time.h"
#include "mapeditor/camera/ray_hit.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// The corners of a box that lie furthest outside the screen, on each side of each axis.
struct OutScreen {
    struct Corner {
        Vec2 pixel;
        float height;
    };

    void AddPos(const Corner& corner, const Rect& screen) {
        for (int axis : {0, 1}) {
            const float at = corner.pixel[axis];
            // The first corner must pass the screen's edge, and later ones must pass the corner
            // already kept. With the edge at 0, corners at -30, -50 and -10 leave -50.
            if (at < (low[axis] ? low[axis]->pixel : screen.min)[axis]) low[axis] = corner;
            if (at > (high[axis] ? high[axis]->pixel : screen.max)[axis]) high[axis] = corner;
        }
    }

    // No move can bring it in.
    bool SpansScreen() const { return (low[0] && high[0]) || (low[1] && high[1]); }

    std::optional<Corner> low[2];
    std::optional<Corner> high[2];
};

}  // namespace

void CameraMove::MoveByFinger(bool canMove, bool hasPos, const Vec2& pos, bool reset) {
    const bool wasMoving = std::exchange(_onMove, canMove && hasPos && !reset);
    if (!_onMove) return;
    // The first frame of a drag only records the position; panning from the stale one would make
    // the view jump.
    if (wasMoving) Move(pos, _prevMousePixel, RayHit::GroundY, 1);
    _prevMousePixel = pos;
}

void CameraMove::MoveByObj(const Vec3& boundsCenter, const Vec3& boundsExtents, bool& canCamDown) {
    const Camera* camera = _cameraPhy.GetCamera();
    if (!camera) return;

    const Rect screen{{0, _screenBounds.GetYMinPixel()}, Vec2(camera->pixelWidth(), camera->pixelHeight())};
    OutScreen out;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pos =
            boundsCenter + boundsExtents * Vec3(corner & 4 ? 1 : -1, corner & 2 ? 1 : -1, corner & 1 ? 1 : -1);
        out.AddPos({Vec2(camera->WorldToScreenPoint(pos)), pos.y}, screen);
    }
    if (out.SpansScreen()) return;

    // The caller keeps this flag between calls. Until the object has once been clear of the bottom
    // edge, corners below that edge are ignored, so an object that starts there doesn't pull the
    // view down.
    if (!out.low[1]) canCamDown = true;
    if (!canCamDown) out.low[1].reset();
    const auto& sideways = out.low[0] ? out.low[0] : out.high[0];
    const auto& upright = out.low[1] ? out.low[1] : out.high[1];
    if (!sideways && !upright) return;

    // An axis on which nothing is out takes the other's corner, and stays where it is.
    const OutScreen::Corner& x = sideways ? *sideways : *upright;
    const OutScreen::Corner& y = upright ? *upright : *sideways;
    const Vec2 from(x.pixel.x, y.pixel.y);
    Vec2 to = from;
    if (sideways) to.x = out.low[0] ? screen.min.x : screen.max.x;
    if (upright) to.y = out.low[1] ? screen.min.y : screen.max.y;
    // The distance is covered in parts: a frame of 0.02 s moves a fifth of it.
    Move(to, from, (x.height + y.height) / 2, Time::DeltaTime() * MoveSpeedScaleToMoveByObj);
}

void CameraMove::Move(const Vec2& toPixel, const Vec2& fromPixel, float pivotY, float speedScale) {
    const Camera* camera = _cameraPhy.GetCamera();
    if (!_worldBounds || !camera) return;
    const Ray to = camera->ScreenPointToRay(toPixel);
    const Ray from = camera->ScreenPointToRay(fromPixel);
    if (RayHit::IsLevel(to.direction) || RayHit::IsLevel(from.direction)) return;

    // The order of the subtraction matters: if the ray of fromPixel lands at x = 3 and that of
    // toPixel at x = 1, the camera moves by +2, which brings the point at 3 under toPixel.
    const Vec3 posDelta = RayHit::GetHitOnPlaneY(from.origin, from.direction, pivotY) -
                          RayHit::GetHitOnPlaneY(to.origin, to.direction, pivotY);
    _cameraPhy.Move(FlatXZ(_worldBounds->GetNextCamMoveDelta(posDelta)) * speedScale);
}

}  // namespace Ostrevan::Ingame::UseMap
