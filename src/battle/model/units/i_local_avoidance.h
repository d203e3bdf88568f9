#pragma once

#include "battle/model/common/model_fwd.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// Lets a unit with nothing better to do step aside from those who press on it.
class ILocalAvoidance {
public:
    virtual void StartAvoid() = 0;
    virtual bool IsOnAvoiding() const = 0;
    virtual void ClearOnAvoiding() = 0;
    virtual void AddForce(const Vec3& forceCenter, float forceRadius) = 0;
    // Starts the side-step, if there is to be one, and answers how far it will carry the unit.
    virtual Vec3 ApplyAvoidDelta(float interval) = 0;
    virtual void Destroy() = 0;

protected:
    ~ILocalAvoidance() = default;
};

}  // namespace Ostrevan::Ingame::Model
