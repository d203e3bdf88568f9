/*
 * Turns a unit towards its target on each physics update while the processor has an owner, and
 * stops once that owner is gone or, for the timed kind, once its duration has also run out.
 */
#include "battle/model/processors/look_target.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

void FacingProcessor::StartFacing(Unit* unit) {
    _owner = unit;
    _zeroDelay = false;
    AddToOwner();
}

void FacingProcessor::UpdatePhy(float) {
    // The exchange clears the flag, so however many events came in since the last update, one turn
    // uses them up.
    if (_owner) _owner->LookAtTarget(std::exchange(_zeroDelay, false));
}

void FacingProcessor::RecvAnimEvent(Setting::AnimEventType type, int, float) {
    if (_owner && type == Setting::AnimEventType::LookAtTarget) _zeroDelay = true;
}

void LookTarget::CountTimer(float) {
    if (!_owner) Stop();
}

void LookingTarget::SetUnit(Unit* unit, const Setting::LookingTargetParam& lookingTargetParam) {
    _restTime = lookingTargetParam.duration;
    StartFacing(unit);
}

void LookingTarget::CountTimer(float elapsedTime) {
    _restTime -= elapsedTime;
    if (!_owner || _restTime <= 0.0f) Stop();
}

void LookTargetMngr::Start(Unit* unit) {
    if (CanAct(unit)) Take()->SetUnit(unit);
}

void LookingTargetMngr::Start(Unit* unit, int paramElem) {
    if (!CanAct(unit)) return;
    // Without a param for this element no processor is taken.
    if (const auto* param = unit->GetModelEventParam()->GetLookingTargetParam(paramElem)) Take()->SetUnit(unit, *param);
}

}  // namespace Ostrevan::Ingame::Model
