#pragma once

#include "battle/model/units/unit_ai.h"

namespace Ostrevan::Ingame::Model {

// Decides for the boss of a monster team.
class AiBoss final : public IUnitAi {
public:
    void UpdateAi(Unit* unit) override;
};

}  // namespace Ostrevan::Ingame::Model
