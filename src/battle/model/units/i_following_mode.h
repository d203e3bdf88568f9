#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/unit_cache.h"

namespace Ostrevan::Ingame::Model {

// A unit's answer to its leader's call.
class IFollowingMode {
public:
    // True when following took the decision; false leaves it to the unit.
    virtual bool TryFollow() = 0;
    virtual void SetHoldFireOnOff(bool onOff) = 0;
    virtual void Destroy() = 0;

protected:
    ~IFollowingMode() = default;
};

}  // namespace Ostrevan::Ingame::Model
