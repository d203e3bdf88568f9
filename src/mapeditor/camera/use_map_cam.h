#pragma once

#include <memory>

#include "mapeditor/camera/camera_move.h"
#include "mapeditor/camera/camera_zoom.h"
#include "mapeditor/camera/ray_hit.h"

namespace Ostrevan::Ingame::Setting {
class MapSetting;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// Lets the fingers pan, zoom and turn the main camera over a block map: in the map editor, the explorer and defence
// battles. Its owner calls, once a frame after all updates and in this order: UpdateBounds, MoveByFinger or MoveByObj,
// UpdateZoomByPinch, UpdateCam. Nothing pans or pinches until the board's bounds are set.
class UseMapCam {
public:
    using RayHit = UseMap::RayHit;

    static constexpr float FramedAspect = 16.0f / 9.0f;
    using FloatCallback = CameraPhy::FloatCallback;

    // Each argument may be absent. See CameraPhy for the last two.
    UseMapCam(const Setting::UseMapSettingData* data, Node* moveTr, FloatCallback setCamDistScale);
    UseMapCam(const UseMapCam&) = delete;
    UseMapCam& operator=(const UseMapCam&) = delete;

    // With a board that covers the map's ground, the units' range and a margin.
    static std::unique_ptr<UseMapCam> Make(Setting::MapSetting* mapSetting,
                                           const Setting::UseMapSettingData* settingData, bool hasUnitRange,
                                           float unitPosMin_x, float unitPosMax_x, float unitPosMin_z,
                                           float unitPosMax_z, float worldBoundsMargin, Node* moveTr,
                                           FloatCallback setCamDistScale);

    void SetBoardBounds(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
    void SetBottomUiRegion(Widget* region) { _screenBounds.SetBottomUiRegion(region); }
    void SetPinchToZoomCallback(FloatCallback callback) { _cameraZoom.SetPinchToZoomCallback(std::move(callback)); }
    void SetZoomRange(float min, float max) { _zoomDist.SetRange(min, max); }

    void UpdateBounds();
    // `reset`, in the frame that a touch begins, ends any old pan.
    void MoveByFinger(bool canMove, bool hasPos, const Vec2& pos, bool reset) {
        _cameraMove.MoveByFinger(canMove, hasPos, pos, reset);
    }
    // `canCamDown` turns true once the box is above the button bar; until then the view does not scroll down.
    void MoveByObj(const Vec3& boundsCenter, const Vec3& boundsExtents, bool& canCamDown) {
        _cameraMove.MoveByObj(boundsCenter, boundsExtents, canCamDown);
    }
    void UpdateZoomByPinch() { _cameraZoom.UpdateByPinch(); }
    void UpdateCam() { _cameraPhy.UpdatePhy(); }

    Camera* GetCamera3d() { return _cameraPhy.GetCamera(); }
    // The nearest pixel inside the screen's margins.
    Vec2 GetInBoundsPixel(const Vec2& pixel);
    void Rotate() { _cameraPhy.Rotate(); }
    // The panels stand against the screen's edges and scale with its height, and a stage frames its board for a 16:9
    // screen: on a narrower one the board's left part, where the boss room stands, would lie under the left panels.
    // The view starts panned so that the board keeps its distance from the screen's left edge.
    void FrameForNarrowScreen();
    void Zoom(float dist) { _cameraPhy.ZoomByDist(Clamp(dist, _zoomDist.GetMin(), _zoomDist.GetMax())); }

private:
    CameraPhy _cameraPhy;
    ZoomDist _zoomDist;
    ScreenBounds _screenBounds;
    std::optional<WorldBounds> _worldBounds;
    CameraMove _cameraMove;
    CameraZoom _cameraZoom;
};

}  // namespace Ostrevan::Ingame::UseMap
