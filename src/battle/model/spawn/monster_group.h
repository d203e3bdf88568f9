/*
 * Declares a pooled group that holds unit ids and field spawners, together with the maker that
 * owns the pool. Users see it through IMonsterGroup, and its state falls into two parts: what
 * Clear resets for a new round, and what stays until Init or Destroy.
 */
#pragma once

#include <vector>

#include "battle/model/common/pooled.h"
#include "battle/model/units/i_monster_group.h"

namespace Ostrevan::Ingame::Model {

// The monsters of one wave, or of one camp of field monsters.
class MonsterGroup final : public Pooled<MonsterGroup>, public IMonsterGroup {
public:
    void Init(int worldMask, bool triggerlessMoveToLeader);
    void Destroy();

    void SetDestroyWhenNoUnit() override;
    void SetHasMonsterAdFx() override { _hasMonsterAdFx = true; }
    void SetHasMonsterAdSound() override { _hasMonsterAdSound = true; }
    void AddFieldMobSpawner(IFieldMobSpawner* fieldMobSpawner) override;
    void AddUnit(UnitId* id) override;
    void RemoveUnit(UnitId* id) override;
    int GetUnitCount() const override { return static_cast<int>(_unitIds.size()); }
    // The member that joined earliest among those still listed, or null for an empty group.
    UnitId* GetFirstMemberId() const override { return _unitIds.empty() ? nullptr : _unitIds.front(); }
    bool DoesTriggerlessMoveToLeader() const override { return _triggerlessMoveToLeader; }
    void GroupAd(bool onOff) override;
    void RespawnGroup(bool killIfAlive) override;
    bool IsLocked() const override { return _lock != nullptr; }
    // The key serves as an identity and is compared by address; locking with null leaves the group
    // unlocked.
    void Lock(const void* key) override { _lock = key; }
    void Unlock(const void* key) override;
    void Clear() override;

private:
    static void AdvToUnit(UnitId* unitId, bool onOff);
    void ShowAdvance() const;
    void DestroyIfAbandoned();

    int _worldMask = 0;
    // Not touched by Clear, so a group marked for destruction stays marked.
    bool _destroyWhenNoUnit = false;
    bool _hasMonsterAdFx = false;
    bool _hasMonsterAdSound = false;
    bool _triggerlessMoveToLeader = false;
    // Makes a repeated GroupAd do nothing.
    bool _adved = false;
    std::vector<IFieldMobSpawner*> _fieldMobSpawners;
    std::vector<UnitId*> _unitIds;
    const void* _lock = nullptr;
};

// Makes monster groups.
class MonsterGroupMngr {
public:
    IMonsterGroup* Make(int worldMask, bool triggerlessMoveToLeader);

private:
    LinkedListNodePool<MonsterGroup> _pool;
};

}  // namespace Ostrevan::Ingame::Model
