#pragma once

#include "battle/model/units/unit_id.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

// A state that a unit has or has not for a time: immortality, or immunity to crowd control.
class IBuffOnOff {
public:
    virtual ~IBuffOnOff() = default;

    // A further arrival can lengthen the buff but never shortens it.
    virtual void Add(const Setting::IBuffData* buffData, float duration, const Vec3& hitDir, UnitId* makerId) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
