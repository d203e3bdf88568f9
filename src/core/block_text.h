#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/array_2d.h"

// A map's layout is stored as texts of space-separated integers, one text an aspect. Block coordinates are stored as
// pivot minus block, so a layout can be applied at another place. Every reader is used the same way, which skips a
// record that does not parse:
//
//     for (bool more = reader.HasData(); more;) {
//         if (reader.TryReadNext(x, z, more)) ...
//     }
namespace Ostrevan::inline Tool {

// Writes records that open with a block and go on with plain numbers.
class BlockRecordWriter {
public:
    BlockRecordWriter(int pivotBlockX, int pivotBlockZ) : _pivotBlockX(pivotBlockX), _pivotBlockZ(pivotBlockZ) {}
    std::string ToString() const;

protected:
    void WriteRecord(int blockX, int blockZ, std::initializer_list<int> rest = {});

private:
    std::vector<int> _numbers;
    int _pivotBlockX;
    int _pivotBlockZ;
};

// Reads what a BlockRecordWriter wrote.
class BlockRecordReader {
public:
    bool HasData() const { return _pieces.size() >= _fieldCount; }
    void Rewind() { _strIndex = 0; }

protected:
    BlockRecordReader(std::string_view text, int pivotBlockX, int pivotBlockZ, size_t fieldCount);
    // `fields` are the block's x and z and then the rest; all are 0 unless the whole record parses.
    bool TryReadRecord(std::initializer_list<int*> fields, bool& hasNextData);

private:
    std::vector<std::optional<int>> _pieces;
    size_t _fieldCount;
    size_t _strIndex = 0;
    int _pivotBlockX;
    int _pivotBlockZ;
};

// Writes a set of blocks.
class BlockPosWriter : public BlockRecordWriter {
public:
    using BlockRecordWriter::BlockRecordWriter;
    void Write(int blockX, int blockZ) { WriteRecord(blockX, blockZ); }
};

// Reads a set of blocks.
class BlockPosReader : public BlockRecordReader {
public:
    static constexpr int FieldCountPerRecord = 2;

    BlockPosReader(std::string_view blockData, int pivotBlockX, int pivotBlockZ)
        : BlockRecordReader(blockData, pivotBlockX, pivotBlockZ, FieldCountPerRecord) {}
    bool TryReadNext(int& blockX, int& blockZ, bool& hasNextData) {
        return TryReadRecord({&blockX, &blockZ}, hasNextData);
    }
};

// Writes the sloped blocks.
class BlockSlopeWriter : public BlockRecordWriter {
public:
    using BlockRecordWriter::BlockRecordWriter;
    void Write(int blockX, int blockZ, int maxSlopePieceNumber, int slopePieceNumber, int slopeDir) {
        WriteRecord(blockX, blockZ, {maxSlopePieceNumber, slopePieceNumber, slopeDir});
    }
};

// Reads the sloped blocks.
class BlockSlopeReader : public BlockRecordReader {
public:
    static constexpr int FieldCountPerRecord = 5;

    BlockSlopeReader(std::string_view slopeData, int pivotBlockX, int pivotBlockZ)
        : BlockRecordReader(slopeData, pivotBlockX, pivotBlockZ, FieldCountPerRecord) {}
    bool TryReadNext(int& blockX, int& blockZ, int& maxSlopePieceNumber, int& slopePieceNumber, int& slopeDir,
                     bool& hasNextData) {
        return TryReadRecord({&blockX, &blockZ, &maxSlopePieceNumber, &slopePieceNumber, &slopeDir}, hasNextData);
    }
};

// Writes the floor heights of a window of blocks: `minX maxX minZ maxZ`, then a height a block, z running fastest.
// The text is empty unless the window lies inside the grid.
class BlockFloorWriter {
public:
    BlockFloorWriter(int pivotBlockX, int pivotBlockZ, const Array2D<uint8_t>& floors, int minX, int maxX, int minZ,
                     int maxZ);
    std::string ToString() const { return _text; }

private:
    std::string _text;
};

// Reads floor heights.
class BlockFloorReader {
public:
    static constexpr int HeaderCount = 4;

    BlockFloorReader(std::string_view floorData, int pivotBlockX, int pivotBlockZ);
    bool HasData() const { return !_pieces.empty(); }
    void Rewind();
    bool TryReadNext(int& blockX, int& blockZ, int& floor, bool& hasNextData);
    // Zeroes the grid, then fills in the part of the window that lies inside it.
    void Read(Array2D<uint8_t>& floors) const;

private:
    std::vector<std::optional<int>> _pieces;
    int _minX = 0, _maxX = 0, _minZ = 0, _maxZ = 0;
    int _nextX = 0, _nextZ = 0;
    size_t _strIndex = HeaderCount;
};

}  // namespace Ostrevan::inline Tool
