#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Chooses among a team's summoners that share their spawn positions.
class ISpawnPosSelector {
public:
    virtual void AddSpawnPos(Unit* unit) = 0;
    virtual Unit* GetSpawnPos() = 0;
    virtual void Destroy() = 0;

protected:
    ~ISpawnPosSelector() = default;
};

}  // namespace Ostrevan::Ingame::Model
