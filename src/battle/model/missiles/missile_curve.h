#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
struct MissileParam;
}

namespace Ostrevan::Ingame::Model {

// The height of a lobbed missile. The rising part of the authored curve is mapped onto the way from the start to the
// peak, and the falling part onto the way from the peak to the ground.
class MissileCurve {
public:
    // With a curve, levels `dirNorm` and cuts `duration` to the time that the flight to the target takes.
    void Set(int worldMask, const Setting::MissileParam* missileParam, const Vec3& start, bool hasStartToTarget,
             const Vec3& startToTarget, Vec3& dirNorm, float& duration);
    float GetMoveDeltaHeight(float posY, float restTime);
    // The last move ends just under the ground.
    static float GetFinalMoveDeltaHeight(float posY, float moveTimeRatio);
    bool HasCurve() const { return _curve != nullptr; }
    void Clear() { _curve = nullptr; }

private:
    float FitToFlight(int worldMask, const Setting::MissileParam& param, const Vec3& start, float timeToTarget);
    float GetHeight(float curveVal, bool descending) const;
    void AimGunBarrel(const Setting::MissileParam& param, const Vec3& toTargetXZ) const;

    const Curve* _curve = nullptr;
    float _realTimeToCurveRatio = 0;
    float _upStartHeight = 0;
    float _downStartHeight = 0;
    bool _onDownCurve = false;
    float _curveShift = 0;  // The curve time at which the flight starts.
    float _startCurveVal = 0;
    float _upCurveValInv = 1;
    float _lastCurveVal = 0;
};

}  // namespace Ostrevan::Ingame::Model
