#pragma once

#include <vector>

#include "battle/model/map/map.h"
#include "battle/setup/records/trigger_data.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// The parts of a stage, of which one is current. Whatever is asked without a current part does nothing.
class MapMngr {
public:
    void Init();
    // Only the first part gets the portals and may hold the mimic.
    Task InitMapMngrAsync(int worldMask, std::vector<Handle<Setting::MapData>> mapDataArr, Node* portalDataRoot,
                          int playerTeamId, int monsterTeamId, bool canMimic, CoroutineTimer* timer);
    void ResetMapMngr();
    Task ResetMapMngrAsync(CoroutineTimer* timer);

    Map* GetMap() const { return _map; }
    Map* GetMap(int mapId) const;
    bool HasNextMap() const { return GetMap(_mapId + 1) != nullptr; }
    void FirstMap() { ChangeMap(0); }
    void NextMap() { ChangeMap(_mapId + 1); }
    void ChangeMap(int mapId);

    // Fires the triggers that are due at the start.
    void StartTriggers() { CountTimer(0.0f); }
    bool CanSpawnMoreMonsters() const { return _map && _map->CanSpawnMoreMonsters(); }
    void SetNoMoreSpawn();
    void KillNormalMonsters();
    void CheckPortals(float elapsedTime);
    void TriggerHitToSpawn(const Setting::FieldMob* fieldMob);
    void TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob);
    void TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive);
    void CheckTouchArea();
    void CountTimer(float elapsedTime);

    // Carries out the events of a trigger that fired.
    static void HandleMapEvents(int worldMask, const std::vector<Setting::TriggerData::EventData>& eventDataArr);

private:
    std::vector<std::unique_ptr<Map>> _maps;
    int _mapId = -1;
    Map* _map = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
