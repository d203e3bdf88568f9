#pragma once

#include <cstdint>

#include "battle/model/units/unit_flag.h"

namespace Ostrevan::Ingame::Model {

class Unit;

// Every loss of hit points goes through here: immortality, shields, hit-count units and death.
class Damage {
public:
    static constexpr uint64_t NoDamageMask = UnitFlag::State_Die | UnitFlag::Inborn_NoHit;

    // `hpChange` is negative for damage. Returns the change that really reached the unit's hit points.
    float Apply(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId, bool ignoreShield);

    // Stores the hit points, and starts the unit's death at 0 or below. True when they ran out.
    static bool SetHp(Unit& unit, float hp, int fromTeamId);
};

}  // namespace Ostrevan::Ingame::Model
