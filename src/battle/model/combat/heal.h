#pragma once

namespace Ostrevan::Ingame::Model {

class Unit;

// Every healing goes through here and is scaled by the unit's HealUp stat.
class Heal {
public:
    void Apply(Unit* unit, float hpChange, int fromTeamId, bool isCri, bool isDot);
};

}  // namespace Ostrevan::Ingame::Model
