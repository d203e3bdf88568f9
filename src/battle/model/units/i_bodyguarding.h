#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// The decisions of a unit that guards another. Both answer whether they took the decision.
class IBodyguarding {
public:
    virtual bool TryFollow() = 0;
    virtual bool TryMoveToParentTarget() = 0;
    virtual void Destroy() = 0;

protected:
    ~IBodyguarding() = default;
};

}  // namespace Ostrevan::Ingame::Model
