/*
 * Steers a group of units as one body and decides when the group itself goes back to its pool.
 * UpdateAi works in passes: members first act on their own, then the idle ones gather or support,
 * and those still idle take their place in the formation. The passes talk to each other through
 * each member's bad-next-action flag, which means idle here. Removal is delayed: units leave the
 * list in CountTimer, which also ends a squad that is no longer needed.
 */
#include "battle/model/squads/squad.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_spawner.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_ai.h"

namespace Ostrevan::Ingame::Model {

void Squad::Init(ISquadAi* squadAi, Unit* squadSpawner) {
    _squadAi = squadAi;
    _destroyWhenNoUnit = false;
    _buttonInfo = nullptr;
    _squadSpawnerCache.SetUnit(squadSpawner);
    // Pooled squads are reused, so members, position, alert state and lock from an earlier use are
    // dropped here.
    Clear();
}

void Squad::Clear() {
    _squadPos.Clear();
    _adved = false;
    _members.Clear();
    _lock = nullptr;
}

void Squad::Destroy() {
    Clear();
    _squadSpawnerCache.Clear();
    _buttonInfo = nullptr;
    ReturnToPool();
}

// An empty, unlocked squad goes at once; otherwise CountTimer or Unlock finishes the job later.
void Squad::SetDestroyWhenNoUnit() {
    _destroyWhenNoUnit = true;
    if (IsDoneWith()) Destroy();
}

void Squad::Unlock(const void* key) {
    // Only the key that holds the lock can open it, so an owner whose lock was replaced has no
    // effect.
    if (key != _lock) return;
    _lock = nullptr;
    if (IsDoneWith()) Destroy();
}

void Squad::CountTimer(float /*elapsedTime*/) {
    // Has to run before the tests below, as removed units still count until the list is compacted.
    _members.UpdateMembers(_squadSpawnerCache);
    if (IsDoneWith()) {
        Destroy();
    } else if (GetUnitCount() == 0) {
        _squadPos.Clear();
    }
    _squadPos.ClearCurPos();
}

void Squad::AddUnit(UnitId* id) {
    Unit* unit = _members.Add(id, _squadSpawnerCache);
    // A unit that joins an alerted squad is alerted too, since GroupAd would return early for an
    // unchanged state.
    if (_adved) AdvToUnit(unit, true);
}

UnitId* Squad::GetFirstMemberId() const {
    const Unit* first = _members.GetFirstMember();
    return first ? first->GetId() : nullptr;
}

void Squad::KillAllMembers() {
    for (int i = GetUnitCount() - 1; i >= 0; --i) {
        if (Unit* unit = _members.GetUnit(i)) unit->Kill();
    }
}

void Squad::GroupAd(bool onOff) {
    if (_adved == onOff) return;
    _adved = onOff;
    for (int i = GetUnitCount() - 1; i >= 0; --i) AdvToUnit(_members.GetUnit(i), onOff);
}

void Squad::AdvToUnit(Unit* unit, bool onOff) {
    // A dying unit is left alone, so its spawner is not switched either.
    if (!unit || unit->IsFlagOn(UnitFlag::State_Die)) return;
    unit->SetKnowEnemies(onOff);
    if (ISpawner* spawner = unit->GetSpawner()) spawner->SpawnOnOff(onOff, /*byUnitEvent=*/false);
    if (onOff) return;
    unit->ClearTarget();
    unit->ClearMarkedTarget();
    unit->Combat(false, nullptr);
}

Unit* Squad::GetClosestSquadTarget(const Vec3& pos) const {
    Unit* closest = nullptr;
    float closestSqrDist = 0;
    for (int i = GetUnitCount() - 1; i >= 0; --i) {
        const Unit* member = _members.GetUnit(i);
        if (!member || !member->GetTarget()) continue;
        // Measures from the target to the given point on the ground plane; where the member stands
        // plays no part.
        const float sqrDist = SqrLengthXZ(member->GetTargetPos() - pos);
        if (closest && sqrDist >= closestSqrDist) continue;
        closest = member->GetTarget();
        closestSqrDist = sqrDist;
    }
    return closest;
}

void Squad::UpdateMoveToSquad(float moveDuration, ISquadMember* member) {
    _squadPos.UpdateMoveToSquad(moveDuration, member);
}

void Squad::UpdateAi() {
    _squadPos.ClearCurPos();
    bool someoneIsIdle = false;
    Unit* squadTarget = LetMembersDecide(someoneIsIdle);
    // With every member busy there is nothing to gather or line up.
    if (!someoneIsIdle) return;
    GatherOrSupport(squadTarget);
    TakeFormation();
}

// Gives the target of the first member who found something to do.
Unit* Squad::LetMembersDecide(bool& someoneIsIdle) {
    Unit* squadTarget = nullptr;
    bool someoneJoined = false;
    for (int i = 0, count = GetUnitCount(); i < count; ++i) {
        Unit* unit = _members.GetUnit(i);
        ISquadMember* member = unit ? unit->GetSquadMember() : nullptr;
        if (!member) continue;
        // Joining is one-way here: a member that later strays from the squad stays joined.
        if (!member->IsJoined() && _squadPos.IsInSquad(unit->GetPhy()->GetRootPos())) {
            member->SetJoined();
            someoneJoined = true;
        }
        const bool acted = _squadAi->UpdateSquadAi(unit);
        // Marks the member as idle for the passes that follow. If member 0 attacks A while 1 and 2
        // are idle, a joined 1 is sent to A and an unjoined 2 walks to the pivot.
        member->SetBadNextAction(!acted);
        someoneIsIdle |= !acted;
        if (acted && !squadTarget) squadTarget = unit->GetTarget();
    }
    if (someoneJoined) {
        // The joined count is cached, so it has to be marked stale after someone has joined.
        _members.SetBadJoinedCount();
        _squadPos.ClearCurPos();
    }
    return squadTarget;
}

Unit* Squad::GetIdleMember(int index) const {
    Unit* unit = _members.GetUnit(index);
    return unit && unit->GetSquadMember() && unit->GetSquadMember()->HasBadNextAction() ? unit : nullptr;
}

// Idle newcomers walk to the squad; idle members help those who fight.
void Squad::GatherOrSupport(Unit* squadTarget) {
    for (int i = GetUnitCount() - 1; i >= 0; --i) {
        Unit* unit = GetIdleMember(i);
        if (!unit) continue;
        ISquadMember* member = unit->GetSquadMember();
        if (!member->IsJoined()) {
            ModelHandler::instance()->StartMoveToPos(unit, _squadPos.GetCurPivotPos(), this);
        } else if (squadTarget) {
            _squadAi->UpdateAi_MoveToTarget(unit, squadTarget);
        } else {
            // Leaves the idle flag set, so that TakeFormation picks this member up.
            continue;
        }
        member->SetBadNextAction(false);
    }
}

void Squad::TakeFormation() {
    for (int i = GetUnitCount() - 1; i >= 0; --i) {
        Unit* unit = GetIdleMember(i);
        if (!unit) continue;
        if (_squadPos.DoesMemberNeedMove(i, unit->GetPhy()->GetRootPos())) {
            ModelHandler::instance()->StartMoveToSquad(unit, this);
            continue;
        }
        // The pivot sets the facing that the others copy, so it is not turned itself.
        if (i != MemberList::PivotIndex) unit->GetPhy()->SetNextRootForwardXZNorm(_squadPos.GetCurPivotForwardXZNorm());
        _squadAi->UpdateAi_ZeroUpdate(unit);
    }
}

SquadMngr::SquadMngr(float mapBlockLen_x, float mapBlockLen_z, ISquadAi* squadAi) : _squadAi(squadAi) {
    Squad::SetBlockLen(mapBlockLen_x, mapBlockLen_z);
}

ISquad* SquadMngr::Make(Unit* squadSpawner) {
    Squad* squad = Squad::Make(_pool);
    // Needed before the first AddUnit, which takes member records from this pool.
    squad->SetSquadMemberPool(&_squadMemberPool);
    squad->Init(_squadAi, squadSpawner);
    return squad;
}

}  // namespace Ostrevan::Ingame::Model
