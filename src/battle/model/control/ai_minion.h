#pragma once

#include "battle/model/units/unit_ai.h"

namespace Ostrevan::Ingame::Model {

// Decides for every unit that is neither leader nor boss: minions, monsters, the Wyvel, buildings, squad members.
class AiMinion final : public IUnitAi, public ISquadAi {
public:
    void UpdateAi(Unit* unit) override;

    bool UpdateSquadAi(Unit* unit) override;
    void UpdateAi_MoveToTarget(Unit* unit, Unit* target) override;
    void UpdateAi_ZeroUpdate(Unit* unit) override;
    void UpdateAi_LocalAvoidanceOrZeroUpdate(Unit* unit) override;

    static bool UpdateAi_LocalAvoidance(Unit* unit);
    static void UpdateAi_LocalAvoidanceOrLookTarget(Unit* unit);

private:
    static bool CanDecide(Unit* unit);
    static void WaitOutPause(Unit* unit);
    static bool TryGoForDetectedTarget(Unit* unit);
    void DecideWithoutTarget(Unit* unit);
};

}  // namespace Ostrevan::Ingame::Model
