/*
 * Sends a unit running in random directions, with a new heading each time the turn timer runs out.
 * _badView tells whether the run still has to be shown: ResumePhyCtrl shows it and clears the
 * flag, while PausePhyCtrl and OnStopped end it only if it was shown.
 */
#include "battle/model/processors/panic.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

void Panic::SetUnit(Unit* unit, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                    UnitId* makerId) {
    _dirXZNorm = unit->GetPhy()->GetRootForwardXZNorm();
    _badView = true;
    _restTurnTime = 0.0f;
    unit->GetView()->ShowCC(duration);
    Afflict(unit, buffData, duration, hitDir, makerId);
}

void Panic::ResumePhyCtrl() {
    // Ending the skill may stop this processor and clear _owner, so the unit is kept in a local.
    Unit* owner = _owner;
    if (!owner || !std::exchange(_badView, false)) return;
    if (ISkillCtrl* skillCtrl = owner->GetSkillCtrl()) skillCtrl->StopSkill(false, false);
    owner->GetView()->Move(true);
}

void Panic::PausePhyCtrl() {
    if (!_owner) return;
    // The first step after a pause picks a new heading.
    _restTurnTime = 0.0f;
    if (!std::exchange(_badView, true)) _owner->GetView()->Move(false);
}

void Panic::UpdatePhy(float interval) {
    if (!_owner) return;
    const bool turns = _restTurnTime <= 0.0f;
    // The timer also runs during shock, but the unit neither turns nor moves then; a turn that
    // falls due waits for the shock to end.
    if (!turns) _restTurnTime -= interval;
    if (_owner->IsFlagOn(UnitFlag::State_Shock)) return;

    if (turns) {
        const float x = Random::Value() - 0.5f;
        const float z = Random::Value() - 0.5f;
        _dirXZNorm = GeoMath::DirXZ({x, 0.0f, z}, kForward);
        _owner->GetPhy()->ResetRootForwardXZNorm(_dirXZNorm);
        // A random value of 0.5 gives (0.5 + 1) * 0.3 = 0.45.
        _restTurnTime = (Random::Value() + 1.0f) * PanicTurnTime;
    }
    bool hitWall;
    ModelHandler::instance()->UpdateMoveByDir(_owner, _dirXZNorm, _owner->GetStat()->GetCurrent(StatType::MoveSpeed),
                                              interval, true, hitWall);
}

void Panic::OnStopped(Unit& owner) {
    // The flag is still set if the run was never shown or has been paused.
    if (!_badView) owner.GetView()->Move(false);
}

void PanicMngr::Start(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                      UnitId* makerId) {
    if (!buffData || !CanStartOn(target, UnitFlag::State_NonAlive)) return;
    if (CrowdControl::TryAddToRunning(target, ActionType::Panic, buffData, duration, hitDir, makerId)) return;
    Take()->SetUnit(target, buffData, duration, hitDir, makerId);
}

}  // namespace Ostrevan::Ingame::Model
