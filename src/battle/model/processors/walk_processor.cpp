/*
 * Runs a walk's animation and its end. A pause request on a striding unit turns the animation off
 * and waits for the stride's end event, which has the next count stop the action; resuming before
 * that event drops the wait and turns the animation back on.
 */
#include "battle/model/processors/walk_processor.h"

#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void WalkProcessor::StartWalking(Unit* unit, bool badView) {
    _owner = unit;
    _moveStep = unit->IsFlagOn(UnitFlag::Inborn_MoveStep | UnitFlag::Inborn_Boss);
    _moveStepEnd = _waitStepEnd = false;
    _badView = badView;
    AddToOwner();
}

void WalkProcessor::ResumePhyCtrl() {
    if (!_owner || !_badView) return;
    _badView = _waitStepEnd = false;
    _owner->GetView()->Move(true);
}

// False means there is no stride to wait for, true that the walk goes on until the stride ends.
bool WalkProcessor::ResvPausePhyCtrl() {
    if (!_owner || !_moveStep) return false;
    if (_waitStepEnd) return true;
    if (_badView) return false;
    _waitStepEnd = _badView = true;
    _owner->GetView()->Move(false);
    return true;
}

void WalkProcessor::CountTimer(float) {
    if (!_owner || _moveStepEnd) Stop();
}

void WalkProcessor::RecvAnimEvent(Setting::AnimEventType type, int, float) {
    if (!_owner || type != Setting::AnimEventType::MoveOneStepEnd || !_waitStepEnd) return;
    _moveStepEnd = true;
    _waitStepEnd = false;
    // The stride is over: the next count stops the walk.
    if (IActionCtrl* actionCtrl = _owner->GetActionCtrl()) actionCtrl->CountFromNow(this);
}

void WalkProcessor::OnStopped(Unit& owner) {
    // A reserved pause has already sent this, so it isn't sent twice.
    if (!_badView) owner.GetView()->Move(false);
}

}  // namespace Ostrevan::Ingame::Model
