/*
 * Starts the hold on a unit or adds to one already running. The view shows it for the given
 * duration, and CrowdControl does the rest.
 */
#include "battle/model/processors/no_move.h"

#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void NoMove::SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                     UnitId* makerId) {
    unit->GetView()->ShowCC(duration);
    Afflict(unit, buffData, duration, hitDir, makerId);
}

void NoMoveMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                       UnitId* makerId) {
    if (!buffData || !CanStartOn(target, UnitFlag::State_NonAlive)) return;
    // A running hold takes in the new buff, so no second processor is taken from the pool.
    if (CrowdControl::TryAddToRunning(target, ActionType::NoMove, buffData, duration, hitDir, makerId)) return;
    Take()->SetUnit(target, buffData, duration, hitDir, makerId);
}

}  // namespace Ostrevan::Ingame::Model
