/*
 * Plays a list of rotations as a running angle: Set leaves no rest time, so the first UpdatePhy
 * with a positive interval loads rotation 0.
 */
#include "battle/model/zones/zone_rotate.h"

#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

void ZoneRotate::Set(const Setting::ZoneParam& zoneParam) {
    *this = {};
    _rotAngle = zoneParam.startRotAngle;
    _onRot = true;
}

bool ZoneRotate::UpdatePhy(float interval, const Setting::ZoneParam* zoneParam) {
    constexpr float kJumpDuration = 1e-4f;
    if (!_onRot) return false;

    // The time past the end of one rotation is carried into the next.
    while (interval > _restRotTime) {
        interval -= _restRotTime;
        Advance(_restRotTime);
        _onRot = zoneParam && _nextRotIndex < std::ssize(zoneParam->rotates);
        // Returning true here lets the caller still apply the angle at which the last rotation
        // ended.
        if (!_onRot) return true;

        const Setting::ZoneParam::Rotate& rotate = zoneParam->rotates[_nextRotIndex++];
        // A rotation of 90 over 2 runs at 45 per unit of time; one shorter than kJumpDuration is
        // added whole, without a division.
        if (rotate.duration < kJumpDuration) {
            _rotAngle += rotate.angle;
        } else {
            _restRotTime = rotate.duration;
            _rotAnglePerSec = rotate.angle / rotate.duration;
        }
    }
    Advance(interval);
    return true;
}

void ZoneRotate::Advance(float time) {
    _restRotTime -= time;
    _rotAngle += _rotAnglePerSec * time;
}

}  // namespace Ostrevan::Ingame::Model
