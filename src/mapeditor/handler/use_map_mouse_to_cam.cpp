/*
 * Reads the mouse once in each late update and applies the result to one camera. The wheel changes
 * the field of view, and with the right button held the camera either orbits a point at height
 * zero or snaps to a view from above. The length of the camera's position, taken at creation,
 * later serves as the height of that upper view. The wheel is claimed on enable and given back on
 * disable.
 */
#include "mapeditor/handler/use_map_mouse_to_cam.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "mapeditor/camera/camera_zoom.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

// A mouse reports its motion in steps of about ten pixels.
constexpr float kMotionPerPixel = 0.1f;

// Turns the camera's node about an axis through `pivot`, keeping its aim.
void RotateAround(Node& node, const Vec3& pivot, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    node.SetPosition(pivot + turn * (node.Position() - pivot));
    node.SetRotation(turn * node.Rotation());
}

}  // namespace

void UseMapMouseToCam::OnCreate() {
    if (!_cam) _cam = node()->GetComponent<Camera>();
    if (_cam) _camDist = Length(_cam->node()->Position());
}

void UseMapMouseToCam::OnEnable() {
    CameraZoom::SetWheelTaken(_cam.get(), true);
}

void UseMapMouseToCam::OnDisable() {
    CameraZoom::SetWheelTaken(_cam.get(), false);
}

void UseMapMouseToCam::OnLateUpdate() {
    Apply(ReadMouse());
}

UseMapMouseToCam::MouseState UseMapMouseToCam::ReadMouse() {
    MouseState mouse;
    mouse.scroll = Input::wheel();
    mouse.rightHeld = Input::GetRightButton();
    mouse.motion = Input::pointerDelta() * kMotionPerPixel;
    if (const Touch* left = Input::FindTouch(Input::kMouseFinger)) {
        mouse.leftHeld = left->phase != TouchPhase::Ended && left->phase != TouchPhase::Canceled;
    }
    return mouse;
}

void UseMapMouseToCam::Apply(const MouseState& mouse) {
    if (!_cam) return;
    // Zooming needs no button and no parent, so it comes before the return below. At the default
    // speed a scroll of 1 takes 60 degrees to 50.
    _cam->fieldOfView = std::clamp(_cam->fieldOfView - mouse.scroll * _zoomSpeed, MinFieldOfView, MaxFieldOfView);
    Node& camNode = *_cam->node();
    const Node* parent = camNode.Parent();
    if (!parent || !mouse.rightHeld) return;

    const Vec3 parentPos = parent->Position();
    if (mouse.leftHeld) {
        camNode.SetPosition(Vec3(parentPos.x, _camDist, parentPos.z));
        camNode.SetRotation(Euler(90, 0, 0));
        return;
    }
    const Vec3 pivot(parentPos.x, 0, parentPos.z);
    // Ten pixels sideways make a motion of 1, which is 5 degrees at the default speed. The tilt
    // below must come second, as it reads the camera's right axis after this turn.
    RotateAround(camNode, pivot, kUp, mouse.motion.x * _rotateSpeed);
    RotateAround(camNode, pivot, -camNode.Right(), mouse.motion.y * _rotateSpeed);
}

}  // namespace Ostrevan::Ingame::UseMap
