/*
 * Puts the camera parts together and gives them the board's limits. Make finds the board's extent
 * on the ground, widens it by a margin and passes it to SetBoardBounds, which creates the world
 * bounds and connects them to panning and zooming. After a change of screen or layout,
 * UpdateBounds has to mark the cached bounds as stale.
 */
#include "mapeditor/camera/use_map_cam.h"

#include <cmath>

#include "battle/setup/records/map_setting.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// In world x and z.
Rect FindBoard(Setting::MapSetting& map, std::optional<Rect> units) {
    const Vec2 blockLen(map.GetBlockLen_x(), map.GetBlockLen_z());
    // Half a cell is added on each side: with cells 2 long, units from 2 to 6 give a range from 1
    // to 7.
    if (units) units = Rect{units->min - blockLen / 2.0f, units->max + blockLen / 2.0f};

    if (Rect ground; map.TryGetGroundRange(ground.min.x, ground.max.x, ground.min.y, ground.max.y)) {
        return units ? Rect{glm::min(ground.min, units->min), glm::max(ground.max, units->max)} : ground;
    }
    const Vec2 gridMin(map.GetMinPos_x(), map.GetMinPos_z());
    // The whole grid is the last resort, used when there is neither a ground range nor a unit
    // range.
    return units.value_or(Rect{gridMin, gridMin + blockLen * Vec2(map.blockCount_x, map.blockCount_z)});
}

}  // namespace

UseMapCam::UseMapCam(const Setting::UseMapSettingData* data, Node* moveTr, FloatCallback setCamDistScale)
    : _cameraPhy(moveTr, std::move(setCamDistScale)),
      _zoomDist(data),
      _screenBounds(data),
      _cameraMove(_cameraPhy, _screenBounds),
      _cameraZoom(_cameraPhy) {}

std::unique_ptr<UseMapCam> UseMapCam::Make(Setting::MapSetting* mapSetting,
                                           const Setting::UseMapSettingData* settingData, bool hasUnitRange,
                                           float unitPosMin_x, float unitPosMax_x, float unitPosMin_z,
                                           float unitPosMax_z, float worldBoundsMargin, Node* moveTr,
                                           FloatCallback setCamDistScale) {
    auto cam = std::make_unique<UseMapCam>(settingData, moveTr, std::move(setCamDistScale));
    // Without a map no world bounds are created, so panning and zooming stay idle until
    // SetBoardBounds is called.
    if (!mapSetting) return cam;

    const Rect units{{unitPosMin_x, unitPosMin_z}, {unitPosMax_x, unitPosMax_z}};
    const Rect board = FindBoard(*mapSetting, hasUnitRange ? std::optional(units) : std::nullopt);
    const Vec2 min = board.min - worldBoundsMargin;
    const Vec2 max = board.max + worldBoundsMargin;
    cam->SetBoardBounds(min.x, max.x, 0, 0, min.y, max.y);
    return cam;
}

void UseMapCam::SetBoardBounds(float minX, float maxX, float, float, float minZ, float maxZ) {
    // Created once and then updated in place, because panning and zooming hold a pointer to it.
    if (!_worldBounds) {
        _worldBounds.emplace(_cameraPhy, _screenBounds, _zoomDist);
        _cameraMove.SetWorldBounds(&*_worldBounds);
        _cameraZoom.SetWorldBounds(&*_worldBounds);
    }
    _worldBounds->SetBoardBounds({{minX, minZ}, {maxX, maxZ}});
}

void UseMapCam::FrameForNarrowScreen() {
    const Camera* cam = GetCamera3d();
    if (!cam || cam->orthographic || cam->pixelHeight() <= 0) return;
    // The screen's middle stands this many screen heights nearer the left edge than on the framed screen.
    const float shift = (FramedAspect - cam->aspect()) / 2.0f;
    const Node* camTr = cam->node();
    if (shift <= 0 || RayHit::IsLevel(camTr->Forward())) return;
    const Vec3 lookAt = RayHit::GetHitOnGround(camTr->Position(), camTr->Forward());
    // The height of the view at the looked-at point: a distance of 20 and a field of view of 60
    // degrees give about 23.1.
    const float heightThere =
        2.0f * glm::distance(camTr->Position(), lookAt) * std::tan(glm::radians(cam->fieldOfView / 2.0f));
    Vec3 right = camTr->Right();
    right.y = 0;
    if (glm::length(right) < 1e-4f) return;
    // Moving left by the shift makes the left edge show what it shows on the framed screen, so the
    // loss falls on the right. This goes straight to the camera and isn't limited by the world
    // bounds.
    _cameraPhy.Move(-glm::normalize(right) * (shift * heightThere));
}

void UseMapCam::UpdateBounds() {
    _screenBounds.SetBad();
    if (_worldBounds) _worldBounds->SetBad();
}

Vec2 UseMapCam::GetInBoundsPixel(const Vec2& pixel) {
    const Rect inner = _screenBounds.GetInnerRect();
    return {Clamp(pixel.x, inner.min.x, inner.max.x), Clamp(pixel.y, inner.min.y, inner.max.y)};
}

}  // namespace Ostrevan::Ingame::UseMap
