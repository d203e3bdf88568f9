#pragma once

#include "core/block_text.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Tool {

// Writes the units placed on a map: block, unit id and quarter turns.
class TrapPosWriter : public BlockRecordWriter {
public:
    using BlockRecordWriter::BlockRecordWriter;
    void Write(int blockX, int blockZ, int unitDataId, int rotationCount) {
        WriteRecord(blockX, blockZ, {unitDataId, rotationCount});
    }
};

// Reads the units placed on a map.
class TrapPosReader : public BlockRecordReader {
public:
    static constexpr int FieldCountPerRecord = 4;

    TrapPosReader(std::string_view trapData, int pivotBlockX, int pivotBlockZ)
        : BlockRecordReader(trapData, pivotBlockX, pivotBlockZ, FieldCountPerRecord) {}
    bool TryReadNext(int& blockX, int& blockZ, int& unitDataId, int& rotationCount, bool& hasNextData) {
        return TryReadRecord({&blockX, &blockZ, &unitDataId, &rotationCount}, hasNextData);
    }
};

// Between rotations and whole quarter turns about the vertical axis.
class TrapRotConverter {
public:
    static constexpr int AnglePerRotation = 90;
    static constexpr int MaxRotationCount = 3;

    // The yaw goes to the nearest degree and then down to a quarter: 89.5 is one turn, 89.4 none.
    static int GetRotationCount(const Quat& rotation);
    static Quat GetRotationCountToQuaternion(int rotationCount);
};

}  // namespace Ostrevan::inline Tool
