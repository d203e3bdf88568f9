#pragma once

#include <vector>

#include "core/from_to_byte.h"
#include "engine/base/fields.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

// A timed sequence in which a patch of tiles sinks, returns or rises into a wall.
struct TileUpDownData {
    enum class UpDownType { Off, On, HighWall };

    struct UpDownEvent {
        static constexpr int EncodedSize_Const = 9;

        float time = 0;  // From the start of the sequence.
        UpDownType type = UpDownType::Off;
        bool airborne = false;  // Units on rising tiles are thrown up.
        bool onMapCubes = false;
        bool offMapCubes = false;
        std::vector<Handle<Node>> onObjs;
        std::vector<Handle<Node>> offObjs;

        OSV_FIELDS(time, type, airborne, onMapCubes, offMapCubes, onObjs, offObjs)

        // The first object that is switched on, or none.
        Node* GetOnObj() const;
        static Node* GetOnObj(const std::vector<UpDownEvent>& events);

        static void Encode(const UpDownEvent& event, FromToByte& encoded, ClassToId<Node>& objs);
        static UpDownEvent Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs);
        static void EncodeArray(const std::vector<UpDownEvent>& events, FromToByte& encoded, ClassToId<Node>& objs);
        static std::vector<UpDownEvent> DecodeArray(FromToByte& encoded, const std::vector<Handle<Node>>& objs);
        static int GetEncodedSize(const UpDownEvent& event);
        static int GetEncodedArraySize(const std::vector<UpDownEvent>& events);
    };

    static constexpr int EncodedSize_Const = 9;

    std::vector<UpDownEvent> events;
    bool hasLoop = false;
    int loopStartEvent = 0;
    float loopStartDelay = 0;

    OSV_FIELDS(events, hasLoop, loopStartEvent, loopStartDelay)

    static void Encode(const TileUpDownData& data, FromToByte& encoded, ClassToId<Node>& objs);
    static TileUpDownData Decode(FromToByte& encoded, const std::vector<Handle<Node>>& objs);
    static int GetEncodedSize(const TileUpDownData& data);
};

}  // namespace Ostrevan::Ingame::Setting
