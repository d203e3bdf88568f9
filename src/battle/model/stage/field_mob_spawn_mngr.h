#pragma once

#include <memory>
#include <vector>

#include "battle/model/spawn/field_mob_spawner.h"
#include "core/coroutine_timer.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The spawners of all field mobs under one root of a map.
class FieldMobSpawnMngr {
public:
    explicit FieldMobSpawnMngr(int worldMask) : _worldMask(worldMask) {}
    FieldMobSpawnMngr(int worldMask, int teamId, Node* dataRoot, const Setting::FieldMob* singleWaveBase, bool canMimic,
                      FieldMobDic& dic);

    // The dictionary must outlive the step.
    Task InitAsync(int teamId, Node* dataRoot, const Setting::FieldMob* singleWaveBase, bool canMimic, FieldMobDic& dic,
                   CoroutineTimer* timer);
    void SetSpawnerRoot(int teamId, Node* dataRoot, const Setting::FieldMob* singleWaveBase, bool canMimic,
                        FieldMobDic& dic);
    void LinkFieldMobs(const FieldMobDic& dic);

    void ResetMngr();
    bool CanSpawnMore() const;
    void SetNoMoreSpawn();
    void SpawnWhenMapStart();
    Task SpawnWhenMapStartAsync(CoroutineTimer* timer);

private:
    void AddSpawner(int teamId, Setting::FieldMob* data, const Setting::FieldMob* singleWaveBase, bool canMimic,
                    FieldMobDic& dic);

    int _worldMask;
    // From the last record found to the first, which is the order of every visit.
    std::vector<std::unique_ptr<FieldMobSpawner>> _spawners;
};

}  // namespace Ostrevan::Ingame::Model
