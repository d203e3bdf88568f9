#pragma once

namespace Ostrevan::Ingame::Model {

class Unit;

// Every loss of hit points goes through here: immortality, shields, hit-count units and death.
class Damage {
public:
    // `hpChange` is negative for damage. Returns the change that really reached the unit's hit points.
    float Apply(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId, bool ignoreShield);
};

}  // namespace Ostrevan::Ingame::Model
