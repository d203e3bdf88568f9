#pragma once

#include "battle/model/combat/dealer.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

// A unit's timed reactions to being hit, such as thorns.
class IDealOnHit {
public:
    virtual ~IDealOnHit() = default;

    // The buff's value names the answering deal among the deal parameters of the unit that gave it.
    virtual void Add(UnitId* dealParamOwnerId, const Setting::IBuffData* buffData, float duration,
                     const Vec3& hitDir) = 0;
    // The unit was hit by `targetId`.
    virtual void Deal(UnitId* targetId, DealingType dealingType) = 0;
    virtual void CountTimer(float elapsedTime) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Ostrevan::Ingame::Model
