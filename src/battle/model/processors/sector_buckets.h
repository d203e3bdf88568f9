#pragma once

#include <array>
#include <vector>

#include "battle/model/geometry/sector.h"

namespace Ostrevan::Ingame::Model {

// Numbered boxes in cells of the ground, for finding those that overlap a box without looking at them all. A box is
// kept in the one cell that holds its lowest corner, so that adding it costs a single link; a search looks back over
// as many cells as the boxes reach. The cells wrap around every `kSide` of them, which only ever puts far boxes into
// a search's way, never hides near ones. A number may have several boxes, and `Forget` drops all it has so far.
class SectorBuckets {
public:
    SectorBuckets() { _heads.fill(-1); }

    // Drops every box, and readies the numbers below `count`.
    void Reset(size_t count);
    void Add(int number, const GeoMath::Sector& sector);
    void Forget(int number) { _since[number] = static_cast<int>(_entries.size()); }
    // Adds to `found` the numbers whose boxes overlap `sector`, in no order and some more than once.
    void Find(const GeoMath::Sector& sector, std::vector<int>& found) const;

private:
    static constexpr int kCellShift = GeoMath::Sector::FRACTIONAL_BITS;  // Cells of a metre.
    static constexpr int kSideBits = 6;
    static constexpr int kSide = 1 << kSideBits;
    // A box that reaches over more cells than this beyond its first, on either axis, is linked into every cell that it
    // covers instead, so that one large body does not make all searches look further back.
    static constexpr int kMostReach = 1;

    struct Entry {
        int number;
        int cell;
        int next;  // In the same cell, or -1.
        GeoMath::Sector box;
    };
    static int CellOf(int cellX, int cellZ) { return (cellX & (kSide - 1)) | (cellZ & (kSide - 1)) << kSideBits; }
    void AddWide(int number, const GeoMath::Sector& sector, int cellX, int cellZ, int reachX, int reachZ);
    void Link(int number, const GeoMath::Sector& sector, int cell) {
        _entries.push_back({number, cell, _heads[cell], sector});
        _heads[cell] = static_cast<int>(_entries.size()) - 1;
    }

    std::array<int, kSide * kSide> _heads;  // Each cell's chain of entries.
    std::vector<Entry> _entries;
    std::vector<int> _since;  // For each number, the first of its entries that still counts.
    int _reachX = 0;          // The most cells beyond its first that a box kept in one cell covers.
    int _reachZ = 0;
};

}  // namespace Ostrevan::Ingame::Model
