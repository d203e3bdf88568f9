#pragma once

#include <vector>

#include "battle/setup/records/unit_prefab.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::Setting {

// A turn that a patrolling unit makes at a waypoint.
struct WaypointTurn {
    float duration = 0;
    float angle = 0;

    OSV_FIELDS(duration, angle)
};

// A monster (or an object of the player's side) placed in a stage. Field mobs nested under one form a camp.
class FieldMob : public Component {
public:
    using WaypointTurn = Setting::WaypointTurn;

    static constexpr int EncodedFlagSize = 2;

    UnitPrefab unitPrefab;  // One of these is spawned.
    bool boss = false;
    bool goal = false;
    bool mimic = false;
    std::vector<Handle<Node>> waypoints;
    std::vector<WaypointTurn> waypointTurns;
    bool activeRoamerInBossRoom = false;
    bool waveNotesForGuard = false;
    bool guardAdFxOn = false;
    bool inField = false;  // There from the start, rather than when its group advances.
    bool monsterAdFxOn = false;
    bool ignoreMosterAdSound = false;
    bool multiWaveBase = false;

    OSV_FIELDS(unitPrefab, boss, goal, mimic, waypoints, waypointTurns, activeRoamerInBossRoom, waveNotesForGuard,
               guardAdFxOn, inField, monsterAdFxOn, ignoreMosterAdSound, multiWaveBase)

    // Places a field mob at run time, for a map that a player built. None without a list or template.
    static FieldMob* Instantiate(const UnitPrefab* unitPrefab, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                                 bool areMinionTrapMobs);
    static FieldMob* Instantiate(Node* prefab, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                                 bool areMinionTrapMobs);
    static void Init(FieldMob* fieldMob, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                     bool areMinionTrapMobs);

    // A player's map chooses what its wave base spawns.
    void SetUseMapSpawnData(std::vector<Handle<Node>> prefabs, float waveInterval);
    void ClearUseMapSpawnData();
    bool HasUseMapSpawnData() const { return _hasUseMapSpawnData; }
    const std::vector<Handle<Node>>& GetUseMapSpawnPrefabs() const { return _useMapSpawnPrefabs; }
    float GetUseMapWaveInterval() const { return _useMapWaveInterval; }
    bool AreMinionTrapMobs() const { return _areMinionTrapMobs; }
    void SetAreMinionTrapMobs(bool onOff) { _areMinionTrapMobs = onOff; }

    FromToByte Encode(ClassToId<Node>& units, ClassToId<Node>& objs) const;
    void Decode(FromToByte* encoded, const std::vector<Handle<Node>>& units, const std::vector<Handle<Node>>& objs);

private:
    FromToByte MakeEncodedBytes() const;
    int GetEncodedWaypointTurnsSize() const;
    void EncodeWaypointTurns(FromToByte& encoded) const;
    void DecodeWaypointTurns(FromToByte& encoded);
    void EncodeFlags(FromToByte& encoded) const;
    void DecodeFlags(FromToByte& encoded);

    bool _hasUseMapSpawnData = false;
    std::vector<Handle<Node>> _useMapSpawnPrefabs;
    float _useMapWaveInterval = 0;
    bool _areMinionTrapMobs = false;
};

}  // namespace Ostrevan::Ingame::Setting
