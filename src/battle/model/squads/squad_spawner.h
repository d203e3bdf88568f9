#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/common/pooled.h"
#include "battle/model/units/i_spawner.h"

namespace Ostrevan::Ingame::Setting {
struct SquadSpawnData;
}

namespace Ostrevan::Ingame::Model {

// A barracks: once built, it trains one soldier after another until its squad is full.
class SquadSpawner final : public Pooled<SquadSpawner>, public ISpawner {
public:
    void SetUnit(Unit* unit, const Setting::SquadSpawnData* data);

    void SpawnOnOff(bool onOff, bool byUnitEvent) override;
    void CountTimer(float elapsedTime) override;
    void Spawn() override;
    void KillAllSpawned() override;
    bool HasMoreSpawn() const override;
    void UpdateView() override {}
    void Reset() override;
    void DestroyWaveNotes() override {}
    void Destroy() override;
    void SetButtonInfo(View::DefenseButtonInfo* buttonInfo) override;

private:
    bool CanWork() const;
    void ShowTimeBar(bool onOff);

    Unit* _owner = nullptr;
    const Setting::SquadSpawnData* _data = nullptr;
    Setting::UnitModelId* _modelId = nullptr;
    ISquad* _squad = nullptr;
    bool _onSpawn = false;  // Off for good once the building is dead or nothing can be picked.
    bool _pauseByUnitEvent = false;
    float _spawnRestTime = 0;
    bool _hasSpawnRestTime = false;
    bool _builded = false;
    bool _uiOn = false;
};

// The battle's pool of squad spawners.
class SquadSpawnerMngr {
public:
    void MakeCtrl(Unit* unit);

private:
    LinkedListNodePool<SquadSpawner> _pool;
};

}  // namespace Ostrevan::Ingame::Model
