/*
 * HandleTouch polls the joystick for its finger and turns what it finds into one TouchStart, then
 * an OnTouching for each later call, until the finger is gone. The base class adds up the movement
 * and decides when it is a drag. The derived handlers call it first, so they see that decision in
 * the same call, and then move the map camera or report the touched place.
 */
#include "battle/ui/input/drag_handler.h"

#include "battle/setup/records/map_setting.h"
#include "engine/render/camera.h"
#include "mapeditor/camera/use_map_cam.h"

namespace Ostrevan::Ingame::UI {

void DragHandler::ResetHandler() {
    // Touch is switched off too, so SetCanTouch(true) must follow before HandleTouch does
    // anything.
    _touchStarted = _onDragging = _canTouch = false;
    _touchPixel = _touchTotalDelta = Vec2(0);
}

void DragHandler::SetCanTouch(bool onOff) {
    _canTouch = onOff;
    if (!onOff) TouchEnd();
}

bool DragHandler::HandleTouch() {
    if (!_canTouch) return false;
    Vec2 pixel;
    if (!_joystick || !_joystick->TryGetTouchPixel(pixel)) {
        TouchEnd();
        return false;
    }
    if (_touchStarted) {
        OnTouching(pixel);
    } else {
        TouchStart(pixel);
    }
    return true;
}

void DragHandler::TouchStart(Vec2 pixel) {
    _touchPixel = pixel;
    _touchTotalDelta = Vec2(0);
    _onDragging = false;
    _touchStarted = true;
}

void DragHandler::OnTouching(Vec2 pixel) {
    if (!_touchStarted) return;
    _touchTotalDelta += pixel - std::exchange(_touchPixel, pixel);
    // Squared lengths are compared: a total of (30, 30) gives 1800 and is a drag, while (40, 0)
    // gives 1600 and is not yet one.
    _onDragging |= SqrLength(_touchTotalDelta) > DragThresholdSqr;
}

void PickerDragHandler::TouchStart(Vec2 pixel) {
    DragHandler::TouchStart(pixel);
    if (_useMapCam) _useMapCam->MoveByFinger(true, true, pixel, true);
}

void PickerDragHandler::OnTouching(Vec2 pixel) {
    DragHandler::OnTouching(pixel);
    if (_onDragging && _useMapCam) _useMapCam->MoveByFinger(true, true, pixel, false);
}

void SummonerDragHandler::SetMapSetting(Setting::MapSetting* mapSetting) {
    _mapSetting = mapSetting;
    if (!mapSetting) return;
    _blockBoundsExtents = Vec3(mapSetting->GetBlockLen_x(), mapSetting->blockLen_y, mapSetting->GetBlockLen_z()) * 0.5f;
}

void SummonerDragHandler::TouchStart(Vec2 pixel) {
    DragHandler::TouchStart(pixel);
    Vec3 touchWorld;
    // The place is reported at once, so a mere tap reports it too.
    if (_onPosChanged) TryGetTouchWorld(pixel, touchWorld, true);
}

void SummonerDragHandler::OnTouching(Vec2 pixel) {
    DragHandler::OnTouching(pixel);
    if (!_onDragging || !_useMapCam) return;
    _useMapCam->MoveByFinger(false, false, Vec2(0), false);
    Vec3 touchWorld;
    bool canCamDown = true;
    if (TryGetTouchWorld(pixel, touchWorld, true)) _useMapCam->MoveByObj(touchWorld, _blockBoundsExtents, canCamDown);
}

bool SummonerDragHandler::TryGetTouchWorld(Vec2 touchPixel, Vec3& touchWorld, bool invokeOnPosChanged) {
    touchWorld = kZero3;
    const Camera* camera = Camera::main();
    if (!camera) return false;

    const Ray ray = camera->ScreenPointToRay(touchPixel);
    Setting::MapBlockSetting* block =
        _mapSetting ? _mapSetting->GetHitBlockData(ray.origin, ray.direction, touchWorld) : nullptr;
    // When no block is hit, the place comes from the ground, and the callback gets a null block.
    if (!block) touchWorld = FlatXZ(UseMap::RayHit::GetHitOnGround(ray));
    if (invokeOnPosChanged && _onPosChanged) _onPosChanged(touchWorld, block);
    return true;
}

}  // namespace Ostrevan::Ingame::UI
