#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/model/geometry/sector.h"

namespace Ostrevan::Ingame::Model {

// Numbered boxes in cells of the ground, for finding those that overlap a box without looking at them all. A box is
// kept in the one cell that holds its lowest corner, so that adding it costs a single link; a search looks back by
// the widest of such boxes. The cells wrap around every `kColumns` of them across and `kRows` deep, which only ever
// puts far boxes into a search's way, never hides near ones. A battle line runs across, so the columns reach much
// further than the rows: an army hundreds of metres wide would otherwise fold onto itself, and every search would wade
// through the boxes of places far along the line. A number may have several boxes, and `Forget` drops all it has so
// far: it takes them out of their cells, since a crowd's shoves forget nearly as many boxes as it adds in a step, and
// searches would otherwise wade through those too.
class SectorBuckets {
public:
    SectorBuckets() { _heads.fill(-1); }

    // Drops every box, and readies the numbers below `count`.
    void Reset(size_t count);
    // Inline, as the pushes add a box for nearly every unit each step.
    void Add(int number, const GeoMath::Sector& sector) {
        if (sector._minX > sector._maxX || sector._minZ > sector._maxZ) return;  // It overlaps nothing.
        const int cellX = sector._minX >> kCellShift;
        const int cellZ = sector._minZ >> kCellShift;
        const int reachX = (sector._maxX >> kCellShift) - cellX;
        const int reachZ = (sector._maxZ >> kCellShift) - cellZ;
        if (sector._maxX - sector._minX > kMostWidth || sector._maxZ - sector._minZ > kMostWidth)
            return AddWide(number, sector, cellX, cellZ, reachX, reachZ);
        _widthX = std::max(_widthX, sector._maxX - sector._minX);
        _widthZ = std::max(_widthZ, sector._maxZ - sector._minZ);
        Link(number, sector, CellOf(cellX, cellZ));
    }
    // The number's entries go back to be used again, so that boxes kept from step to step, forgotten and added anew,
    // never fill the room.
    void Forget(int number) {
        for (int entry = std::exchange(_newest[number], -1); entry >= 0;) {
            const int older = _entries[entry].older;
            Unlink(entry);
            _entries[entry].next = _free;
            _free = entry;
            entry = older;
        }
    }
    // For owners that give every box that counts again, by `Add` or `Replace`, before they search: searches look back
    // only by the widest box given since, and may pass over the boxes kept from before that were not given again.
    void Renew() { _widthX = _widthZ = 0; }
    // Gives the number `sector` as its only box. For owners that keep their boxes from step to step: a box that stays
    // in its cell is only written over, and one that crosses into another moves with a single unlink and link.
    void Replace(int number, const GeoMath::Sector& sector) {
        const int entry = _newest[number];
        const bool narrow = sector._minX <= sector._maxX && sector._minZ <= sector._maxZ &&
                            sector._maxX - sector._minX <= kMostWidth && sector._maxZ - sector._minZ <= kMostWidth;
        // A wide box has an entry in each of its cells, so a number with a single entry had a narrow one.
        if (entry < 0 || _entries[entry].older >= 0 || !narrow) {
            Forget(number);
            return Add(number, sector);
        }
        _widthX = std::max(_widthX, sector._maxX - sector._minX);
        _widthZ = std::max(_widthZ, sector._maxZ - sector._minZ);
        Entry& kept = _entries[entry];
        kept.box = sector;
        const int cell = CellOf(sector._minX >> kCellShift, sector._minZ >> kCellShift);
        if (kept.cell == cell) return;
        Unlink(entry);
        kept.cell = cell;
        kept.next = _heads[cell];
        _heads[cell] = entry;
        _filled[cell >> 6] |= uint64_t{1} << (cell & 63);
    }
    // The number's latest box, or null when it has none.
    const GeoMath::Sector* GetNewest(int number) const {
        const int entry = _newest[number];
        return entry >= 0 ? &_entries[entry].box : nullptr;
    }
    // Calls `visit` with the numbers whose boxes overlap `sector`, in no order and some more than once.
    template <class Visit>
    void Find(const GeoMath::Sector& sector, const Visit& visit) const;
    void Find(const GeoMath::Sector& sector, std::vector<int>& found) const {
        Find(sector, [&](int number) { found.push_back(number); });
    }

private:
    static constexpr int kCellShift = GeoMath::Sector::FRACTIONAL_BITS;  // Cells of a metre.
    static constexpr int kColumnBits = 9;
    static constexpr int kColumns = 1 << kColumnBits;
    static constexpr int kRowBits = 6;
    static constexpr int kRows = 1 << kRowBits;
    static constexpr int kWordsPerRow = kColumns / 64;
    // A box wider than a cell, on either axis, is linked into every cell that it covers instead, so that one large body
    // does not make all searches look further back.
    static constexpr int kMostWidth = 1 << kCellShift;

