/*
 * Starts, prolongs and shows a stun. Both `Start` overloads meet in `DoStart`, which first offers
 * the stun to a running one and takes a new object only if that fails. The stunned pose waits for
 * `ResumePhyCtrl`, with `_badView` telling whether it is still owed.
 */
#include "battle/model/processors/stun.h"

#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Stun::SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                   UnitId* makerId) {
    // Set anew for each use, as an object used before may still hold false.
    _badView = true;
    unit->GetView()->ShowCC(duration);
    Afflict(unit, buffData, duration, hitDir, makerId);
}

void Stun::ResumePhyCtrl() {
    Unit* owner = _owner;
    // The exchange makes the pose start once; without an owner the flag is left untouched.
    if (!owner || !std::exchange(_badView, false)) return;
    if (ISkillCtrl* skillCtrl = owner->GetSkillCtrl()) skillCtrl->StopSkill(false, false);
    owner->GetView()->Stun(true);
}

void Stun::OnStopped(Unit& owner) {
    // Ends the pose only if it was started.
    if (!_badView) owner.GetView()->Stun(false);
}

void StunMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                     UnitId* makerId) {
    if (buffData) DoStart(target, buffData, duration, hitDir, makerId);
}

void StunMngr::Start(Unit* target, float duration, UnitId* makerId) {
    DoStart(target, nullptr, duration, kForward, makerId);
}

void StunMngr::DoStart(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                       UnitId* makerId) {
    if (!CanStartOn(target, UnitFlag::State_NonAlive)) return;
    if (CrowdControl::TryAddToRunning(target, ActionType::Stun, buffData, duration, hitDir, makerId)) return;
    Take()->SetUnit(target, buffData, duration, hitDir, makerId);
}

}  // namespace Ostrevan::Ingame::Model
