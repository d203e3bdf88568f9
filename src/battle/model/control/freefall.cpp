/*
 * Drops a unit straight down under constant acceleration. UpdatePhy moves it until it meets the
 * ground and clears _on; CountTimer then sees the landing, stops the processor and has the model
 * handler check for death by falling.
 */
#include "battle/model/control/freefall.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Freefall::SetUnit(Unit* unit) {
    _owner = unit;
    _on = true;
    _elapsedTime = 0;
    _downStartHeight = unit->GetPhy()->GetRootPos().y;
    AddToOwner();
}

void Freefall::ResumePhyCtrl() {
    if (!_owner) return;
    _owner->GetView()->ShadowOnOff(true);
    _owner->GetView()->StopMoveTrailFx();
}

void Freefall::UpdatePhy(float interval) {
    if (!_owner || !_on) return;
    _elapsedTime += interval;
    Vec3 next = _owner->GetPhy()->GetRootPos();
    // Taken from the start height and the total time, so rounding does not pile up over the steps:
    // after 1 second the drop is 0.5 * 10 * 1 = 5.
    next.y = _downStartHeight - 0.5f * FreeFallAcceleration * _elapsedTime * _elapsedTime;

    const float groundY = ModelHandler::instance()->GetPosY(_owner->GetWorldMask(), next);
    _on = next.y > groundY;
    // The last step can overshoot, so the unit is set exactly on the ground.
    if (!_on) next.y = groundY;
    _owner->GetPhy()->SetNextRootPos(next, !_on);
}

void Freefall::CountTimer(float) {
    // Kept in a local, so that the check after Stop does not depend on _owner.
    Unit* unit = _owner;
    if (unit && _on) return;
    Stop();
    if (unit) ModelHandler::instance()->CheckDeathFall(unit);
}

void Freefall::OnStopped(Unit& unit) {
    unit.GetView()->StopSummonMove();
    if (IAlertCtrl* alerts = unit.GetAlertCtrl()) alerts->StopAllAlerts();
}

void FreefallMngr::Start(Unit* unit) {
    if (CanStartOn(unit, UnitFlag::State_OutOfControl)) Take()->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
