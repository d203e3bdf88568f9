/*
 * Turns wheel notches, two touches or a mouse with a mirrored second finger into one ratio of
 * finger distances. PinchToZoom passes that ratio through the world bounds and hands the result to
 * the camera as a distance scale. Without world bounds or a camera, it does nothing.
 */
#include "mapeditor/camera/camera_zoom.h"

#include <algorithm>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

constexpr float kPinchPerWheelNotch = 1.1f;

// The cameras whose wheel a mouse camera takes. Few, and each is held only while its taker is enabled.
std::vector<const Camera*>& WheelTakenCameras() {
    static std::vector<const Camera*> cameras;
    return cameras;
}
constexpr float kVirtualFingerScale = 0.1f;

bool IsHeld(const Touch& touch) {
    return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
}

std::shared_ptr<Mesh> MakeBall() {
    constexpr int kRings = 4;
    constexpr int kSectors = 8;
    std::vector<Vec3> positions;
    std::vector<int> triangles;
    for (int ring = 0; ring <= kRings; ++ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            // Each vertex is the up vector tilted by ring and turned by sector, at radius one
            // half. The first and last rings collapse into the poles.
            positions.push_back(Euler(180.0f * ring / kRings, 360.0f * sector / kSectors, 0) * kUp / 2.0f);
            const int here = ring * kSectors + sector;
            const int next = ring * kSectors + (sector + 1) % kSectors;
            // The last ring has vertices but no ring below to join, so it adds no triangles.
            if (ring == kRings) continue;
            triangles.insert(triangles.end(), {here, here + kSectors, next, next, here + kSectors, next + kSectors});
        }
    }
    auto ball = std::make_shared<Mesh>();
    ball->SetGeometry(positions, triangles, std::vector<Vec2>(positions.size()));
    return ball;
}

}  // namespace

void CameraZoom::SetWheelTaken(const Camera* camera, bool taken) {
    std::vector<const Camera*>& cameras = WheelTakenCameras();
    // Erasing first keeps a camera from being listed twice, so one release is enough however often
    // it was taken.
    std::erase(cameras, camera);
    if (taken && camera) cameras.push_back(camera);
}

bool CameraZoom::IsWheelTaken(const Camera* camera) {
    return camera && std::ranges::find(WheelTakenCameras(), camera) != WheelTakenCameras().end();
}

void CameraZoom::UpdateByPinch() {
    // Notches multiply: two give a ratio of 1.21, and one the other way gives about 0.91.
    if (Input::wheel() != 0 && !IsWheelTaken(_cameraPhy.GetCamera()))
        PinchToZoom(std::pow(kPinchPerWheelNotch, Input::wheel()), 1);
    if (Input::touchCount() < 2) return;

    const Touch& a = Input::touches()[0];
    const Touch& b = Input::touches()[1];
    // One finger may rest while the other moves, but with both at rest there is nothing to zoom.
    if (!IsHeld(a) || !IsHeld(b) || (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved)) return;
    // Fingers now at x = 100 and 300 that moved by -10 and +10 were 180 apart and are 200 apart, a
    // ratio of about 1.11.
    PinchToZoom(Distance(a.position, b.position), Distance(a.position - a.deltaPosition, b.position - b.deltaPosition));
}

void CameraZoom::PinchToZoom(float fingerDist, float prevFingerDist) {
    if (!_worldBounds || !_cameraPhy.GetCamera() || fingerDist < FloatToler || prevFingerDist < FloatToler) return;
    _cameraPhy.ZoomByScale(_worldBounds->GetNextCamDistScale(fingerDist / prevFingerDist), _pinchToZoomCallback);
}

VirtualCameraZoom::~VirtualCameraZoom() {
    if (_virtualFinger) Destroy(_virtualFinger);
}

// Replaces the base version without calling it, so neither the wheel nor real touches are read
// here. When the key is released, the marker goes to the pointer, and the next pinch measures from
// there.
void VirtualCameraZoom::UpdateByPinch() {
    const Vec2 mouse = Input::pointer().value_or(Vec2(0));
    if (_onTwoFingers) {
        _onTwoFingers = Input::GetKey(PinchToZoomKey);
        _onTwoFingers ? ContinuePinch(mouse) : PlaceVirtualFinger(mouse);
    } else if (Input::GetKeyDown(PinchToZoomKey)) {
        StartPinch(mouse);
    } else if (_virtualFinger) {
        // The pixel is unchanged, but the camera may have moved, so the marker's world position
        // has to be worked out again.
        PlaceVirtualFinger(_virtualFingerPixel);
    }
}

void VirtualCameraZoom::StartPinch(const Vec2& mousePixel) {
    _onTwoFingers = true;
    _prevMousePixel = mousePixel;
    _prevFingerDist = Distance(mousePixel, _virtualFingerPixel);
}

void VirtualCameraZoom::ContinuePinch(const Vec2& mousePixel) {
    // The second finger moves against the mouse. If the mouse goes from x = 200 to 210, a finger
    // at 100 goes to 90, and the distance grows from 100 to 120.
    const Vec2 mirrored = _virtualFingerPixel - (mousePixel - _prevMousePixel);
    const float fingerDist = Distance(mousePixel, mirrored);
    PinchToZoom(fingerDist, _prevFingerDist);
    _prevFingerDist = fingerDist;
    _prevMousePixel = mousePixel;
    // Comes after the zoom, since the marker's place depends on where the camera ends up.
    PlaceVirtualFinger(mirrored);
}

void VirtualCameraZoom::PlaceVirtualFinger(const Vec2& pixel) {
    _virtualFingerPixel = pixel;
    const Camera* camera = _cameraPhy.GetCamera();
    if (!camera) return;
    if (!_virtualFinger) {
        const Node* rig = camera->node()->Parent();
        // Hung beside the camera's parent rather than under it, so turning or panning that parent
        // doesn't carry the marker along.
        _virtualFinger = Node::Create("Virtual Finger", rig ? rig->Parent() : nullptr);
        _virtualFinger->SetLocalScale(Vec3(kVirtualFingerScale));
        _virtualFinger->AddComponent<MeshRenderer>()->mesh = MakeBall();
    }
    const float depthRange = camera->farClip - camera->nearClip;
    // One unit past the near plane, or a tenth of the depth range when that is under one unit,
    // which keeps the marker between the clip planes.
    const float depth = camera->nearClip + (depthRange < 1 ? depthRange * 0.1f : 1);
    _virtualFinger->SetPosition(camera->ScreenToWorldPoint(Vec3(pixel, depth)));
}

}  // namespace Ostrevan::Ingame::UseMap
