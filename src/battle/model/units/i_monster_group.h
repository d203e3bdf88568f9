#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// Monsters that act as one: they know of no enemies until the group advances.
class IMonsterGroup {
public:
    // Gives the group up. It goes back to its pool once it is unlocked and empty.
    virtual void SetDestroyWhenNoUnit() = 0;
    virtual void SetHasMonsterAdFx() = 0;
    virtual void SetHasMonsterAdSound() = 0;
    virtual void AddFieldMobSpawner(IFieldMobSpawner* fieldMobSpawner) = 0;
    virtual void AddUnit(UnitId* id) = 0;
    virtual void RemoveUnit(UnitId* id) = 0;
    virtual int GetUnitCount() const = 0;
    virtual UnitId* GetFirstMemberId() const = 0;
    virtual bool DoesTriggerlessMoveToLeader() const = 0;
    // Advances the group, or calls it back.
    virtual void GroupAd(bool onOff) = 0;
    virtual void RespawnGroup(bool killIfAlive) = 0;
    // The latest summon on its way into the group holds the lock.
    virtual bool IsLocked() const = 0;
    virtual void Lock(const void* key) = 0;
    virtual void Unlock(const void* key) = 0;
    virtual void Clear() = 0;

protected:
    virtual ~IMonsterGroup() = default;
};

}  // namespace Ostrevan::Ingame::Model
