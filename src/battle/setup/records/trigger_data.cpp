/*
 * Packs a map trigger and its events into bytes, restores them, and works out the ground outline
 * of the trigger's area. Encode sizes the buffer first, writes the fields and ends with the flags;
 * Decode reads them back in exactly that order. Objects are written as ids from four tables, for
 * field mobs, portals, units and other nodes, so Decode needs lists in which the same ids lead to
 * the same objects. A new field has to be added to the writing, the reading and the size.
 */
#include "battle/setup/records/trigger_data.h"

#include <algorithm>

#include "battle/setup/records/record_blob.h"

namespace Ostrevan::Ingame::Setting {

namespace {

// Replaces the height of the area's centre, so all four corners lie in one level plane.
constexpr float kOutlineHeight = 0.1f;

}  // namespace

// An empty list gives false.
bool EventData::HasBossGaugeOn(const std::vector<EventData>& events) {
    return std::ranges::any_of(events, &EventData::IsBossGaugeOn);
}

// A null source leaves this event as it is.
void EventData::CopyFrom(const EventData* src) {
    if (src) *this = *src;
}

void EventData::Encode(const EventData& eventData, FromToByte& encoded, ClassToId<Node>& objs) {
    encoded.WriteInt(static_cast<int>(eventData.type));
    encoded.WriteInt(eventData.intVal);
    encoded.WriteFloat(eventData.floatVal);
    encoded.WriteFloat(eventData.floatVal2);
    encoded.WriteTransformId(eventData.trVal, objs);
    encoded.WriteBits(eventData.boolVal);
}

EventData EventData::Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs) {
    EventData event;
    event.type = static_cast<MapEventType>(encoded.ReadInt());
    event.intVal = encoded.ReadInt();
    event.floatVal = encoded.ReadFloat();
    event.floatVal2 = encoded.ReadFloat();
    event.trVal = encoded.ReadTransform(objs);
    ReadFlags(encoded, event.boolVal);
    return event;
}

void EventData::EncodeArray(const std::vector<EventData>& events, FromToByte& encoded, ClassToId<Node>& objs) {
    encoded.WriteArrayLength(events);
    for (const EventData& event : events) Encode(event, encoded, objs);
}

std::vector<EventData> EventData::DecodeArray(FromToByte& encoded, const std::vector<Handle<Node>>& objs) {
    std::vector<EventData> events(encoded.ReadArrayLength(EncodedSize));
    for (EventData& event : events) event = Decode(encoded, objs);
    return events;
}

int EventData::GetEncodedArraySize(const std::vector<EventData>& events) {
    // Events hold no lists, so each takes the same EncodedSize bytes and the sum is a product:
    // three events take the array length plus 3 * EncodedSize.
    return FromToByte::EncodedArrayLengthSize + EncodedSize * static_cast<int>(events.size());
}

Node* TriggerData::GetBossRoomWallFx() const {
    // Without a boss gauge event there is no wall, even if the tile events switch objects on. With
    // one, the first object they switch on is taken as the wall.
    return EventData::HasBossGaugeOn(events) ? TileUpDownData::UpDownEvent::GetOnObj(tileUpDowns.events) : nullptr;
}

bool TriggerData::TryGetTriggerAreaPoints(Vec3& leftBottom, Vec3& leftTop, Vec3& rightTop, Vec3& rightBottom) const {
    // Zeroed first, so that a false return still leaves the corners with defined values.
    leftBottom = leftTop = rightTop = rightBottom = kZero3;
    // Only the heading on the ground counts. A node that looks straight up or down has none once
    // flattened, so no outline can be laid out.
    const Vec3 forward = Normalized(FlatXZ(node()->Forward()));
    if (!hasTriggerArea || forward == kZero3) return false;

    // The area's offset is turned by the heading alone, so a tilt of the node doesn't shift the
    // outline.
    Vec3 center = node()->Position() + LookRotation(forward) * triggerArea.center;
    center.y = kOutlineHeight;
    // This is the heading after a quarter turn. For a node at the origin facing +z, with no
    // offset, half width 2 and half length 3, left is (-2, 0, 0) and back is (0, 0, -3). The
    // corners are then (-2, 0.1, -3), (-2, 0.1, 3), (2, 0.1, 3) and (2, 0.1, -3), in the order of
    // the parameters.
    const Vec3 left = Vec3(-forward.z, 0, forward.x) * triggerArea.halfWidth;
    const Vec3 back = -forward * triggerArea.halfLength;
    leftBottom = center + left + back;
    leftTop = center + left - back;
    rightTop = center - left - back;
    rightBottom = center - left + back;
    return true;
}

