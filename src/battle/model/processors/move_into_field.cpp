#include "battle/model/processors/move_into_field.h"

#include "battle/model/geometry/plane.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void MoveIntoField::SetUnit(Unit* unit, const Vec3& dir, float dist) {
    _dirXZNorm = GeoMath::DirXZ(dir);
    _restDist = dist;
    _on = true;
    // Like a throw, the way out ends a skill: a unit must not stand in a wall until its clip is over.
    if (ISkillCtrl* skills = unit->GetSkillCtrl()) skills->StopSkill(false, false);
    StartWalking(unit, true);
}

void MoveIntoField::UpdatePhy(float interval) {
    if (!_owner || !_on || _moveStepEnd || _owner->IsFlagOn(UnitFlag::State_Shock)) return;
    const float fullStep = _owner->GetMoveSpeed() * interval;
    const float step = std::min(fullStep, _restDist);
    _on = _restDist > fullStep;
    _restDist -= step;

    UnitPhy* phy = _owner->GetPhy();
    phy->SetNextRootPos(phy->GetRootPos() + _dirXZNorm * step, true);
    if (!GeoMath::IsZero(_dirXZNorm)) phy->SetNextRootForwardXZNorm(_dirXZNorm);
}

void MoveIntoFieldMngr::Start(Unit* unit, const Vec3& dir, float dist) {
    if (CanAct(unit)) Take()->SetUnit(unit, dir, dist);
}

}  // namespace Ostrevan::Ingame::Model
