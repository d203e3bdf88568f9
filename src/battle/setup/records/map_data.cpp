/*
 * Writes a map part's links into the stage's object tree to a byte buffer, and restores them from
 * one. EncodeObjs and DecodeObjs go through the same eight fields in the same order, so a change
 * to one needs the same change in the other. The lists given to decoding must match the tables
 * that numbered the objects.
 */
#include "battle/setup/records/map_data.h"

#include "engine/base/log.h"

namespace Ostrevan::Ingame::Setting {

// The shuffler list is the one part whose size varies, so it must keep its length until EncodeObjs
// has written it.
FromToByte MapData::MakeEncodedBytes() const {
    return FromToByte(EncodedSize_Const + FromToByte::GetEncodedClassIdArraySize(monsterShufflers));
}

FromToByte MapData::EncodeObjs(ClassToId<Node>& objs, ClassToId<FieldMob>& fieldMobs,
                               ClassToId<FieldMobShuffler>& shufflers) {
    FromToByte encoded = MakeEncodedBytes();
    encoded.WriteTransformIdAndEmptyOut(leaderStartPos, objs);
    encoded.WriteTransformIdAndEmptyOut(wyvelStartPos, objs);
    encoded.WriteClassId(waveBase, fieldMobs);
    encoded.WriteTransformIdAndEmptyOut(bossRoomCenterPos, objs);
    encoded.WriteGameObjectIdAndEmptyOut(monsterRoot, objs);
    encoded.WriteClassIdArray(monsterShufflers, shufflers);
    encoded.WriteGameObjectIdAndEmptyOut(playerMapObjectRoot, objs);
    encoded.WriteGameObjectIdAndEmptyOut(triggerRoot, objs);
    return encoded;
}

void MapData::DecodeObjs(FromToByte* encoded, const std::vector<Handle<Node>>& objs,
                         const std::vector<Handle<FieldMob>>& fieldMobs,
                         const std::vector<Handle<FieldMobShuffler>>& shufflers) {
    if (!encoded) return Log::Error("encoded == null");
    // Reading starts from the first byte, wherever an earlier write or read left the buffer.
    encoded->Rewind();
    encoded->ReadTransform(leaderStartPos, objs);
    encoded->ReadTransform(wyvelStartPos, objs);
    waveBase = encoded->ReadClass(fieldMobs);
    encoded->ReadTransform(bossRoomCenterPos, objs);
    encoded->ReadGameObject(monsterRoot, objs);
    monsterShufflers = encoded->ReadClassArray(shufflers);
    encoded->ReadGameObject(playerMapObjectRoot, objs);
    encoded->ReadGameObject(triggerRoot, objs);
}

}  // namespace Ostrevan::Ingame::Setting
