#include "battle/model/units/spot_grid.h"

#include <algorithm>
#include <cmath>

namespace Ostrevan::Ingame::Model {

namespace {

// More cells than this many a unit would cost more to clear than they spare.
constexpr int64_t kCellsPerUnit = 4;
constexpr int64_t kMinCells = 64;
// Widens a query's square past the callers' own margins, so that rounding never leaves out a slot they would keep.
constexpr float kPad = 0.5f;
constexpr float kRelativePad = 1e-3f;
// A query over more than this share of the cells scans the whole team instead.
constexpr int64_t kMostCoveredShare = 2;

}  // namespace

void SpotGrid::Clear() {
    _columns = _rows = 0;
    _maxBoundingRadius = 0;
    _cellStarts.clear();
    _cellEntries.clear();
    _cellOfSlot.clear();
    _strays.clear();
    _found.clear();
}

void SpotGrid::Reserve(size_t slotCount) {
    const size_t cellBudget = static_cast<size_t>(std::max(kMinCells, static_cast<int64_t>(slotCount) * kCellsPerUnit));
    _cellStarts.reserve(cellBudget + 1);
    _cellEntries.reserve(slotCount);
    _cellOfSlot.reserve(slotCount);
    _found.reserve((slotCount + 63) / 64);
}

void SpotGrid::Build(std::span<const Entry> entries) {
    Clear();
    float maxX = 0;
    float maxZ = 0;
    int64_t placed = 0;
    for (const Entry& entry : entries) {
        if (!entry.present || !std::isfinite(entry.pos.x) || !std::isfinite(entry.pos.z)) continue;
        _minX = placed ? std::min(_minX, entry.pos.x) : entry.pos.x;
        _minZ = placed ? std::min(_minZ, entry.pos.z) : entry.pos.z;
        maxX = placed ? std::max(maxX, entry.pos.x) : entry.pos.x;
        maxZ = placed ? std::max(maxZ, entry.pos.z) : entry.pos.z;
        ++placed;
    }

    // The cells grow until their count stays within what the units are worth.
    _cellSize = kCellSize;
    const int64_t cellBudget = std::max(kMinCells, placed * kCellsPerUnit);
    const auto countOf = [&](float size) {
        return (std::floor((maxX - _minX) / size) + 1.0) * (std::floor((maxZ - _minZ) / size) + 1.0);
    };
    if (placed) {
        while (countOf(_cellSize) > static_cast<double>(cellBudget)) _cellSize *= 2;
        _columns = ToInt((maxX - _minX) / _cellSize) + 1;
        _rows = ToInt((maxZ - _minZ) / _cellSize) + 1;
    }

    // Room for the most cells that this many units may have, so that an army on the move never grows the grid.
    _cellStarts.reserve(static_cast<size_t>(cellBudget) + 1);
    _cellStarts.assign(static_cast<size_t>(_columns) * _rows + 1, 0);
    _cellOfSlot.assign(entries.size(), -1);
    // A placed unit lies at or past the least corner, so its share of a side is never negative and its floor is a
    // plain truncation; past the last line, as when a side's length overflows, it takes the last, as a query would.
    const auto lineOf = [](float share, int lines) {
        return share < static_cast<float>(lines) ? static_cast<int>(share) : lines - 1;
    };
    for (size_t slot = 0; slot < entries.size(); ++slot) {
        const Entry& entry = entries[slot];
        if (!entry.present) continue;
        _maxBoundingRadius = std::max(_maxBoundingRadius, entry.boundingRadius);
        if (!std::isfinite(entry.pos.x) || !std::isfinite(entry.pos.z)) {
            _strays.push_back(static_cast<int>(slot));
            continue;
        }
        const int cell = CellOf(lineOf((entry.pos.x - _minX) / _cellSize, _columns),
                                lineOf((entry.pos.z - _minZ) / _cellSize, _rows));
        _cellOfSlot[slot] = cell;
        ++_cellStarts[cell];
    }
    // Each cell's count becomes its end, and the last start the total.
    for (size_t cell = 1; cell < _cellStarts.size(); ++cell) _cellStarts[cell] += _cellStarts[cell - 1];

    // Each cell's run fills from its end back, in falling slots, so that it reads in rising ones and its end moves
    // down to its start.
    _cellEntries.resize(static_cast<size_t>(_cellStarts.back()));
    for (size_t slot = entries.size(); slot-- > 0;) {
        const int cell = _cellOfSlot[slot];
        if (cell < 0) continue;
        const Entry& entry = entries[slot];
        _cellEntries[--_cellStarts[cell]] = {entry.pos.x, entry.pos.z, entry.boundingRadius, static_cast<int>(slot)};
    }
    _found.resize((entries.size() + 63) / 64);
}

namespace {

float HalfSideOf(float range, float maxBoundingRadius) {
    const float reach = range + maxBoundingRadius;
    return reach + kPad + std::abs(reach) * kRelativePad;
}

}  // namespace

bool SpotGrid::IsWorthIt(const Vec3& boxMin, const Vec3& boxMax, float maxBoundingRadius, const Vec3& center,
                         float range) {
    const float side = 2 * HalfSideOf(range, maxBoundingRadius);
    if (std::isnan(center.x) || std::isnan(center.z) || std::isnan(side)) return false;
    const auto share = [&](float extent) {
        return extent <= 0 ? 1.0f : std::min(1.0f, (side + kCellSize) / (extent + kCellSize));
    };
    return share(boxMax.x - boxMin.x) * share(boxMax.z - boxMin.z) * kMostCoveredShare < 1;
}

template <class Keeps>
SpotGrid::Walk SpotGrid::Mark(const Vec3& center, float range, int extraSlot, Keeps keeps) const {
    const int slotCount = static_cast<int>(_cellOfSlot.size());
    const float halfSide = HalfSideOf(range, _maxBoundingRadius);
    // A distance to a place that is not a number rules nobody out, and a square over most of the army spares too
    // little to pay for the marking: the caller then scans every slot.
    if (_columns == 0 || std::isnan(center.x) || std::isnan(center.z) || std::isnan(halfSide))
        return {nullptr, slotCount};
    const int firstColumn = ColumnOf(center.x - halfSide);
    const int lastColumn = ColumnOf(center.x + halfSide);
    const int firstRow = RowOf(center.z - halfSide);
    const int lastRow = RowOf(center.z + halfSide);
    const int64_t covered = int64_t{lastColumn - firstColumn + 1} * (lastRow - firstRow + 1);
    if (covered * kMostCoveredShare >= int64_t{_columns} * _rows) return {nullptr, slotCount};

    std::fill(_found.begin(), _found.end(), 0);
    const auto mark = [&](int slot) { _found[slot >> 6] |= uint64_t{1} << (slot & 63); };
    for (int slot : _strays) mark(slot);
    if (extraSlot >= 0 && extraSlot < slotCount) mark(extraSlot);
    // The cells of a row of the square are one run.
    for (int row = firstRow; row <= lastRow; ++row) {
        const CellEntry* const end = _cellEntries.data() + _cellStarts[CellOf(lastColumn, row) + 1];
        for (const CellEntry* entry = _cellEntries.data() + _cellStarts[CellOf(firstColumn, row)]; entry < end;
             ++entry) {
            // Without a branch: whether a slot of the square is kept follows no pattern that a guess would learn.
            const int slot = entry->slot;
            _found[slot >> 6] |= uint64_t{keeps(*entry)} << (slot & 63);
        }
    }
    return {_found.data(), slotCount};
}

SpotGrid::Walk SpotGrid::SlotsNear(const Vec3& center, float range, int extraSlot) const {
    return Mark(center, range, extraSlot, [](const CellEntry&) { return true; });
}

SpotGrid::Walk SpotGrid::SlotsInReach(const Vec3& center, float range, int extraSlot) const {
    return Mark(center, range, extraSlot, [&](const CellEntry& entry) {
        return !IsSurelyBeyond(entry.x, entry.z, entry.boundingRadius, center, range);
    });
}

}  // namespace Ostrevan::Ingame::Model
