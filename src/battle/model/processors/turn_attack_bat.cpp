/*
 * Tracks the swung segment across physics steps. An update hands the place reached last time over
 * as the start of the sweep, then turns and stretches the segment and lays it out at the body's
 * next position and facing. The first update after a clear lays it out at the body's present place
 * beforehand, so the sweep has a true start.
 */
#include "battle/model/processors/turn_attack_bat.h"

#include "battle/model/geometry/plane.h"
#include "battle/model/units/unit_phy.h"
#include "battle/setup/records/impact_data.h"

namespace Ostrevan::Ingame::Model {

void TurnAttackBat::UpdateBat(const Setting::TurnAtkParam& param, const UnitPhy& body, float elapsedTime) {
    if (!_hasBat) {
        _hasBat = true;
        _batAngle = param.batAngle;
        _batLen = param.batLen;
        _batTime = 0;
        _batLenVarIndex = -1;
        UpdateNextBatPos(param, body.GetRootPos(), body.GetRootForwardXZNorm());
    }
    _batStartPos = _nextBatStartPos;
    _batEndPos = _nextBatEndPos;
    _batAngle += param.batTurnSpeed;  // Authored per step, not per second.
    UpdateBatLen(param, elapsedTime);
    UpdateNextBatPos(param, body.GetNextRootPos(), body.GetNextRootForwardXZNorm());
}

void TurnAttackBat::UpdateBatLen(const Setting::TurnAtkParam& param, float elapsedTime) {
    const auto& changes = param.batLenVar;
    const auto growUntil = [&](float time) {
        if (_batLenVarIndex >= 0) _batLen += changes[_batLenVarIndex].incDecSpeed * (time - _batTime);
        _batTime = time;
    };
    const float endTime = _batTime + elapsedTime;
    // Splits the step at the length changes. With speed 2 from time 0 and -1 from time 1, a step
    // from 0.9 to 1.1 adds 0.2 and takes off 0.1. The entries must be in order of time; one right
    // on the end waits for the next step.
    while (_batLenVarIndex + 1 < std::ssize(changes) && changes[_batLenVarIndex + 1].time < endTime) {
        growUntil(changes[_batLenVarIndex + 1].time);
        ++_batLenVarIndex;
    }
    growUntil(endTime);
}

void TurnAttackBat::UpdateNextBatPos(const Setting::TurnAtkParam& param, const Vec3& nextBodyPos,
                                     const Vec3& nextBodyForwardXZNorm) {
    _nextBatStartPos = nextBodyPos + GeoMath::FromBodyFrame(param.batPos, nextBodyForwardXZNorm);
    _nextBatEndPos =
        _nextBatStartPos + _batLen * GeoMath::FromBodyFrame(DirectionOfYaw(_batAngle), nextBodyForwardXZNorm);
}

}  // namespace Ostrevan::Ingame::Model
