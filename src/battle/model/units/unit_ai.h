#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Chooses what a unit does next. A decision keeps no state and moves nothing: it only starts or keeps actions.
class IUnitAi {
public:
    virtual void UpdateAi(Unit* unit) = 0;

protected:
    ~IUnitAi() = default;
};

// The decisions that a squad takes for its members.
class ISquadAi {
public:
    // False when the member has nothing to do, and the squad must move it.
    virtual bool UpdateSquadAi(Unit* unit) = 0;
    virtual void UpdateAi_MoveToTarget(Unit* unit, Unit* target) = 0;
    virtual void UpdateAi_ZeroUpdate(Unit* unit) = 0;
    virtual void UpdateAi_LocalAvoidanceOrZeroUpdate(Unit* unit) = 0;

protected:
    ~ISquadAi() = default;
};

}  // namespace Ostrevan::Ingame::Model
