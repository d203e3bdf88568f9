#pragma once

#include "battle/model/units/dealer.h"
#include "core/linked_list.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}

namespace Ostrevan::Ingame::Model {

class DealMaker;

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

    // Inline, so that a unit's step passes by without a call when it has no reactions, the usual case.
    bool HasReactions() const { return _list.GetHead() != nullptr; }

protected:
    LinkedList<DealMaker> _list;  // The running reactions, in the order they were given.
};

}  // namespace Ostrevan::Ingame::Model
