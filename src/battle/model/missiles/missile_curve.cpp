/*
 * Gives a lobbed missile its height over time. Set chooses the curve, fits it to the distance and
 * the start height, and may shorten the flight. After that, one GetMoveDeltaHeight call per step
 * turns the time left into a vertical move, remembering whether the fall has begun. The final step
 * uses GetFinalMoveDeltaHeight instead.
 */
#include "battle/model/missiles/missile_curve.h"

#include <ranges>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/shared_system_data.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

using Setting::MissileParam;

namespace {

constexpr float kToler = 1e-4f;

const Curve* FindCurve(const MissileParam* param) {
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // Any miss here gives null, and the missile then flies straight.
    if (!param || !param->curve || !shared || param->curveId < 0 || param->curveId >= std::ssize(shared->curves))
        return nullptr;
    return &shared->curves[param->curveId];
}

// Of equal peaks, the last.
Curve::Key FindPeak(const Curve& curve) {
    Curve::Key peak{.time = 0.5f};
    for (const Curve::Key& key : curve.keys | std::views::reverse) {
        if (key.value > peak.value) peak = key;
    }
    return peak;
}

}  // namespace

void MissileCurve::Set(int worldMask, const MissileParam* missileParam, const Vec3& start, bool hasStartToTarget,
                       const Vec3& startToTarget, Vec3& dirNorm, float& duration) {
    *this = {};
    _upStartHeight = _downStartHeight = start.y;
    _curve = FindCurve(missileParam);
    if (!_curve) return;

    const MissileParam& param = *missileParam;
    // With no target, the range is what the missile would cover in its full duration.
    const Vec3 toTargetXZ = FlatXZ(hasStartToTarget ? startToTarget : dirNorm * param.speed * duration);
    dirNorm = GeoMath::DirXZ(toTargetXZ, dirNorm);
    if (param.speed < kToler) {
        _startCurveVal = _lastCurveVal = _curve->Evaluate(0);
        return;
    }

    const float timeToTarget = Length(toTargetXZ) / param.speed;
    // A target 12 away at speed 8 takes 1.5 seconds, so a duration of 2 is cut to 1.5.
    duration = std::min(duration, timeToTarget);
    const float peakVal = param.duration > kToler ? FitToFlight(worldMask, param, start, timeToTarget) : 1;
    // Read after FitToFlight, which sets the curve time at which the flight joins.
    _startCurveVal = _lastCurveVal = _curve->Evaluate(_curveShift);
    // A flight that starts at the peak has no rise to scale, so the factor stays 1 and nothing is
    // divided by zero.
    if (peakVal - _startCurveVal > kToler) _upCurveValInv = 1 / (peakVal - _startCurveVal);
    AimGunBarrel(param, toTargetXZ);
}

// Works out the peak's height and where on the curve the flight joins it. Returns the curve's value at its peak.
float MissileCurve::FitToFlight(int worldMask, const MissileParam& param, const Vec3& start, float timeToTarget) {
    const float flightTime = std::min(timeToTarget, param.duration);
    if (flightTime > kToler) _realTimeToCurveRatio = 1 / flightTime;

    // The authored height is that of a throw at full range; as under gravity, it goes with the square of the time.
    const float height =
        param.fixHeight ? param.height : param.height * timeToTarget * timeToTarget / (param.duration * param.duration);
    // With an authored height of 4 and a duration of 2, a target 1 second away gives 4 * 1 / 4 = 1
    // as the height to add here.
    const float peakHeight = height + ModelHandler::instance()->GetPosY(worldMask, start);
    const Curve::Key peak = FindPeak(*_curve);
    // A start at or above the peak height joins at the peak and only falls.
    _curveShift = peak.time;
    if (peakHeight > start.y) {
        _downStartHeight = peakHeight;
        // A start at 1 under a peak at 4 joins at sqrt(1 / 4), half of the way to the peak's time.
        // From the ground it joins at 0.
        _curveShift *= start.y > 0 ? std::sqrt(start.y / peakHeight) : 0;
    }
    return peak.value;
}

void MissileCurve::AimGunBarrel(const MissileParam& param, const Vec3& toTargetXZ) const {
    if (!param.gunBarrel) return;
    const float dist = Length(toTargetXZ);
    if (dist < kToler) return param.gunBarrel->SetForward(kUp);

    constexpr float kLookAhead = 0.1f;
    const float curveVal = _curve->Evaluate(_curveShift + (1 - _curveShift) * (_realTimeToCurveRatio * kLookAhead));
    const float rise = GetHeight(curveVal, curveVal < _lastCurveVal - kToler) - _upStartHeight;
    param.gunBarrel->SetForward(toTargetXZ * kLookAhead + kUp * (rise / (kLookAhead * dist)));
}

float MissileCurve::GetMoveDeltaHeight(float posY, float restTime) {
    if (!_curve) return 0;
    // Of a 2 second flight with 1.5 left, a quarter is done; joined at 0.2, the curve is read at
    // 0.2 + 0.25 * 0.8 = 0.4.
    const float progress = restTime > 0 ? 1 - _realTimeToCurveRatio * restTime : 1;
    const float curveVal = _curve->Evaluate(_curveShift + progress * (1 - _curveShift));
    // Latched, so a later flat or rising stretch cannot switch back to the rising formula.
    _onDownCurve |= curveVal < _lastCurveVal - kToler;
    _lastCurveVal = curveVal;
    return GetHeight(curveVal, _onDownCurve) - posY;
}

float MissileCurve::GetHeight(float curveVal, bool descending) const {
    if (descending) return curveVal * _downStartHeight;
    // From 1 to a peak of 4, with curve values 0.25 to 1, the value 0.625 is halfway and gives
    // 2.5.
    return _upStartHeight + (_downStartHeight - _upStartHeight) * (curveVal - _startCurveVal) * _upCurveValInv;
}

float MissileCurve::GetFinalMoveDeltaHeight(float posY, float moveTimeRatio) {
    const float drop = -posY - kToler;
    // The caller scales the move by this ratio, so it is divided out first: from height 3 with
    // half a step left, about -6 is returned and -3 is travelled.
    return moveTimeRatio >= kToler ? drop / moveTimeRatio : drop;
}

}  // namespace Ostrevan::Ingame::Model
