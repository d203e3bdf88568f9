/*
 * Ties together the member list, the squad's position and the AI behind one squad interface. Short
 * calls are passed straight on to the list or the position, while those that touch several parts
 * are written out in the source file. A squad comes from SquadMngr and returns to its pool by
 * itself once it is done with.
 */
#pragma once

#include "battle/model/common/pooled.h"
#include "battle/model/squads/squad_member_list.h"
#include "battle/model/squads/squad_pos.h"
#include "battle/model/units/i_squad.h"

namespace Ostrevan::Ingame::Model {

// The soldiers of one barracks, or the units of one hero. Member 0's AI turn decides for all of them.
class Squad final : public Pooled<Squad>, public ISquad {
public:
    using MemberList = SquadMemberList;

    // Applies to the shared formations, and so to all squads at once.
    static void SetBlockLen(float len_x, float len_z) { SquadColumn::SetBlockLenOfAll(len_x, len_z); }

    void SetSquadMemberPool(LinkedListNodePool<SquadMember>* pool) { _members.SetSquadMemberPool(pool); }
    void Init(ISquadAi* squadAi, Unit* squadSpawner);
    void Destroy();
    Unit* GetClosestSquadTarget(const Vec3& pos) const;

    void SetButtonInfo(View::DefenseButtonInfo* info) override { _buttonInfo = info; }
    View::DefenseButtonInfo* GetButtonInfo() const override { return _buttonInfo; }
    void ShowSelectedFxs(View::IDefenseInputMngr* inputMngr) override { _members.ShowSelectedFxs(inputMngr); }
    bool CanMoveOverTrap() const override { return _squadPos.CanMoveOverTrap(); }
    // Only hands over the destination; idle members set off in TakeFormation during a later
    // UpdateAi.
    void MoveTo(const Vec3& pos) override { _squadPos.SetDst(pos); }
    Vec3 GetMoveTargetPos() override { return _squadPos.GetDstBlockCenterPos(); }
    void KillAllMembers() override;
    void UpdateAi() override;
    void UpdateMoveToSquad(float moveDuration, ISquadMember* member) override;
    // Every member calls this, so it runs several times a step.
    void CountTimer(float elapsedTime) override;

    void SetDestroyWhenNoUnit() override;
    // The empty overrides here and below fill in parts of the interface for which this kind of
    // squad does nothing.
    void SetHasMonsterAdFx() override {}
    void SetHasMonsterAdSound() override {}
    void AddFieldMobSpawner(IFieldMobSpawner*) override {}
    void AddUnit(UnitId* id) override;
    // The slot is emptied but stays in the list, so GetUnitCount drops only at the next
    // CountTimer.
    void RemoveUnit(UnitId* id) override { _members.Remove(id); }
    int GetUnitCount() const override { return _members.GetCount(); }
    UnitId* GetFirstMemberId() const override;
    bool DoesTriggerlessMoveToLeader() const override { return true; }
    void GroupAd(bool onOff) override;
    void RespawnGroup(bool) override {}
    bool IsLocked() const override { return _lock != nullptr; }
    // There is room for one key: a second Lock replaces the first, whose Unlock then does nothing.
    void Lock(const void* key) override { _lock = key; }
    void Unlock(const void* key) override;
    void Clear() override;

private:
    static void AdvToUnit(Unit* unit, bool onOff);

    // An empty squad without the flag stays alive and can take new units; a lock holds back even a
    // flagged one.
    bool IsDoneWith() const { return _destroyWhenNoUnit && !IsLocked() && GetUnitCount() == 0; }
    Unit* GetIdleMember(int index) const;
    Unit* LetMembersDecide(bool& someoneIsIdle);
    void GatherOrSupport(Unit* squadTarget);
    void TakeFormation();

    bool _destroyWhenNoUnit = false;
    // Remembered so that units added later get the same alert state.
    bool _adved = false;
    MemberList _members;
    // Used for comparison only and not read through, so any address unique to the owner will do.
    const void* _lock = nullptr;
    ISquadAi* _squadAi = nullptr;
    // Built from _members, which therefore has to be declared above it.
    SquadPos _squadPos{_members};
    View::DefenseButtonInfo* _buttonInfo = nullptr;
    UnitCache _squadSpawnerCache;
};

// The battle's pool of squads.
class SquadMngr {
public:
    SquadMngr(float mapBlockLen_x, float mapBlockLen_z, ISquadAi* squadAi);
    ISquad* Make(Unit* squadSpawner);

private:
    ISquadAi* _squadAi;
    LinkedListNodePool<Squad> _pool;
    LinkedListNodePool<SquadMember> _squadMemberPool;
};

}  // namespace Ostrevan::Ingame::Model
