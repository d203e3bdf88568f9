/*
 * Carries out pans, zooms and turns on the scene's nodes. Pans, zooms and the start of a turn run
 * Init first, which finds the camera and its parent and keeps trying until both exist. Rotate only
 * sets the goal of a turn, and UpdatePhy has to be called each frame to carry it out.
 */
#include "mapeditor/camera/camera_phy.h"

#include "battle/setup/records/shared_system_data.h"
#include "engine/scene/time.h"
#include "mapeditor/camera/ray_hit.h"

namespace Ostrevan::Ingame::UseMap {

CameraPhy::CameraPhy(Node* moveTr, FloatCallback setCamDistScale)
    : _moveTr(moveTr), _setCamDistScale(std::move(setCamDistScale)) {}

Camera* CameraPhy::GetCamera() {
    if (!_cam) _cam = Camera::main();
    return _cam;
}

std::optional<Vec3> CameraPhy::GetLookAtPoint() const {
    if (!_cam || RayHit::IsLevel(_cam->node()->Forward())) return std::nullopt;
    return RayHit::GetHitOnGround(_cam->node()->Position(), _cam->node()->Forward());
}

// Puts the parent on the ground in the middle of the view, so that the view turns about that point.
void CameraPhy::Init() {
    if (_camParentTr || !GetCamera()) return;
    _camParentTr = _cam->node()->Parent();
    if (!_camParentTr || _moveTr) return;

    _moveTr = _camParentTr;
    // Moving the parent drags the camera along, so its world position is saved and put back, and
    // the picture doesn't change.
    const Vec3 camPos = _cam->node()->Position();
    _camParentTr->SetPosition(GetLookAtPoint().value_or(_camParentTr->Position()));
    _cam->node()->SetPosition(camPos);
}

void CameraPhy::Move(const Vec3& delta) {
    Init();
    if (_moveTr) _moveTr->SetPosition(_moveTr->Position() + delta);
}

void CameraPhy::ZoomByScale(float distScale, const FloatCallback& callback) {
    Init();
    if (!_camParentTr) return;
    // When zooming is left to this callback, the one passed as a parameter isn't called.
    if (_setCamDistScale) return _setCamDistScale(distScale);

    const std::optional<Vec3> lookAt = GetLookAtPoint();
    if (!lookAt) return;
    // The camera slides along the line to the point it looks at: from a distance of 20, a scale of
    // 0.5 leaves 10, and 10 is what the callback is told.
    const Vec3 offset = (_cam->node()->Position() - *lookAt) * distScale;
    _cam->node()->SetPosition(*lookAt + offset);
    if (callback) callback(Length(offset));
}

void CameraPhy::ZoomByDist(float dist) {
    Init();
    const std::optional<Vec3> lookAt = GetLookAtPoint();
    if (_camParentTr && lookAt)
        _cam->node()->SetPosition(*lookAt + Normalized(_cam->node()->Position() - *lookAt) * dist);
}

void CameraPhy::Rotate() {
    if (_onRotateY) return;
    Init();
    const auto* shared = Setting::SharedSystemData::instance();
    if (!_camParentTr || !shared) return;

    // A setting of 90 with the last end at 0 gives a step of -90, a middle of -45 and an end of
    // -90.
    const float step = -shared->userCamLeftRightAngle;
    _yAngleSpeed = 0;
    _yAngleMid = _yAngleEnd + step / 2;
    _yAngleEnd += step;
    _onRotateY = true;
}

void CameraPhy::UpdatePhy() {
    if (!_onRotateY || !_camParentTr) return;
    Get360Angles();
    // Read after the wrap in Get360Angles, so that a shift by 360 isn't taken for a turn. Only the
    // difference is applied, which keeps whatever other rotation the parent has.
    const float before = _yAngle;
    UpdateAngle();
    _camParentTr->SetRotation(AngleAxis(_yAngle - before, kUp) * _camParentTr->Rotation());
}

void CameraPhy::UpdateAngle() {
    const auto* shared = Setting::SharedSystemData::instance();
    const float smoothTime = shared ? shared->GetUserCamLeftRightAngleTime() : 0;
    _onRotateY = TryGetNextAngle(_yAngleEnd, _yAngleMid, smoothTime, _yAngle, _yAngleSpeed);
}

void CameraPhy::Get360Angles() {
    const auto shift = [this](float turn) {
        // All three angles shift together, so their differences survive: -10, -90 and -45 become
        // 350, 270 and 315.
        for (float* angle : {&_yAngle, &_yAngleEnd, &_yAngleMid}) *angle += turn;
    };
    while (_yAngle < 0 && _yAngleEnd < 0) shift(360);
    while (_yAngle > 360 && _yAngleEnd > 360) shift(-360);
}

bool CameraPhy::TryGetNextAngle(float target, float mid, float smoothTime, float& angle, float& speed) {
    const float diff = target - angle;
    if (std::abs(diff) < AngleToler) {
        // Landing exactly on the target keeps small remainders from adding up over many turns.
        angle = target;
        return false;
    }

    // Smoothing alone would creep towards the end for ever: past the middle it keeps a least pace.
    const float sign = Sign(diff);
    const float next = SmoothDamp(angle, target, speed, smoothTime, Time::DeltaTime());
    const bool creeping = (next - angle) * sign < AngleToler && (angle - mid) * sign > 0;
    // The least pace can't overshoot, because at least AngleToler is still left to go here.
    angle = creeping ? angle + sign * AngleToler : next;
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
