#pragma once

#include <memory>

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

class FieldMobSpawnMngr;
class PortalMngr;
class TriggerMngr;

// One part of a stage at run time: its monsters, the player's objects, its portals and its triggers.
class Map {
public:
    // An empty map, of no use until BuildAsync has ended.
    explicit Map(Setting::MapData* mapData);
    // Builds the parts in one go, without shuffling.
    Map(int worldMask, Setting::MapData* mapData, Node* portalDataRoot, int playerTeamId, int monsterTeamId,
        bool canMimic);
    ~Map();

    Task BuildAsync(int worldMask, Node* portalDataRoot, int playerTeamId, int monsterTeamId, bool canMimic,
                    CoroutineTimer* timer);

    Setting::MapData* GetMapData() const { return _mapData; }
    FieldMobSpawnMngr* GetMonsterSpawnMngr() const { return _monsters.get(); }
    FieldMobSpawnMngr* GetPlayerMapObjSpawnMngr() const { return _playerMapObjs.get(); }
    TriggerMngr* GetTriggerMngr() const { return _triggers.get(); }

    void ResetMap();
    void SetNoMoreSpawn();
    void SpawnWhenMapStart();
    bool CanSpawnMoreMonsters() const;
    void KillNormalMonsters();
    void CheckPortals(float elapsedTime);
    void TriggerHitToSpawn(const Setting::FieldMob* fieldMob);
    void TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob);
    void TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive);
    void CheckTouchArea();
    void CountTimer(float elapsedTime);

private:
    Setting::MapData* _mapData;
    std::unique_ptr<FieldMobSpawnMngr> _monsters;
    std::unique_ptr<FieldMobSpawnMngr> _playerMapObjs;
    std::unique_ptr<PortalMngr> _portals;
    std::unique_ptr<TriggerMngr> _triggers;
};

}  // namespace Ostrevan::Ingame::Model
