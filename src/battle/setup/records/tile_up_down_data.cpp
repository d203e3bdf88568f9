/*
 * Packs a timed tile sequence into bytes and restores it. A sequence writes its events as a
 * counted array and then its loop settings, and each event writes fixed values followed by two
 * lists of object ids. The reads follow the writes one for one, so both sides must change
 * together. The size functions mirror the same layout and have to grow with it.
 */
#include "battle/setup/records/tile_up_down_data.h"

#include "battle/setup/records/record_blob.h"

namespace Ostrevan::Ingame::Setting {

using UpDownEvent = TileUpDownData::UpDownEvent;

// Empty handles are skipped: a list with an empty handle and then a wall gives the wall.
Node* UpDownEvent::GetOnObj() const {
    for (Node* obj : onObjs) {
        if (obj) return obj;
    }
    return nullptr;
}

// Events are searched in list order, whatever their times.
Node* UpDownEvent::GetOnObj(const std::vector<UpDownEvent>& events) {
    for (const UpDownEvent& event : events) {
        if (Node* obj = event.GetOnObj()) return obj;
    }
    return nullptr;
}

void UpDownEvent::Encode(const UpDownEvent& event, FromToByte& encoded, ClassToId<Node>& objs) {
    encoded.WriteFloat(event.time);
    // The type is stored as its position in the enum: Off is 0, On is 1, HighWall is 2. Reordering
    // the enumerators would change what stored bytes mean.
    encoded.WriteInt(static_cast<int>(event.type));
    encoded.WriteBits(event.airborne, event.onMapCubes, event.offMapCubes);
    encoded.WriteClassIdArray(event.onObjs, objs);
    encoded.WriteClassIdArray(event.offObjs, objs);
}

UpDownEvent UpDownEvent::Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs) {
    UpDownEvent event;
    event.time = encoded.ReadFloat();
    event.type = static_cast<UpDownType>(encoded.ReadInt());
    ReadFlags(encoded, event.airborne, event.onMapCubes, event.offMapCubes);
    event.onObjs = encoded.ReadClassArray(objs);
    event.offObjs = encoded.ReadClassArray(objs);
    return event;
}

void UpDownEvent::EncodeArray(const std::vector<UpDownEvent>& events, FromToByte& encoded, ClassToId<Node>& objs) {
    encoded.WriteArrayLength(events);
    for (const UpDownEvent& event : events) Encode(event, encoded, objs);
}

std::vector<UpDownEvent> UpDownEvent::DecodeArray(FromToByte& encoded, const std::vector<Handle<Node>>& objs) {
    // An event with both lists empty is the smallest there can be, and its size is what the length
    // reader gets.
    std::vector<UpDownEvent> events(encoded.ReadArrayLength(GetEncodedSize({})));
    for (UpDownEvent& event : events) event = Decode(encoded, objs);
    return events;
}

int UpDownEvent::GetEncodedSize(const UpDownEvent& event) {
    // The constant covers the time, type and flags; the two id lists vary in length and are
    // measured for each event.
    return EncodedSize_Const + FromToByte::GetEncodedClassIdArraySize(event.onObjs) +
           FromToByte::GetEncodedClassIdArraySize(event.offObjs);
}

int UpDownEvent::GetEncodedArraySize(const std::vector<UpDownEvent>& events) {
    int size = FromToByte::EncodedArrayLengthSize;
    for (const UpDownEvent& event : events) size += GetEncodedSize(event);
    return size;
}

void TileUpDownData::Encode(const TileUpDownData& data, FromToByte& encoded, ClassToId<Node>& objs) {
    UpDownEvent::EncodeArray(data.events, encoded, objs);
    encoded.WriteBits(data.hasLoop);
    encoded.WriteInt(data.loopStartEvent);
    encoded.WriteFloat(data.loopStartDelay);
}

TileUpDownData TileUpDownData::Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs) {
    TileUpDownData data;
    data.events = UpDownEvent::DecodeArray(encoded, objs);
    ReadFlags(encoded, data.hasLoop);
    data.loopStartEvent = encoded.ReadInt();
    data.loopStartDelay = encoded.ReadFloat();
    return data;
}

int TileUpDownData::GetEncodedSize(const TileUpDownData& data) {
    return EncodedSize_Const + UpDownEvent::GetEncodedArraySize(data.events);
}

}  // namespace Ostrevan::Ingame::Setting
