/*
 * Keeps a unit near its parent and otherwise sends it against the parent's target. TryFollow
 * decides on the way back and records it in _onFollowing, which makes TryMoveToParentTarget stand
 * aside meanwhile. Both return true when they have taken the step.
 */
#include "battle/model/control/bodyguarding.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void Bodyguarding::SetUnit(Unit* unit, Unit* parent) {
    _owner = unit;
    _parentCache.SetUnit(parent);
    _onFollowing = false;
    unit->SetBodyguarding(this);
}

bool Bodyguarding::TryFollow() {
    Unit* parent = _parentCache.GetUnit();
    if (!_owner || !parent || _owner->IsFlagOn(UnitFlag::State_UnmovableAir)) return false;
    if (!_owner->GetActionCtrl()->CanChangePhyCtrl() || _owner->GetSkillCtrl()->IsOnSkill()) return false;

    // A fight may draw it further away, but once on its way back it comes all the way.
    _onFollowing = _onFollowing && IsMovedBy(_owner, this);
    const Setting::UnitData& parentData = *parent->GetUnitData();
    // With a followRange of 8 and a followInRange of 3, a fighting unit at distance 5 stays. Past
    // 8 it turns back, and from then on the limit is 3, so it does not stop again at 7.
    const float keep = _owner->IsCombat() && !_onFollowing ? parentData.followRange : parentData.followInRange;
    if (SqrDistXZ(_owner, parent) < keep * keep) {
        _onFollowing = false;
        return false;
    }
    if (IsRooted(_owner)) return false;

    if (_owner->IsNoAction()) {
        Idle(_owner);
    } else if (!std::exchange(_onFollowing, true)) {
        const Vec3 offset = RandomDirXZ() * parentData.followInRange;
        ModelHandler::instance()->StartMoveToUnitOffset(_owner, parent, offset, 1, this);
    }
    return true;
}

bool Bodyguarding::TryMoveToParentTarget() {
    Unit* parent = _parentCache.GetUnit();
    if (!_owner || !parent || _onFollowing || !_owner->GetActionCtrl()->CanChangePhyCtrl()) return false;

    Unit* target = parent->GetTarget();
    // For a leader only the marked target counts, and only while it is in range.
    if (parent->IsLeader()) target = parent->IsMarkedTargetInRange() ? parent->GetMarkedTarget() : nullptr;
    if (IsDead(target)) {
        Idle(_owner);
    } else {
        ModelHandler::instance()->StartMoveToUnit(_owner, target, 1, nullptr);
    }
    // Idling counts as a decision too, so the caller does not go on to roaming.
    return true;
}

void Bodyguarding::Destroy() {
    if (_owner) std::exchange(_owner, nullptr)->SetBodyguarding(nullptr);
    _parentCache.Clear();
    ReturnToPool();
}

void BodyguardingMngr::MakeCtrl(Unit* unit, Unit* parent) {
    if (unit && parent) Bodyguarding::Make(_pool)->SetUnit(unit, parent);
}

}  // namespace Ostrevan::Ingame::Model
