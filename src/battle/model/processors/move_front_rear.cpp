/*
 * Drives a dash along the facing the unit had at the start, forward or backward by the sign of the
 * speed. UpdatePhy moves the unit and switches the clock off at a wall or at the stop distance;
 * the processor itself stays until CountTimer finds the clock off and stops it.
 */
#include "battle/model/processors/move_front_rear.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void MoveFrontRear::SetUnit(Unit* unit, const Setting::MoveFrontRearParam* moveFrontRearParam) {
    _owner = unit;
    _moveFrontRearParam = moveFrontRearParam;
    _clock.Start(moveFrontRearParam->duration);
    _dirXZNorm = unit->GetPhy()->GetRootForwardXZNorm();
    _onRear = moveFrontRearParam->speed < 0.0f;
    // Comes last because it destroys the processor when the unit has no action controller.
    AddToOwner();
}

void MoveFrontRear::UpdatePhy(float interval) {
    if (!_owner || !_clock.IsOn()) return;
    const float speed = _moveFrontRearParam->speed;
    float moveTime = _clock.TakeStep(_owner, interval);
    _clock.StopAtEnemyShield(_owner, _dirXZNorm, speed, moveTime);
    // CanMove may shorten moveTime, and what is left of the step is still walked below after the
    // clock has ended.
    if (!CanMove(_dirXZNorm * (moveTime * speed), moveTime)) _clock.End();

    bool hitWall;
    ModelHandler::instance()->UpdateMoveByDir(_owner, _dirXZNorm, speed, moveTime, false, hitWall);
    if (hitWall) _clock.End();
}

bool MoveFrontRear::CanMove(const Vec3& moveDelta, float& moveTime) const {
    if (!_moveFrontRearParam->hasStopDistToTarget) return true;
    const Unit* target = _owner->GetTarget();
    const float stopDist = _moveFrontRearParam->stopDistToTarget + (target ? target->GetPhy()->GetBodyRadius() : 0.0f);
    const float stopDistSqr = stopDist * stopDist;
    const Vec3 toTarget = _owner->GetTargetPos() - _owner->GetPhy()->GetRootPos();

    // A backward dash lasts while the unit stays within the stop distance: started outside it, it
    // does not move, and the step that would leave it is the last.
    if (_onRear) {
        if (SqrLengthXZ(toTarget) <= stopDistSqr) return SqrLengthXZ(toTarget - moveDelta) <= stopDistSqr;
        moveTime = 0.0f;
        return false;
    }

    const float speed = _moveFrontRearParam->speed;
    // Time until the unit is nearest to the target, within this step. At speed 10 with the target
    // 0.4 ahead, a step of 0.1 is cut to 0.04. Speed 0 is kept out of the division.
    const float timeToNearest = speed == 0.0f ? 0.0f : Clamp(DotXZ(toTarget, _dirXZNorm) / speed, 0.0f, moveTime);
    if (SqrLengthXZ(toTarget - _dirXZNorm * (speed * timeToNearest)) >= stopDistSqr) return true;
    moveTime = timeToNearest;
    return false;
}

void MoveFrontRear::CountTimer(float) {
    if (!_owner || !_clock.IsOn()) Stop();
}

void MoveFrontRear::OnStopped(Unit& owner) {
    owner.GetView()->StopMoveFrontRear();
    if (IAlertCtrl* alertCtrl = owner.GetAlertCtrl()) alertCtrl->StopAllAlerts();
}

void MoveFrontRearMngr::Start(Unit* unit, int paramElem) {
    if (!CanAct(unit)) return;
    if (const auto* param = unit->GetModelEventParam()->GetMoveFrontRearParam(paramElem)) Take()->SetUnit(unit, param);
}

}  // namespace Ostrevan::Ingame::Model
