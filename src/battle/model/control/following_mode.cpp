/*
 * Decides for a follower whether it has to move to its leader. TryFollow first settles whether the
 * unit answers the call, then goes on with a follow move, rests, or starts a new one. It returns
 * true when following has claimed the decision, and false when the unit is left to its other
 * business. The leader is looked up anew through _parentCache each time, so a missing leader ends
 * the selection.
 */
#include "battle/model/control/following_mode.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/followed_mode.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

namespace {

// A follower heads for a place this far inside the range, so that it does not start and stop at the edge.
constexpr float kArrivalRatio = 0.8f;

bool IsWithin(float sqrDist, float range) {
    // Compares squares, which spares the root; a unit exactly at the range counts as outside.
    return sqrDist < range * range;
}

}  // namespace

void FollowingMode::SetUnit(Unit* unit, Unit* parent) {
    _owner = unit;
    _parentCache.SetUnit(parent);
    _selected = _onFollowing = _showHoldFire = false;
    unit->SetFollowingMode(this);
    // Activate reaches only the units that are in the team at that moment, so one that joins
    // during a call takes the follow stats here.
    if (parent->GetFollowedMode()->IsActivated())
        unit->GetStat()->UpdateFollow(true, FollowedMode::GetFollowSpeedScale());
}

bool FollowingMode::TryFollow() {
    if (!_owner) return false;
    Unit* parent = _parentCache.GetUnit();
    const IFollowedMode* mode = parent ? parent->GetFollowedMode() : nullptr;
    if (!mode || _owner->IsFlagOn(UnitFlag::State_DieOrVegetable)) {
        ChangeSelected(false);
        return false;
    }
    // Such a unit is given no move, but it still has to be released once the call ends.
    if (_owner->IsFlagOn(UnitFlag::State_UnmovableAir)) {
        if (!mode->IsActivated()) ChangeSelected(false);
        return false;
    }

    const float sqrDist = SqrDistXZ(_owner, parent);
    const bool outside = parent->GetPhy()->DoesNeedKeepInBossRoom() && !_owner->GetPhy()->IsInBossRoom();
    if (mode->IsActivated()) {
        // Selection is only gained here: a follower that later leaves the selecting range stays
        // selected until the call ends.
        if (!mode->HasSelectingRange() || IsWithin(sqrDist, mode->GetSelectingRange())) ChangeSelected(true);
    } else if (_selected) {
        ChangeSelected(false);
        // Released close to the leader, the unit is free at once; farther away, or outside the
        // boss room, it goes on below and can still be brought back.
        if (!outside && IsWithin(sqrDist, mode->GetMaxAwayRange())) return false;
    }

    if (!_owner->GetActionCtrl()->CanChangePhyCtrl()) return false;
    if (_selected) _owner->Combat(false, nullptr);

    // If something else has taken over the unit's motion since, the follow move no longer counts
    // as running.
    _onFollowing = _onFollowing && IsMovedBy(_owner, this);
    if (_onFollowing && !outside) return ContinueFollowMove(*mode, sqrDist);

    if (ISkillCtrl* skills = _owner->GetSkillCtrl(); skills->IsOnSkill()) {
        // A skill holds back an unselected follower, while a selected one breaks it off, except a
        // wyvel on its button skill.
        if (!_selected || (_owner->IsWyvel() && skills->IsOnWyvelButtonSkill())) return false;
        skills->StopSkill(false, false);
    }

    const float range = _owner->IsCombat() ? mode->GetMaxAwayRange() : mode->GetMeetingRange();
    return !outside && IsWithin(sqrDist, range) ? Rest() : StartFollowMove(parent, outside);
}

// Near enough: one that answers the call waits, any other goes about its business.
bool FollowingMode::Rest() {
    if (_selected && !IsRooted(_owner)) Idle(_owner);
    return _selected;
}

bool FollowingMode::ContinueFollowMove(const IFollowedMode& mode, float sqrDist) {
    // In combat the move starts at the full away range but ends at 0.8 of it: with a range of 10
    // the unit sets off at 10 and stops below 8. Without that gap it would start and stop around
    // the limit.
    if (IsWithin(sqrDist, _owner->IsCombat() ? kArrivalRatio * mode.GetMaxAwayRange() : mode.GetMeetingRange())) {
        _onFollowing = false;
        return Rest();
    }
    if (!IsRooted(_owner) && _owner->IsNoAction()) Idle(_owner);
    return true;
}

bool FollowingMode::StartFollowMove(Unit* parent, bool outsideBossRoom) {
    // A rooted unit starts no move but still claims the decision.
    if (IsRooted(_owner)) return true;
    if (_owner->IsNoAction()) {
        Idle(_owner);
        return true;
    }

    // Passing this object as the caller of the move is what lets IsMovedBy recognise it at the
    // next decision.
    _onFollowing = true;
    if (outsideBossRoom) {
        // From outside the boss room it heads for the leader itself, since a random offset could
        // lie outside as well.
        ModelHandler::instance()->StartMoveToUnit(_owner, parent, 1, this);
    } else {
        const Vec3 offset = RandomDirXZ() * (kArrivalRatio * parent->GetFollowedMode()->GetMeetingRange());
        ModelHandler::instance()->StartMoveToUnitOffset(_owner, parent, offset, 1, this);
    }
    return true;
}

void FollowingMode::ChangeSelected(bool onOff) {
    if (!_owner || _selected == onOff) return;
    _selected = onOff;
    _owner->GetView()->ShowFollowMode(onOff, _showHoldFire);
}

void FollowingMode::Destroy() {
    // Has to come before the owner is let go, as ChangeSelected does nothing without one.
    ChangeSelected(false);
    if (_owner) std::exchange(_owner, nullptr)->SetFollowingMode(nullptr);
    _parentCache.Clear();
    ReturnToPool();
}

void FollowingModeMngr::MakeCtrl(Unit* unit, Unit* parent) {
    // SetUnit reads the parent's followed mode unchecked, so a parent without one is turned away
    // here.
    if (unit && parent && parent->GetFollowedMode()) FollowingMode::Make(_pool)->SetUnit(unit, parent);
}

}  // namespace Ostrevan::Ingame::Model
