#pragma once

#include <string>
#include <vector>

#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/portal_data.h"
#include "battle/setup/records/rectangle_data.h"
#include "battle/setup/records/tile_up_down_data.h"

namespace Ostrevan::Ingame::Setting {

// The kinds of map event.
enum class MapEventType {
    None,
    BlackOut,
    BossGaugeOn,
    KillNormalMonster,
    NoMoreSummon,
    ShowDefeatResult,
    ShowWarning,
    ShowWinResult,
    ShowEventUi,
    CameraShake,
    PauseAiUpdate,
    CameraFollow,
};

// A map event. What the values mean depends on its type.
struct EventData {
    static constexpr int EncodedSize = 21;

    MapEventType type = MapEventType::None;
    int intVal = 0;
    float floatVal = 0;
    float floatVal2 = 0;
    Handle<Node> trVal;
    bool boolVal = false;

    OSV_FIELDS(type, intVal, floatVal, floatVal2, Optional(trVal), boolVal)

    bool IsBossGaugeOn() const { return type == MapEventType::BossGaugeOn; }
    static bool HasBossGaugeOn(const std::vector<EventData>& events);
    void CopyFrom(const EventData* src);

    static void Encode(const EventData& eventData, FromToByte& encoded, ClassToId<Node>& objs);
    static EventData Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs);
    static void EncodeArray(const std::vector<EventData>& events, FromToByte& encoded, ClassToId<Node>& objs);
    static std::vector<EventData> DecodeArray(FromToByte& encoded, const std::vector<Handle<Node>>& objs);
    static int GetEncodedArraySize(const std::vector<EventData>& events);
};

// A trigger placed in a stage: what it waits for and what it then does.
class TriggerData : public Component {
public:
    using EventType = MapEventType;
    using EventData = Setting::EventData;

    static constexpr int EncodedFlagSize = 2;
    static constexpr int EncodedSize_Const = 58;

    // What it does.
    Handle<FieldMob> fieldMob;  // Its group advances.
    Handle<PortalData> portal;  // Opens.
    bool hasMessage = false;
    int messageLocalId = 0;
    std::string message;  // Not stored with the stage.
    float messageTime = -1;
    bool mapBlockOff = false;
    std::vector<EventData> events;
    TileUpDownData tileUpDowns;
    std::vector<Handle<FieldMob>> killFieldMobs;
    std::vector<float> killFieldMobDelays;

    // When it exists.
    bool aliveWhenKillNormalMonsters = false;
    bool unclearedStage = false;
    bool clearedStage = false;

    // A trigger that names a switch is pulled by the switch alone.
    Handle<FieldMob> switchOn;
    bool respawnWhenSwitchOn = false;
    Handle<FieldMob> switchOff;
    bool respawnWhenSwitchOff = false;

    // Any other waits for all of these.
    bool hasStartDelay = false;
    float startDelay = 0;
    std::vector<Handle<FieldMob>> oneFieldHit;
    std::vector<Handle<FieldMob>> oneFieldDead;
    std::vector<Handle<FieldMob>> allFieldDead;
    UnitPrefab onePrefabDead;
    UnitPrefab allPrefabDead;
    bool waveBaseDead = false;
    bool waveBaseDeadWhenGoldBoxsAlive = false;
    bool hasTriggerArea = false;
    RectangleData triggerArea;
    bool touchByLeader = false;  // With neither of these two, any unit of the player's side touches.
    bool touchByWyvel = false;
    bool hasTriggerPath = false;
    int pathBlockCount = 0;
    bool hasActivationDelay = false;
    float activationDelay = 0;
    bool triggerAgain = false;

    OSV_FIELDS(Optional(fieldMob), Optional(portal), hasMessage, messageLocalId, message, messageTime, mapBlockOff,
               events, tileUpDowns, killFieldMobs, killFieldMobDelays, aliveWhenKillNormalMonsters, unclearedStage,
               clearedStage, Optional(switchOn), respawnWhenSwitchOn, Optional(switchOff), respawnWhenSwitchOff,
               hasStartDelay, startDelay, oneFieldHit, oneFieldDead, allFieldDead, onePrefabDead, allPrefabDead,
               waveBaseDead, waveBaseDeadWhenGoldBoxsAlive, hasTriggerArea, triggerArea, touchByLeader, touchByWyvel,
               hasTriggerPath, pathBlockCount, hasActivationDelay, activationDelay, triggerAgain)

    // The object that closes the boss room, when this trigger starts the boss fight.
    Node* GetBossRoomWallFx() const;
    // The area's outline in the world, just above the ground.
    bool TryGetTriggerAreaPoints(Vec3& leftBottom, Vec3& leftTop, Vec3& rightTop, Vec3& rightBottom) const;

    FromToByte Encode(ClassToId<FieldMob>& fieldMobs, ClassToId<PortalData>& portalDatas, ClassToId<Node>& units,
                      ClassToId<Node>& objs) const;
    void Decode(FromToByte* encoded, const std::vector<Handle<FieldMob>>& fieldMobs,
                const std::vector<Handle<PortalData>>& portalDatas, const std::vector<Handle<Node>>& units,
                const std::vector<Handle<Node>>& objs);

private:
    FromToByte MakeEncodedBytes() const;
    void EncodeFlags(FromToByte& encoded) const;
    void DecodeFlags(FromToByte& encoded);
};

}  // namespace Ostrevan::Ingame::Setting
