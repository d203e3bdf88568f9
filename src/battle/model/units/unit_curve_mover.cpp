/*
 * Moves a position through a timed flight, one interval a call. A start method resets the clock
 * and picks the heights; SimulateNextPos then advances the time, shifts the position over the
 * ground and takes its height from SimulateHeight, until the time runs out or the ground is
 * reached.
 */
#include "battle/model/units/unit_curve_mover.h"

namespace Ostrevan::Ingame::Model {

void UnitCurveMover::StartZeroXZMove(float startHeight, const Curve* curve, float maxHeight, float duration) {
    _hasDirXZ = false;
    StartUpDown(startHeight, curve, maxHeight, duration);
}

void UnitCurveMover::StartMove(float startHeight, const Curve* curve, float maxHeight, float duration,
                               const Vec3& dirXZNorm, float speedXZ) {
    _hasDirXZ = true;
    _dirXZNorm = dirXZNorm;
    _speedXZ = speedXZ;
    StartUpDown(startHeight, curve, maxHeight, duration);
}

void UnitCurveMover::StartUpDown(float startHeight, const Curve* curve, float maxHeight, float duration) {
    _curve = curve;
    _duration = duration;
    _elapsedTime = 0;
    _lastCurveVal = curve->Evaluate(0);
    _onDownCurve = false;
    // With a start of 5 and a peak of 3 the height is held, then falls from 5; with 1 and 3 it
    // rises from 1 and falls from 3.
    _waitDownCurve = maxHeight < startHeight;
    _upStartHeight = startHeight;
    _downStartHeight = _waitDownCurve ? startHeight : maxHeight;
    _onMove = true;
}

Vec3 UnitCurveMover::SimulateNextPos(const Vec3& lastPos, float interval) {
    if (!_onMove) return lastPos;

    _elapsedTime += interval;
    const float restTime = _duration - _elapsedTime;
    _onMove = restTime > 0;
    // The last step is cut to the time left: with a duration of 1, a step of 0.1 that ends at 1.05
    // moves for only 0.05.
    const float stepTime = _onMove ? interval : interval + restTime;

    Vec3 pos = lastPos;
    if (_hasDirXZ) pos += _dirXZNorm * (stepTime * _speedXZ);
    // A flight that has just ended skips the curve, so a duration of zero is never divided by.
    if (_onMove) pos.y = SimulateHeight(pos.y);
    if (!_onMove || pos.y <= MinPosY) {
        _onMove = false;
        pos.y = MinPosY;
    }
    return pos;
}

float UnitCurveMover::SimulateHeight(float lastHeight) {
    const float curveVal = _curve->Evaluate(_elapsedTime / _duration);
    // The first drop beyond the tolerance starts the fall for good: a later rise of the curve
    // still scales the falling height.
    if (_lastCurveVal - curveVal > FloatToler) {
        _onDownCurve = true;
        _waitDownCurve = false;
    }
    _lastCurveVal = curveVal;

    if (_onDownCurve) return curveVal * _downStartHeight;
    if (_waitDownCurve) return lastHeight;
    return _upStartHeight + curveVal * (_downStartHeight - _upStartHeight);
}

void UnitCurveMover::Reset() {
    _onMove = false;
    _curve = nullptr;
}

}  // namespace Ostrevan::Ingame::Model
