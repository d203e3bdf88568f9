#pragma once

#include <optional>
#include <unordered_map>

#include "battle/model/common/model_fwd.h"
#include "battle/model/units/i_field_mob_spawner.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace Ostrevan::Ingame::Model {

class FieldMobSpawner;

// Spawners by the scene object of their record. For look-ups only.
using FieldMobDic = std::unordered_map<const Node*, FieldMobSpawner*>;

// Summons the monster of one field mob record: at the start, or when its group advances.
class FieldMobSpawner final : public IFieldMobSpawner {
public:
    FieldMobSpawner(int teamId, Setting::FieldMob* data, bool singleWaveBase);

    // Every spawner links before any updates its group: a nested one takes the groups of its topmost ancestor.
    void LinkFieldMobs(int worldMask, const FieldMobDic& dic);
    void UpdateMonsterGroup();
    void SetSwitchOnTrigger(ITrigger* trigger) { _switchOnTrigger = trigger; }
    void SetSwitchOffTrigger(ITrigger* trigger) { _switchOffTrigger = trigger; }

    void ResetSpawner();
    bool CanSpawn() const { return _canSpawn && !_spawned; }
    void SetNoMoreSpawn() { _canSpawn = false; }
    void SpawnWhenMapStart();
    void RespawnForSwitch(bool killIfAlive);
    void GroupAd();
    void Kill(bool hasDelay, float delay);
    // Where its unit stands while it lives.
    std::optional<Vec3> GetSpot() const;

    const Setting::FieldMob* GetData() const override;
    ITrigger* GetSwitchOnTrigger() const override { return _switchOnTrigger; }
    ITrigger* GetSwitchOffTrigger() const override { return _switchOffTrigger; }
    void SpawnMob() override;
    void RespawnMob() override;
    void RespawnIfKilled() override;
    void SetUnitId(UnitId* id) override;

private:
    void Rearm();

    Handle<Setting::FieldMob> _data;
    ITrigger* _switchOnTrigger = nullptr;
    ITrigger* _switchOffTrigger = nullptr;
    FieldMobSpawner* _parent = nullptr;
    IMonsterGroup* _monsterGroup = nullptr;     // Its advance spawns this monster.
    IMonsterGroup* _mobMonsterGroup = nullptr;  // The unit joins it. Differs only for the monsters of a minion trap.
    Setting::UnitModelId* _mobPool = nullptr;
    int _teamId;
    bool _singleWaveBase;
    bool _canSpawn = false;
    bool _spawned = false;
    UnitId* _unitId = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
