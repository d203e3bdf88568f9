#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_flag.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A lasting effect that lifts a unit, which meanwhile moves like a flyer.
class ILevitation {
public:
    virtual void StartDown() = 0;
    virtual void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) = 0;
    virtual void UpdatePhy(float interval) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;

protected:
    ~ILevitation() = default;
};

}  // namespace Ostrevan::Ingame::Model