    struct Entry {
        int number;
        int cell;
        int next;   // In the same cell, or -1.
        int older;  // Of the same number, or -1.
        GeoMath::Sector box;
    };
    static int CellOf(int cellX, int cellZ) { return (cellX & (kColumns - 1)) | (cellZ & (kRows - 1)) << kColumnBits; }
    void AddWide(int number, const GeoMath::Sector& sector, int cellX, int cellZ, int reachX, int reachZ);
    void Link(int number, const GeoMath::Sector& sector, int cell) {
        int entry = _free;
        if (entry >= 0) {
            _free = _entries[entry].next;
        } else {
            if (_count == _capacity) [[unlikely]]
                Grow(_capacity * 2 + 16);
            entry = _count++;
        }
        _entries[entry] = {number, cell, _heads[cell], _newest[number], sector};
        _newest[number] = entry;
        _heads[cell] = entry;
        _filled[cell >> 6] |= uint64_t{1} << (cell & 63);
    }
    void Grow(int capacity);
    // Takes an entry out of its cell's chain, in which it is mostly among the latest. A cell left empty is passed over
    // by searches again, as boxes kept from step to step leave cells behind them.
    void Unlink(int entry) {
        const int cell = _entries[entry].cell;
        int* link = &_heads[cell];
        while (*link != entry) link = &_entries[*link].next;
        *link = _entries[entry].next;
        if (_heads[cell] < 0) _filled[cell >> 6] &= ~(uint64_t{1} << (cell & 63));
    }

    std::array<int, kColumns * kRows> _heads;  // Each cell's chain of entries.
    // A bit for each cell that holds an entry, a row's cells in words of 64 in a row, so that a
    // search passes over the empty cells, which are most, 64 at a time.
    static_assert(kColumns % 64 == 0);
    std::array<uint64_t, kWordsPerRow * kRows> _filled{};
    // A plain array, which a link fills without the checks and moves of a growing list in its way.
    std::unique_ptr<Entry[]> _entries;
    int _count = 0;  // Entries used since the reset, those forgotten among them.
    int _capacity = 0;
    int _free = -1;            // The forgotten entries, chained through `next`.
    std::vector<int> _newest;  // For each number, the latest of its entries, or -1.
    int _widthX = 0;           // The widest of the boxes kept in one cell, in the boxes' own units.
    int _widthZ = 0;
};

template <class Visit>
void SectorBuckets::Find(const GeoMath::Sector& sector, const Visit& visit) const {
    if (sector._minX > sector._maxX || sector._minZ > sector._maxZ) return;
    // Copies, which what `visit` stores cannot change and so stay in registers.
    const GeoMath::Sector box = sector;
    const Entry* const entries = _entries.get();
    // A box that overlaps has its lowest corner no further back than the widest box, and a wide one is in every cell
    // it covers. A search wider than the cells looks at each of them once.
    const int minX = (box._minX - _widthX) >> kCellShift;
    const int minZ = (box._minZ - _widthZ) >> kCellShift;
    const int endX = minX + std::min((box._maxX >> kCellShift) - minX + 1, kColumns);
    const int endZ = minZ + std::min((box._maxZ >> kCellShift) - minZ + 1, kRows);
    const auto visitCell = [&](int cell) __attribute__((always_inline)) {
        for (int entry = _heads[cell]; entry >= 0; entry = entries[entry].next) {
            const Entry& found = entries[entry];
            if (found.box.DoesOverlap(box)) visit(found.number);
        }
    };
    const int firstColumn = minX & (kColumns - 1);
    const int columns = endX - minX;
    // Nearly every search reaches over a few columns that lie in one word of each row.
    if (columns <= 64 - (firstColumn & 63)) {
        const int word = firstColumn >> 6;
        const uint64_t wanted = (columns == 64 ? ~uint64_t{0} : (uint64_t{1} << columns) - 1) << (firstColumn & 63);
        for (int z = minZ; z < endZ; ++z) {
            const int rowStart = CellOf(0, z);
            const int cellStart = rowStart + word * 64;
            for (uint64_t cells = _filled[(rowStart >> 6) + word] & wanted; cells != 0; cells &= cells - 1)
                visitCell(cellStart + std::countr_zero(cells));
        }
        return;
    }
    for (int z = minZ; z < endZ; ++z) {
        const int rowStart = CellOf(0, z);
        const uint64_t* const rowFilled = &_filled[rowStart >> 6];
        // The row's cells 64 columns at a time, from a window over the words that they straddle.
        for (int x = minX; x < endX; x += 64) {
            const int column = x & (kColumns - 1);
            const int word = column >> 6;
            const int bit = column & 63;
            uint64_t cells = rowFilled[word] >> bit;
            if (bit != 0) cells |= rowFilled[(word + 1) & (kWordsPerRow - 1)] << (64 - bit);
            if (endX - x < 64) cells &= (uint64_t{1} << (endX - x)) - 1;
            for (; cells != 0; cells &= cells - 1)
                visitCell(rowStart + ((column + std::countr_zero(cells)) & (kColumns - 1)));
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
