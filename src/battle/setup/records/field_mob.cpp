/*
 * Creates field mobs at run time and turns their records into bytes and back. Encoding first adds
 * up the size of each part, then writes the unit list, waypoints, turns and flags; decoding reads
 * them in the same order, so a change to one side needs the same change on the other and in the
 * size. Nodes are stored as ids, so decoding needs the matching node lists. The map spawn data and
 * the minion trap mark are not encoded.
 */
#include "battle/setup/records/field_mob.h"

#include "battle/setup/records/record_blob.h"

namespace Ostrevan::Ingame::Setting {

namespace {

// One turn is two floats, its duration and its angle.
constexpr int kEncodedTurnSize = 2 * FromToByte::EncodedFloatSize;

}  // namespace

FieldMob* FieldMob::Instantiate(const UnitPrefab* unitPrefab, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                                bool areMinionTrapMobs) {
    if (!unitPrefab) return nullptr;
    // The list may be empty or its first entry null; both cases fall back to the fixed name below.
    const Node* first = unitPrefab->prefabs.empty() ? nullptr : unitPrefab->prefabs.front().get();
    FieldMob* fieldMob = Node::Create(first ? first->Name() : "FieldMob")->AddComponent<FieldMob>();
    fieldMob->unitPrefab = *unitPrefab;
    Init(fieldMob, pos, rot, monsterAdFxOn, parentTr, areMinionTrapMobs);
    return fieldMob;
}

FieldMob* FieldMob::Instantiate(Node* prefab, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                                bool areMinionTrapMobs) {
    // The local list may die on return because the other overload copies it into the mob. A null
    // prefab is passed on as a null list, so no node is created.
    const UnitPrefab single{{prefab}};
    return Instantiate(prefab ? &single : nullptr, pos, rot, monsterAdFxOn, parentTr, areMinionTrapMobs);
}

void FieldMob::Init(FieldMob* fieldMob, Vec3 pos, Quat rot, bool monsterAdFxOn, Node* parentTr,
                    bool areMinionTrapMobs) {
    if (!fieldMob) return;
    fieldMob->monsterAdFxOn = monsterAdFxOn;
    fieldMob->inField = !areMinionTrapMobs;
    fieldMob->_areMinionTrapMobs = areMinionTrapMobs;
    fieldMob->node()->SetParent(parentTr);
    fieldMob->node()->SetPosition(pos);
    fieldMob->node()->SetRotation(rot);
}

void FieldMob::SetUseMapSpawnData(std::vector<Handle<Node>> prefabs, float waveInterval) {
    // Kept apart from the list, so that an empty list still counts as a choice made by the map.
    _hasUseMapSpawnData = true;
    _useMapSpawnPrefabs = std::move(prefabs);
    _useMapWaveInterval = waveInterval;
}

void FieldMob::ClearUseMapSpawnData() {
    // The interval keeps its old value, so it has meaning only while this flag is true.
    _hasUseMapSpawnData = false;
    _useMapSpawnPrefabs.clear();
}

FromToByte FieldMob::Encode(ClassToId<Node>& units, ClassToId<Node>& objs) const {
    FromToByte encoded = MakeEncodedBytes();
    UnitPrefab::Encode(unitPrefab, encoded, units);
    encoded.WriteTransformIdArray(waypoints, objs);
    EncodeWaypointTurns(encoded);
    EncodeFlags(encoded);
    return encoded;
}

void FieldMob::Decode(FromToByte* encoded, const std::vector<Handle<Node>>& units,
                      const std::vector<Handle<Node>>& objs) {
    if (!BeginDecode(encoded)) return;
    unitPrefab = UnitPrefab::Decode(*encoded, units);
    waypoints = encoded->ReadTransformArray(objs);
    DecodeWaypointTurns(*encoded);
    DecodeFlags(*encoded);
}

FromToByte FieldMob::MakeEncodedBytes() const {
    return FromToByte(UnitPrefab::GetEncodedSize(unitPrefab) + FromToByte::GetEncodedClassIdArraySize(waypoints) +
                      GetEncodedWaypointTurnsSize() + EncodedFlagSize);
}

int FieldMob::GetEncodedWaypointTurnsSize() const {
    // The length is written even for an empty list. Three turns take the length plus 3 * 2 = 6
    // encoded floats.
    return FromToByte::EncodedArrayLengthSize + kEncodedTurnSize * static_cast<int>(waypointTurns.size());
}

void FieldMob::EncodeWaypointTurns(FromToByte& encoded) const {
    encoded.WriteArrayLength(waypointTurns);
    for (const WaypointTurn& turn : waypointTurns) {
        encoded.WriteFloat(turn.duration);
        encoded.WriteFloat(turn.angle);
    }
}

void FieldMob::DecodeWaypointTurns(FromToByte& encoded) {
    // Resizing replaces the old count, and the loop then overwrites every turn that is left.
    waypointTurns.resize(encoded.ReadArrayLength(kEncodedTurnSize));
    for (WaypointTurn& turn : waypointTurns) {
        turn.duration = encoded.ReadFloat();
        turn.angle = encoded.ReadFloat();
    }
}

void FieldMob::EncodeFlags(FromToByte& encoded) const {
    // Ten flags are split into eight and two, which makes up the two bytes of EncodedFlagSize.
    // Their order is part of the format and must match DecodeFlags.
    encoded.WriteBits(boss, goal, mimic, activeRoamerInBossRoom, waveNotesForGuard, guardAdFxOn, inField,
                      monsterAdFxOn);
    encoded.WriteBits(ignoreMosterAdSound, multiWaveBase);
}

void FieldMob::DecodeFlags(FromToByte& encoded) {
    ReadFlags(encoded, boss, goal, mimic, activeRoamerInBossRoom, waveNotesForGuard, guardAdFxOn, inField,
              monsterAdFxOn);
    ReadFlags(encoded, ignoreMosterAdSound, multiWaveBase);
}

}  // namespace Ostrevan::Ingame::Setting
