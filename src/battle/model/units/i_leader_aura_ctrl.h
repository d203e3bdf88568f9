#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Gives a team's leader an aura when enough of its cards have living units.
class ILeaderAuraCtrl {
public:
    virtual void MakeAura() = 0;
    virtual void Destroy() = 0;

protected:
    ~ILeaderAuraCtrl() = default;
};

}  // namespace Ostrevan::Ingame::Model
