#pragma once

#include <cstdint>

#include "battle/model/units/unit_id.h"
#include "battle/setup/records/impact_type.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

// A unit's stat buffs and its damage and healing over time.
class IBuffUpDownUnit {
public:
    virtual ~IBuffUpDownUnit() = default;

    // Adds a stack, or restarts the time of the stack that has this id. A duration of 0 never runs out.
    virtual void Add(int64_t buffId, float buffVal, float duration, const Setting::IBuffData* buffData,
                     const Vec3& hitDir, UnitId* makerId, bool withUI) = 0;
    // Takes the side's total of a summed impact, if the unit holds that impact itself.
    virtual void SetBuffSumVal(int impactId, int count, float addBuff, float mulBuff, bool applyToUnitInstantly) = 0;
    // Hides the icons, effects and sounds of one type; the buffs stay.
    virtual void StopFx(Setting::ImpactType impactType) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

// The impacts whose stacks are counted over a whole side.
class IBuffUpDownSumCtrl {
public:
    virtual ~IBuffUpDownSumCtrl() = default;

    virtual void Add(int64_t buffId, float duration, const Setting::IBuffData* buffData, UnitId* makerId) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
