/*
 * Starts a turn or a spinning attack on a unit that can act, drawing the processor from the pool
 * only after the checks pass.
 */
#include "battle/model/processors/turn_mngr.h"

#include "battle/model/processors/turn.h"
#include "battle/model/processors/turn_attack.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

void TurnMngr::Start(Unit* unit, bool hasDuration, float duration, float anglePerSec) {
    if (CanAct(unit)) Turn::Make(_pool)->SetUnit(unit, hasDuration, duration, anglePerSec);
}

void TurnAttackMngr::Start(Unit* unit, int paramElem) {
    if (!CanAct(unit)) return;
    // An element without a parameter starts nothing.
    if (const auto* param = unit->GetModelEventParam()->GetTurnAtkParam(paramElem))
        TurnAttack::Make(_pool)->SetUnit(unit, param, _buffIdMaker);
}

}  // namespace Ostrevan::Ingame::Model
