/*
 * Keeps one move order for a unit and starts the walk when TryMove is called. MoveTo just stores
 * the goal, so an order given during a skill or loss of control waits until the unit can move.
 */
#include "battle/model/processors/move_to_input.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void MoveToInput::SetUnit(Unit* unit) {
    _owner = unit;
    _hasDst = _dstDirty = _ignoreEnemy = false;
    unit->SetMoveToInput(this);
}

void MoveToInput::MoveTo(const Vec3& pos, bool ignoreEnemy) {
    _dstPos = pos;
    _hasDst = _dstDirty = true;
    _ignoreEnemy = ignoreEnemy;
}

bool MoveToInput::TryMove(bool ignoreEnemy) {
    // An order is carried out only by a call with the same ignoreEnemy value it was given with.
    if (!_owner || !_hasDst || _ignoreEnemy != ignoreEnemy || _owner->IsFlagOn(NoMoveMask)) return false;
    IActionCtrl* actionCtrl = _owner->GetActionCtrl();
    if (!actionCtrl->CanChangePhyCtrl() || _owner->GetSkillCtrl()->IsOnSkill()) return false;

    const bool isNewDst = std::exchange(_dstDirty, false);
    _hasDst = SqrLengthXZ(_dstPos - _owner->GetPhy()->GetRootPos()) >= MaxMoveEndDistSqr;
    if (!_hasDst) return false;

    const IUnitProcessor* phyCtrl = actionCtrl->GetPhyCtrl();
    if (_owner->IsNoAction()) {
        // The walk carries this object as its caller, which tells it from walks started elsewhere;
        // an unchanged goal does not restart it.
        if (!actionCtrl->ResvPausePhyCtrl()) ModelHandler::instance()->StartZeroUpdate(_owner);
    } else if (isNewDst || !phyCtrl || phyCtrl->GetCaller() != this) {
        ModelHandler::instance()->StartMoveToPos(_owner, _dstPos, this);
    }
    return true;
}

void MoveToInput::Destroy() {
    // The unit must drop its pointer before the pool can hand this object out again.
    if (Unit* owner = std::exchange(_owner, nullptr)) owner->SetMoveToInput(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