FromToByte TriggerData::Encode(ClassToId<FieldMob>& fieldMobs, ClassToId<PortalData>& portalDatas,
                               ClassToId<Node>& units, ClassToId<Node>& objs) const {
    FromToByte encoded = MakeEncodedBytes();
    encoded.WriteClassId(fieldMob, fieldMobs);
    encoded.WriteClassId(portal, portalDatas);
    encoded.WriteInt(messageLocalId);
    encoded.WriteFloat(messageTime);
    EventData::EncodeArray(events, encoded, objs);
    TileUpDownData::Encode(tileUpDowns, encoded, objs);
    encoded.WriteClassId(switchOn, fieldMobs);
    encoded.WriteClassId(switchOff, fieldMobs);
    encoded.WriteFloat(startDelay);
    encoded.WriteClassIdArray(oneFieldHit, fieldMobs);
    encoded.WriteClassIdArray(oneFieldDead, fieldMobs);
    encoded.WriteClassIdArray(allFieldDead, fieldMobs);
    // These two name unit templates, not field mobs, so their ids come from the units table.
    UnitPrefab::Encode(onePrefabDead, encoded, units);
    UnitPrefab::Encode(allPrefabDead, encoded, units);
    encoded.WriteVector3(triggerArea.center);
    encoded.WriteFloat(triggerArea.halfWidth);
    encoded.WriteFloat(triggerArea.halfLength);
    encoded.WriteInt(pathBlockCount);
    encoded.WriteFloat(activationDelay);
    encoded.WriteClassIdArray(killFieldMobs, fieldMobs);
    // The delays go in as an array of their own, after the list of mobs to kill.
    encoded.WriteFloatArray(killFieldMobDelays);
    EncodeFlags(encoded);
    return encoded;
}

void TriggerData::Decode(FromToByte* encoded, const std::vector<Handle<FieldMob>>& fieldMobs,
                         const std::vector<Handle<PortalData>>& portalDatas, const std::vector<Handle<Node>>& units,
                         const std::vector<Handle<Node>>& objs) {
    // When this returns false, nothing below is read and those fields keep their values.
    if (!BeginDecode(encoded)) return;
    fieldMob = encoded->ReadClass(fieldMobs);
    portal = encoded->ReadClass(portalDatas);
    messageLocalId = encoded->ReadInt();
    messageTime = encoded->ReadFloat();
    events = EventData::DecodeArray(*encoded, objs);
    tileUpDowns = TileUpDownData::Decode(*encoded, objs);
    switchOn = encoded->ReadClass(fieldMobs);
    switchOff = encoded->ReadClass(fieldMobs);
    startDelay = encoded->ReadFloat();
    oneFieldHit = encoded->ReadClassArray(fieldMobs);
    oneFieldDead = encoded->ReadClassArray(fieldMobs);
    allFieldDead = encoded->ReadClassArray(fieldMobs);
    onePrefabDead = UnitPrefab::Decode(*encoded, units);
    allPrefabDead = UnitPrefab::Decode(*encoded, units);
    triggerArea.center = encoded->ReadVector3();
    triggerArea.halfWidth = encoded->ReadFloat();
    triggerArea.halfLength = encoded->ReadFloat();
    pathBlockCount = encoded->ReadInt();
    activationDelay = encoded->ReadFloat();
    killFieldMobs = encoded->ReadClassArray(fieldMobs);
    killFieldMobDelays = encoded->ReadFloatArray();
    DecodeFlags(*encoded);
}

FromToByte TriggerData::MakeEncodedBytes() const {
    // The constant stands for the parts of fixed size; whatever holds a list is measured from its
    // present contents. A list that Encode writes but this sum leaves out would make the size too
    // small.
    int size = EncodedSize_Const + EventData::GetEncodedArraySize(events) +
               TileUpDownData::GetEncodedSize(tileUpDowns) + UnitPrefab::GetEncodedSize(onePrefabDead) +
               UnitPrefab::GetEncodedSize(allPrefabDead) + FromToByte::GetEncodedFloatArraySize(killFieldMobDelays);
    // The loop runs over pointers, so no list is copied just to be measured.
    for (const auto* mobs : {&oneFieldHit, &oneFieldDead, &allFieldDead, &killFieldMobs}) {
        size += FromToByte::GetEncodedClassIdArraySize(*mobs);
    }
    return FromToByte(size);
}

void TriggerData::EncodeFlags(FromToByte& encoded) const {
    // The sixteen flags go in two groups of eight, as many as one byte has bits.
    encoded.WriteBits(hasMessage, mapBlockOff, aliveWhenKillNormalMonsters, respawnWhenSwitchOn, respawnWhenSwitchOff,
                      unclearedStage, clearedStage, hasStartDelay);
    encoded.WriteBits(waveBaseDead, waveBaseDeadWhenGoldBoxsAlive, hasTriggerArea, touchByLeader, touchByWyvel,
                      hasTriggerPath, hasActivationDelay, triggerAgain);
}

// The groups and their order match EncodeFlags. If touchByLeader and touchByWyvel traded places on
// one side only, each would load the other's value.
void TriggerData::DecodeFlags(FromToByte& encoded) {
    ReadFlags(encoded, hasMessage, mapBlockOff, aliveWhenKillNormalMonsters, respawnWhenSwitchOn, respawnWhenSwitchOff,
              unclearedStage, clearedStage, hasStartDelay);
    ReadFlags(encoded, waveBaseDead, waveBaseDeadWhenGoldBoxsAlive, hasTriggerArea, touchByLeader, touchByWyvel,
              hasTriggerPath, hasActivationDelay, triggerAgain);
}

}  // namespace Ostrevan::Ingame::Setting
