/*
 * Turns block records and floor windows into integer texts and back. Readers split the whole text
 * up front and keep a piece that does not parse as an empty optional, so later pieces hold their
 * places. Record readers then step through the pieces by a fixed field count, while the floor
 * reader works out each block from the order of the heights. Stored blocks are undone with the
 * pivot on reading, which may differ from the one used in writing.
 */
#include "core/block_text.h"

#include <limits>

#include "core/int_arr_converter.h"
#include "core/parse.h"

namespace Ostrevan::inline Tool {
namespace {

// An empty text gives no pieces at all, so the readers report no data for it.
std::vector<std::optional<int>> ParsePieces(std::string_view text) {
    std::vector<std::optional<int>> pieces;
    if (text.empty()) return pieces;
    for (std::string_view piece : Split(text, ' ')) pieces.push_back(ParseInt(piece));
    return pieces;
}

bool AllParsed(std::span<const std::optional<int>> pieces) {
    return std::ranges::find(pieces, std::optional<int>()) == pieces.end();
}

// Pivot minus stored, when it is an int.
std::optional<int> BlockFromStored(int pivot, int stored) {
    // Widened first, as the difference of two ints may not fit an int. Pivot 10 and stored 3 give
    // block 7, while pivot 2147483647 and stored -1 give nothing.
    const int64_t block = int64_t{pivot} - stored;
    if (block < std::numeric_limits<int>::min() || block > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(block);
}

}  // namespace

std::string BlockRecordWriter::ToString() const {
    return IntArrConverter::ConvertIntArrToString(_numbers);
}

// With the pivot at (10, 20), block (7, 25) is stored as 3 -5, followed by the rest unchanged.
void BlockRecordWriter::WriteRecord(int blockX, int blockZ, std::initializer_list<int> rest) {
    _numbers.push_back(_pivotBlockX - blockX);
    _numbers.push_back(_pivotBlockZ - blockZ);
    _numbers.insert(_numbers.end(), rest);
}

BlockRecordReader::BlockRecordReader(std::string_view text, int pivotBlockX, int pivotBlockZ, size_t fieldCount)
    : _pieces(ParsePieces(text)), _fieldCount(fieldCount), _pivotBlockX(pivotBlockX), _pivotBlockZ(pivotBlockZ) {}

bool BlockRecordReader::TryReadRecord(std::initializer_list<int*> fields, bool& hasNextData) {
    for (int* field : fields) *field = 0;
    // Pieces left over that are too few for a whole record end the reading.
    hasNextData = _strIndex + _fieldCount <= _pieces.size();
    if (!hasNextData) return false;

    const auto record = std::span(_pieces).subspan(_strIndex, _fieldCount);
    // Moves on before the record is checked, so that a bad one is passed over and the next call
    // starts at the following record. The caller sees false with hasNextData still true.
    _strIndex += _fieldCount;
    if (!AllParsed(record)) return false;
    // A stored text is outside input: a block that no int can name is skipped like a piece that does not parse.
    const std::optional<int> blockX = BlockFromStored(_pivotBlockX, *record[0]);
    const std::optional<int> blockZ = BlockFromStored(_pivotBlockZ, *record[1]);
    if (!blockX || !blockZ) return false;

    const std::span outputs(fields);
    *outputs[0] = *blockX;
    *outputs[1] = *blockZ;
    for (size_t i = 2; i < outputs.size(); ++i) *outputs[i] = *record[i];
    return true;
}

BlockFloorWriter::BlockFloorWriter(int pivotBlockX, int pivotBlockZ, const Array2D<uint8_t>& floors, int minX, int maxX,
                                   int minZ, int maxZ) {
    // As min does not exceed max, two opposite corners inside the grid prove that the whole window
    // is inside.
    if (maxX < minX || maxZ < minZ || !floors.Contains(minX, minZ) || !floors.Contains(maxX, maxZ)) return;

    std::vector<int> numbers{pivotBlockX - minX, pivotBlockX - maxX, pivotBlockZ - minZ, pivotBlockZ - maxZ};
    // The text holds no coordinates for single heights, so both ways of reading depend on this
    // order.
    for (int x = minX; x <= maxX; ++x) {
        for (int z = minZ; z <= maxZ; ++z) numbers.push_back(floors(x, z));
    }
    _text = IntArrConverter::ConvertIntArrToString(numbers);
}

BlockFloorReader::BlockFloorReader(std::string_view floorData, int pivotBlockX, int pivotBlockZ)
    : _pieces(ParsePieces(floorData)) {
    // A header with no height after it counts as no data. Clearing the pieces makes HasData false
    // and leaves both ways of reading nothing to walk.
    if (_pieces.size() <= HeaderCount || !AllParsed(std::span(_pieces).first(HeaderCount))) {
        _pieces.clear();
        return;
    }
    const std::optional<int> minX = BlockFromStored(pivotBlockX, *_pieces[0]);
    const std::optional<int> maxX = BlockFromStored(pivotBlockX, *_pieces[1]);
    const std::optional<int> minZ = BlockFromStored(pivotBlockZ, *_pieces[2]);
    const std::optional<int> maxZ = BlockFromStored(pivotBlockZ, *_pieces[3]);
    if (!minX || !maxX || !minZ || !maxZ) {
        _pieces.clear();
        return;
    }
    _minX = *minX;
    _maxX = *maxX;
    _minZ = *minZ;
    _maxZ = *maxZ;
    Rewind();
}

void BlockFloorReader::Rewind() {
    _strIndex = HeaderCount;
    _nextX = _minX;
    _nextZ = _minZ;
}

bool BlockFloorReader::TryReadNext(int& blockX, int& blockZ, int& floor, bool& hasNextData) {
    blockX = blockZ = floor = 0;
    hasNextData = _strIndex < _pieces.size();
    if (!hasNextData) return false;

    blockX = _nextX;
    blockZ = _nextZ;
    if (_nextZ < _maxZ) {
        ++_nextZ;
    } else {
        ++_nextX;
        _nextZ = _minZ;
    }
    // The position has already moved on, so a height that does not parse still uses up its block
    // and the later ones stay aligned.
    const std::optional<int> piece = _pieces[_strIndex++];
    floor = piece.value_or(0);
    return piece.has_value();
}

void BlockFloorReader::Read(Array2D<uint8_t>& floors) const {
    floors.Fill(0);
    // A header may hold its limits the wrong way round. This return keeps depth at 1 or more for
    // the divisions below.
    if (_minZ > _maxZ) return;

    // Walking the pieces, not the window, bounds the work whatever the header claims.
    const int64_t depth = int64_t{_maxZ} - _minZ + 1;
    for (size_t i = HeaderCount; i < _pieces.size(); ++i) {
        // With minX 5 and z from 2 to 4, depth is 3, so cell 4 lies at x = 5 + 4 / 3 = 6 and z = 2
        // + 4 % 3 = 3.
        const auto cell = static_cast<int64_t>(i - HeaderCount);
        if (_minX + cell / depth > _maxX) return;
        const auto x = static_cast<int>(_minX + cell / depth);
        const auto z = static_cast<int>(_minZ + cell % depth);
        // A cell outside the grid is skipped without ending the walk, as later ones may lie inside
        // again.
        if (_pieces[i] && floors.Contains(x, z)) floors(x, z) = static_cast<uint8_t>(*_pieces[i]);
    }
}

}  // namespace Ostrevan::inline Tool
