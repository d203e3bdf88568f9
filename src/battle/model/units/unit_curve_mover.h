#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Simulates a flight along an authored height curve, with or without a constant horizontal velocity. The rising part
// of the curve lifts from the start height to the peak; the falling part scales the peak down to the ground.
class UnitCurveMover {
public:
    void StartZeroXZMove(float startHeight, const Curve* curve, float maxHeight, float duration);
    void StartMove(float startHeight, const Curve* curve, float maxHeight, float duration, const Vec3& dirXZNorm,
                   float speedXZ);
    void StartUpDown(float startHeight, const Curve* curve, float maxHeight, float duration);
    Vec3 SimulateNextPos(const Vec3& lastPos, float interval);
    void ClearDirXZ() { _hasDirXZ = false; }
    void Stop() { _onMove = false; }
    void Reset();

    bool IsOnMove() const { return _onMove; }
    bool HasDirXZ() const { return _hasDirXZ; }
    const Vec3& GetDirXZNorm() const { return _dirXZNorm; }
    float GetRestTime() const { return _onMove ? _duration - _elapsedTime : 0; }

private:
    static constexpr float FloatToler = 1e-4f;
    static constexpr float MinPosY = 0;

    float SimulateHeight(float lastHeight);

    bool _onMove = false;
    const Curve* _curve = nullptr;
    float _duration = 0;
    float _elapsedTime = 0;
    float _lastCurveVal = 0;
    bool _onDownCurve = false;
    bool _waitDownCurve = false;  // The start lies above the peak: the height is held until the curve falls.
    float _upStartHeight = 0;
    float _downStartHeight = 0;
    bool _hasDirXZ = false;
    Vec3 _dirXZNorm{};
    float _speedXZ = 0;
};

}  // namespace Ostrevan::Ingame::Model
