/*
 * Builds the spawners, portals and triggers of one map from its map data, then passes the battle's
 * calls on to whichever of them is concerned. The triggers are built last, because they take the
 * dictionaries of field mobs and portals that went through the earlier steps. The forwarding
 * methods use the parts without a null check, so the build must have ended before they are called.
 */
#include "battle/model/map/map.h"

#include "battle/model/stage/field_mob_spawn_mngr.h"
#include "battle/model/stage/portal_mngr.h"
#include "battle/model/stage/trigger_mngr.h"
#include "battle/setup/records/map_data.h"

namespace Ostrevan::Ingame::Model {

Map::Map(int worldMask, Setting::MapData* mapData, Node* portalDataRoot, int playerTeamId, int monsterTeamId,
         bool canMimic)
    : _mapData(mapData) {
    CoroutineTimer timer;
    // RunToEnd drives the coroutine to its end before the constructor returns, so the local timer
    // outlives its use.
    RunToEnd(BuildAsync(worldMask, portalDataRoot, playerTeamId, monsterTeamId, canMimic, &timer));
}

// Only the data pointer is set here, and all four parts are still null.
Map::Map(Setting::MapData* mapData) : _mapData(mapData) {}

// Defined where the managers are complete types, as unique_ptr needs in order to delete them; the
// header only declares them.
Map::~Map() = default;

Task Map::BuildAsync(int worldMask, Node* portalDataRoot, int playerTeamId, int monsterTeamId, bool canMimic,
                     CoroutineTimer* timer) {
    // Shared by both spawners and all trigger roots. It lives in the coroutine's frame and so
    // lasts across the suspensions below.
    FieldMobDic fieldMobDic;
    _monsters = std::make_unique<FieldMobSpawnMngr>(worldMask);
    co_await _monsters->InitAsync(monsterTeamId, _mapData->monsterRoot, _mapData->waveBase, canMimic, fieldMobDic,
                                  timer);
    _playerMapObjs = std::make_unique<FieldMobSpawnMngr>(worldMask);
    // The player's objects get no wave base and no mimics, whatever canMimic says.
    co_await _playerMapObjs->InitAsync(playerTeamId, _mapData->playerMapObjectRoot, nullptr, false, fieldMobDic, timer);
    co_await timer->YieldIfTimeOver();

    PortalDic portalDic;
    _portals = std::make_unique<PortalMngr>(worldMask, PortalMaker::MakePortals(portalDataRoot, portalDic));
    co_await timer->YieldIfTimeOver();

    _triggers = std::make_unique<TriggerMngr>(worldMask);
    // All four roots go into the one trigger manager with the same dictionaries, so a trigger
    // under one root can refer to mobs or portals from another.
    _triggers->AddTriggerRoot(_mapData->triggerRoot, fieldMobDic, portalDic);
    _triggers->AddTriggerRoot(_mapData->monsterRoot, fieldMobDic, portalDic);
    _triggers->AddTriggerRoot(_mapData->playerMapObjectRoot, fieldMobDic, portalDic);
    _triggers->AddTriggerRoot(portalDataRoot, fieldMobDic, portalDic);
}

void Map::ResetMap() {
    // The managers are reset in place and not built anew, so pointers given out by the getters
    // stay good.
    _monsters->ResetMngr();
    _playerMapObjs->ResetMngr();
    _portals->ResetMngr();
    _triggers->ResetMngr();
}

void Map::SetNoMoreSpawn() {
    _monsters->SetNoMoreSpawn();
    _playerMapObjs->SetNoMoreSpawn();
}

void Map::SpawnWhenMapStart() {
    _monsters->SpawnWhenMapStart();
    _playerMapObjs->SpawnWhenMapStart();
}

bool Map::CanSpawnMoreMonsters() const {
    // Only monsters count here; player objects still to spawn make no difference.
    return _monsters->CanSpawnMore();
}

void Map::KillNormalMonsters() {
    _triggers->KillNormalMonsters();
}

void Map::CheckPortals(float elapsedTime) {
    _portals->CheckPortals(elapsedTime);
}

void Map::TriggerHitToSpawn(const Setting::FieldMob* fieldMob) {
    _triggers->TriggerHitToSpawn(fieldMob);
}

void Map::TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob) {
    _triggers->TriggerDeadToSpawn(deadModelId, fieldMob);
}

void Map::TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive) {
    _triggers->TriggerWaveBaseDeadToSpawn(goldBoxsAlive);
}

void Map::CheckTouchArea() {
    _triggers->CheckTouchArea();
}

void Map::CountTimer(float elapsedTime) {
    _triggers->CountTimer(elapsedTime);
}

}  // namespace Ostrevan::Ingame::Model
