/*
 * Builds the maps of a stage, keeps one of them current and sends the battle's calls to that one
 * alone. InitMapMngrAsync makes the maps and selects the first; the two resets return to it and
 * spawn its units; ChangeMap switches between maps. The vector owns the maps and _map only points
 * into it, so the two must change together. While there is no current map, the forwarded calls do
 * nothing.
 */
#include "battle/model/map/map_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/stage/field_mob_spawn_mngr.h"
#include "battle/setup/records/map_data.h"
#include "core/coroutine_timer.h"

namespace Ostrevan::Ingame::Model {

void MapMngr::Init() {
    _maps.clear();
    _mapId = -1;
    _map = nullptr;
}

Task MapMngr::InitMapMngrAsync(int worldMask, std::vector<Handle<Setting::MapData>> mapDataArr, Node* portalDataRoot,
                               int playerTeamId, int monsterTeamId, bool canMimic, CoroutineTimer* timer) {
    // Map ids count only the entries that remain: of a first, a null and a third entry, the third
    // becomes map 1.
    std::erase_if(mapDataArr, [](const Setting::MapData* mapData) { return !mapData; });
    // With nothing to build, the maps from before stay as they are.
    if (mapDataArr.empty()) co_return;
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();

    std::vector<std::unique_ptr<Map>> maps;
    for (Setting::MapData* mapData : mapDataArr) {
        for (size_t index = mapData->monsterShufflers.size(); index-- > 0;) {
            co_await timer->YieldIfTimeOver();
            // Shuffling has to come before BuildAsync, which builds the spawners from the same map
            // data.
            if (Setting::FieldMobShuffler* shuffler = mapData->monsterShufflers[index]) shuffler->Shuffle();
        }
        co_await timer->YieldIfTimeOver();

        maps.push_back(std::make_unique<Map>(mapData));
        co_await maps.back()->BuildAsync(worldMask, portalDataRoot, playerTeamId, monsterTeamId, canMimic, timer);
        // Only the first map may have mimics and gets the portal root; the later ones are built
        // without either.
        canMimic = false;
        portalDataRoot = nullptr;
    }

    // The new maps are gathered in a local list, so the old ones stay usable while the build is
    // suspended. From here on there is no suspension until _map points to a new map, so no other
    // code runs on this thread with the old pointer.
    _maps = std::move(maps);
    _mapId = 0;
    _map = _maps.front().get();
    ModelHandler::instance()->SetMapData(_map->GetMapData());
}

void MapMngr::ResetMapMngr() {
    // Every map is reset and not just the current one, since the battle may have changed others
    // before.
    for (size_t index = _maps.size(); index-- > 0;) _maps[index]->ResetMap();
    ChangeMap(0);
    if (_map) _map->SpawnWhenMapStart();
}

Task MapMngr::ResetMapMngrAsync(CoroutineTimer* timer) {
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    for (size_t index = _maps.size(); index-- > 0;) {
        // The same steps as ResetMapMngr, but spread out: it can yield between two maps, and the
        // spawning is awaited too.
        co_await timer->YieldIfTimeOver();
        _maps[index]->ResetMap();
    }
    co_await timer->YieldIfTimeOver();

    ChangeMap(0);
    if (!_map) co_return;
    co_await _map->GetMonsterSpawnMngr()->SpawnWhenMapStartAsync(timer);
    co_await _map->GetPlayerMapObjSpawnMngr()->SpawnWhenMapStartAsync(timer);
}

Map* MapMngr::GetMap(int mapId) const {
    return mapId >= 0 && mapId < std::ssize(_maps) ? _maps[mapId].get() : nullptr;
}

void MapMngr::ChangeMap(int mapId) {
    Map* map = GetMap(mapId);
    // An unknown id leaves the current map in place.
    if (!map) return;
    // This comes before the check for the same map, so a reset that stays on map 0 still hands its
    // data to the model again.
    ModelHandler::instance()->SetMapData(map->GetMapData());
    if (map == _map) return;

    // The old map's data is switched off before the new one's is switched on, so the two are not
    // active together.
    if (_map) SetActive(_map->GetMapData(), false);
    _mapId = mapId;
    _map = map;
    SetActive(map->GetMapData(), true);
}

void MapMngr::SetNoMoreSpawn() {
    if (_map) _map->SetNoMoreSpawn();
}

void MapMngr::KillNormalMonsters() {
    if (_map) _map->KillNormalMonsters();
}

void MapMngr::CheckPortals(float elapsedTime) {
    if (_map) _map->CheckPortals(elapsedTime);
}

void MapMngr::TriggerHitToSpawn(const Setting::FieldMob* fieldMob) {
    if (_map) _map->TriggerHitToSpawn(fieldMob);
}

void MapMngr::TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob) {
    if (_map) _map->TriggerDeadToSpawn(deadModelId, fieldMob);
}

void MapMngr::TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive) {
    if (_map) _map->TriggerWaveBaseDeadToSpawn(goldBoxsAlive);
}

void MapMngr::CheckTouchArea() {
    if (_map) _map->CheckTouchArea();
}

void MapMngr::CountTimer(float elapsedTime) {
    if (_map) _map->CountTimer(elapsedTime);
}

}  // namespace Ostrevan::Ingame::Model
