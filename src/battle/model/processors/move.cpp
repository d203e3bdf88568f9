/*
 * Walks a unit along a direction, to a position, after another unit or with its squad, one physics
 * step at a time. The manager's start calls all fill one pooled processor, goal first and then
 * mover, and the goal's type picks the branch that each step takes. Movement itself is done by the
 * model handler or the squad; this code works out speed, goal and facing for them. An animation
 * event only leaves a flag, which the next step uses up.
 */
#include "battle/model/processors/move.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void Move::SetGoal(Type type, const Vec3& dirOrPos, Unit* target) {
    _type = type;
    _dirOrPos = dirOrPos;
    _targetCache.SetUnit(target);
    // Armed for walks by direction alone: the first step that gets to walk snaps the facing to the
    // direction, and later steps leave it alone.
    _badLookDir = type == Type::ByDir;
}

void Move::SetUnit(Unit* unit, float moveSpeedScale, const void* caller) {
    _caller = caller;
    _moveSpeedScale = moveSpeedScale;
    _zeroDelayLookAtTarget = false;
    // A move that replaces another takes over its running animation.
    const IActionCtrl* actionCtrl = unit->GetActionCtrl();
    const IUnitProcessor* replaced = actionCtrl ? actionCtrl->GetProc(ActionType::Move) : nullptr;
    // True when there is no earlier move, or when the one there is in bad view and so has no
    // animation worth taking over.
    StartWalking(unit, !replaced || replaced->IsBadView());
}

void Move::UpdatePhy(float interval) {
    if (!_owner) return;
    // Taken before the early returns, so a turn asked for ahead of a shocked step is dropped, not
    // saved until the shock ends.
    const bool turnAtOnce = std::exchange(_zeroDelayLookAtTarget, false);
    if (_owner->IsFlagOn(UnitFlag::State_Shock)) return;
    if (_moveStepEnd) {
        if (turnAtOnce) _owner->LookAtTarget(true);
        return;
    }

    const float speed = _owner->GetMoveSpeed() * _moveSpeedScale;
    if (_type == Type::ByDir) {
        WalkByDir(speed, interval);
    } else if (_type == Type::ToSquad) {
        if (ISquad* squad = _owner->GetSquad()) squad->UpdateMoveToSquad(interval, _owner->GetSquadMember());
    } else if (WalkToGoal(speed, interval) && turnAtOnce) {
        // Read after the walk, so the unit snaps to whatever next facing that step has left.
        UnitPhy* phy = _owner->GetPhy();
        phy->ResetRootForwardXZNorm(Vec3(phy->GetNextRootForwardXZNorm()));
    }
}

void Move::WalkByDir(float speed, float interval) {
    // Without a direction the unit keeps its facing, rather than face nowhere.
    if (std::exchange(_badLookDir, false) && !GeoMath::IsZero(_dirOrPos))
        _owner->GetPhy()->ResetRootForwardXZNorm(_dirOrPos);
    bool hitWall;
    ModelHandler::instance()->UpdateMoveByDir(_owner, _dirOrPos, speed, interval, true, hitWall);
}

// False when the unit to walk to is gone.
bool Move::WalkToGoal(float speed, float interval) {
    IModelHandler* model = ModelHandler::instance();
    if (_type == Type::ToPos) {
        model->UpdateMove(_owner, true, false, _dirOrPos, speed, interval, nullptr);
        return true;
    }
    // Asked again at every step, since the target may vanish mid-walk; the unit then gets no
    // movement from this step.
    const Unit* target = _targetCache.GetUnit();
    if (!target) return false;

    Vec3 goal = target->GetPhy()->GetRootPos();
    if (_type == Type::ToUnitOffset) {
        // Here `_dirOrPos` holds an offset, and the goal becomes a spot near the target that suits
        // the mover's world, its air or ground movement and its body radius.
        goal = model->GetClosestLandablePos(_owner->GetWorldMask(), _owner->IsFlagOn(UnitFlag::Mask_AirMover), goal,
                                            _dirOrPos, _owner->GetPhy()->GetBodyRadius(), target->GetTrap());
    }
    const bool toDetectedTarget = _owner->IsCombat() || target->GetTeamId() == _owner->GetTeamId();
    // An offset walk never counts as going to an enemy, even when the target belongs to another
    // alliance.
    const bool toEnemy = _type == Type::ToUnit && target->GetAllianceId() != _owner->GetAllianceId();
    model->UpdateMove(_owner, toDetectedTarget, toEnemy, goal, speed, interval, target->GetTrap());
    return true;
}

void Move::RecvAnimEvent(Setting::AnimEventType type, int paramElem, float floatVal) {
    if (_owner && type == Setting::AnimEventType::LookAtTarget) _zeroDelayLookAtTarget = true;
    WalkProcessor::RecvAnimEvent(type, paramElem, floatVal);
}

void Move::Release() {
    _caller = nullptr;
    _targetCache.Clear();
}

void MoveMngr::StartByDir(Unit* mover, const Vec3& dir, const void* caller) {
    // The height part is dropped, because the same vector later serves as a facing across the
    // ground.
    Start(mover, Move::Type::ByDir, GeoMath::DirXZ(dir), nullptr, 1.0f, caller);
}

void MoveMngr::StartToPos(Unit* mover, const Vec3& pos, const void* caller) {
    Start(mover, Move::Type::ToPos, pos, nullptr, 1.0f, caller);
}

void MoveMngr::StartToUnit(Unit* mover, Unit* target, float moveSpeedScale, const void* caller) {
    Start(mover, Move::Type::ToUnit, kZero3, target, moveSpeedScale, caller);
}

void MoveMngr::StartToUnitOffset(Unit* mover, Unit* target, const Vec3& offset, float moveSpeedScale,
                                 const void* caller) {
    Start(mover, Move::Type::ToUnitOffset, offset, target, moveSpeedScale, caller);
}

void MoveMngr::StartToSquad(Unit* mover, const void* caller) {
    Start(mover, Move::Type::ToSquad, kZero3, nullptr, 1.0f, caller);
}

void MoveMngr::Start(Unit* mover, Move::Type type, const Vec3& dirOrPos, Unit* target, float moveSpeedScale,
                     const void* caller) {
    if (!CanAct(mover)) return;
    Move* move = Take();
    move->SetGoal(type, dirOrPos, target);
    move->SetUnit(mover, moveSpeedScale, caller);
}

}  // namespace Ostrevan::Ingame::Model
