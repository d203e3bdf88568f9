/*
 * Eases an angle towards an end that StartChange sets and Limit may shift while the change runs,
 * until Advance finds it within AngleToler, snaps it to the end and finishes the change.
 */
#include "battle/view/camera/user_cam_angle.h"

#include "engine/math/math.h"

namespace Ostrevan::Ingame::View {

void UserCamAngle::StartChange(float delta) {
    _moving = true;
    _speed = 0;
    _mid = _end;
    ShiftEnd(delta);
}

// Half the shift keeps _mid halfway along: after StartChange(40) from 0 it is 20, and a further
// shift of -10 makes the end 30 and _mid 15.
void UserCamAngle::ShiftEnd(float delta) {
    _end += delta;
    _mid += delta / 2;
}

void UserCamAngle::Limit(float viewAngle, float min, float max) {
    if (!_moving) return;
    const float endView = DeltaAngle(0, _end + viewAngle);
    ShiftEnd(Clamp(endView, min, max) - endView);
}

// All three values shift alike, so the distance left and the midpoint test in Advance are
// unaffected.
void UserCamAngle::WrapTogether() {
    const auto shift = [this](float turn) {
        _angle += turn;
        _end += turn;
        _mid += turn;
    };
    while (_angle < 0 && _end < 0) shift(360);
    while (_angle > 360 && _end > 360) shift(-360);
}

void UserCamAngle::Advance(float smoothTime, float deltaTime) {
    if (!_moving) return;
    WrapTogether();
    if (std::abs(_end - _angle) <= AngleToler) {
        _angle = _end;
        _moving = false;
        return;
    }

    // Past the midpoint the steps have a floor, or the change would creep on and refuse the player's next drag.
    const float direction = Sign(_end - _angle);
    const float next = SmoothDamp(_angle, _end, _speed, smoothTime, deltaTime);
    const bool creeping = std::abs(next - _angle) < AngleToler && (_angle - _mid) * direction > 0;
    _angle = creeping ? _angle + direction * AngleToler : next;
}

}  // namespace Ostrevan::Ingame::View
