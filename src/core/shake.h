#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace Ostrevan::inline Tool {

// Shakes its node around the place where it stood at the first shake.
class Shake : public Component {
public:
    // `power` is the reach along each axis; it fades over the last quarter. `curve` scales it over 0 to 1.
    void StartShake(float duration, float power, const Curve* curve = nullptr);
    void DisableShake();
    void EnableShake() { _canShake = true; }

    OSV_FIELDS(_canShake)

private:
    Task Shaking(float duration, float power, std::optional<Curve> curve);
    void StopShake();
    void RestorePos();

    bool _canShake = false;
    std::optional<Vec3> _initPos;
    StepHandle _shaking;
    RandomStream _random;  // It draws once a frame, which must not steer the battle.
};

}  // namespace Ostrevan::inline Tool
