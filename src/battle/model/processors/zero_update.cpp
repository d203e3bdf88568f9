/*
 * Turns a standing unit toward its target when an animation event asks: the event only raises a
 * flag, and the next physics step spends it, so several events before one step make one turn.
 */
#include "battle/model/processors/zero_update.h"

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void ZeroUpdate::SetUnit(Unit* unit) {
    _owner = unit;
    // A reused object could still hold a request from its last unit.
    _zeroDelayLookAtTarget = false;
    AddToOwner();
}

void ZeroUpdate::UpdatePhy(float) {
    if (_owner && std::exchange(_zeroDelayLookAtTarget, false)) _owner->LookAtTarget(true);
}

void ZeroUpdate::CountTimer(float) {
    if (!_owner) Stop();
}

void ZeroUpdate::RecvAnimEvent(Setting::AnimEventType type, int, float) {
    if (_owner && type == Setting::AnimEventType::LookAtTarget) _zeroDelayLookAtTarget = true;
}

void ZeroUpdateMngr::Start(Unit* unit) {
    if (CanAct(unit)) Take()->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
