/*
 * Ties a processor to its unit's action controller and holds the shared checks for starting one.
 */
#include "battle/model/processors/pooled_processor.h"

#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void UnitProcessor::Stop() {
    Unit* owner = _owner;
    // If the controller no longer held this processor, the view is left alone, but the processor
    // is still destroyed.
    if (owner && owner->GetActionCtrl() && owner->GetActionCtrl()->RemoveProc(this)) OnStopped(*owner);
    Destroy();
}

void UnitProcessor::AddToOwner() {
    if (IActionCtrl* actionCtrl = _owner->GetActionCtrl()) {
        actionCtrl->AddProc(this);
    } else {
        // Nothing would run it, so it goes straight back.
        Destroy();
    }
}

bool CanStartOn(const Unit* unit, uint64_t refusalMask) {
    return unit && !unit->IsFlagOn(refusalMask);
}

bool CanAct(const Unit* unit) {
    return CanStartOn(unit, UnitFlag::State_OutOfControl);
}

}  // namespace Ostrevan::Ingame::Model
