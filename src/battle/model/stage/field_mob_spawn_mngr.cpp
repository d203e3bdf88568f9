/*
 * Creates spawners for the field mob records under a root node and passes map-wide requests on to
 * them. Spawners are first created and entered in the dictionary, and linked only afterwards, so
 * linking sees all of them. The constructor and InitAsync do both stages, while a caller of
 * SetSpawnerRoot has to run LinkFieldMobs itself.
 */
#include "battle/model/stage/field_mob_spawn_mngr.h"

#include <algorithm>
#include <ranges>

#include "battle/setup/records/field_mob.h"
#include "core/work_slice.h"

namespace Ostrevan::Ingame::Model {

using Setting::FieldMob;

FieldMobSpawnMngr::FieldMobSpawnMngr(int worldMask, int teamId, Node* dataRoot, const FieldMob* singleWaveBase,
                                     bool canMimic, FieldMobDic& dic)
    : _worldMask(worldMask) {
    SetSpawnerRoot(teamId, dataRoot, singleWaveBase, canMimic, dic);
    LinkFieldMobs(dic);
}

Task FieldMobSpawnMngr::InitAsync(int teamId, Node* dataRoot, const FieldMob* singleWaveBase, bool canMimic,
                                  FieldMobDic& dic, CoroutineTimer* timer) {
    // Without a root the task ends at once and links nothing.
    if (!dataRoot) co_return;
    const std::vector<FieldMob*> records = dataRoot->GetComponentsInChildren<FieldMob>();
    WorkSlice slice(timer);
    for (FieldMob* record : records | std::views::reverse) {
        co_await slice.Yield();
        AddSpawner(teamId, record, singleWaveBase, canMimic, dic);
    }
    co_await slice.Yield();
    LinkFieldMobs(dic);
}

void FieldMobSpawnMngr::SetSpawnerRoot(int teamId, Node* dataRoot, const FieldMob* singleWaveBase, bool canMimic,
                                       FieldMobDic& dic) {
    if (!dataRoot) return;
    const std::vector<FieldMob*> records = dataRoot->GetComponentsInChildren<FieldMob>();
    for (FieldMob* record : records | std::views::reverse) AddSpawner(teamId, record, singleWaveBase, canMimic, dic);
}

void FieldMobSpawnMngr::AddSpawner(int teamId, FieldMob* data, const FieldMob* singleWaveBase, bool canMimic,
                                   FieldMobDic& dic) {
    // A skipped mimic gets no dictionary entry either, so linking cannot find it there.
    if (data->mimic && !canMimic) return;
    _spawners.push_back(std::make_unique<FieldMobSpawner>(teamId, data, data == singleWaveBase));
    // The dictionary borrows the pointer while _spawners owns the object. Growing the vector moves
    // only the owning pointers, so the address stays valid.
    dic[data->node()] = _spawners.back().get();
}

void FieldMobSpawnMngr::LinkFieldMobs(const FieldMobDic& dic) {
    for (const auto& spawner : _spawners) spawner->LinkFieldMobs(_worldMask, dic);
    // Groups need a second pass, after every spawner here has its links.
    for (const auto& spawner : _spawners) spawner->UpdateMonsterGroup();
}

void FieldMobSpawnMngr::ResetMngr() {
    for (const auto& spawner : _spawners) spawner->ResetSpawner();
}

bool FieldMobSpawnMngr::CanSpawnMore() const {
    return std::ranges::any_of(_spawners, &FieldMobSpawner::CanSpawn);
}

void FieldMobSpawnMngr::SetNoMoreSpawn() {
    for (const auto& spawner : _spawners) spawner->SetNoMoreSpawn();
}

void FieldMobSpawnMngr::SpawnWhenMapStart() {
    for (const auto& spawner : _spawners) spawner->SpawnWhenMapStart();
}

Task FieldMobSpawnMngr::SpawnWhenMapStartAsync(CoroutineTimer* timer) {
    WorkSlice slice(timer);
    // The loop is suspended in mid-list, so no spawner may be added before the task ends, or the
    // iterators could become invalid.
    for (const auto& spawner : _spawners) {
        co_await slice.Yield();
        spawner->SpawnWhenMapStart();
    }
}

}  // namespace Ostrevan::Ingame::Model
