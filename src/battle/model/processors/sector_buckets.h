#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/model/geometry/sector.h"

namespace Ostrevan::Ingame::Model {

// Numbered boxes in cells of the ground, for finding those that overlap a box without looking at them all. A number
// may be added again with a new box and keep its old one too: a search finds it if either overlaps, and the caller
// decides by the box it has now.
class SectorBuckets {
public:
    SectorBuckets() { _heads.fill(-1); }

    void Clear();
    // Makes room for that many boxes, each moved once, so that a step's additions need no more.
    void Reserve(size_t count);
    void Add(int number, const GeoMath::Sector& sector);
    // Adds to `found` the numbers whose boxes overlap `sector`, in no order and each once for a given `search`, which
    // `seen` keeps for each number. False when the box is too wide to look up, and the caller looks at all.
    bool Find(const GeoMath::Sector& sector, int search, std::vector<int>& seen, std::vector<int>& found) const;

private:
    static constexpr int kCellShift = GeoMath::Sector::FRACTIONAL_BITS + 1;  // Cells of two metres.
    static constexpr int kBucketCount = 1024;
    // A box over more cells than this is kept in `_wide`.
    static constexpr int kMostCells = 16;

    struct Cells {
        explicit Cells(const GeoMath::Sector& sector);
        bool IsEmpty() const { return minX > maxX || minZ > maxZ; }
        bool IsWide() const { return (maxX - minX + 1) * (maxZ - minZ + 1) > kMostCells; }
        int minX, maxX, minZ, maxZ;
    };
    struct Entry {
        int number;
        GeoMath::Sector box;
    };
    // Each bucket is a chain through `_links`, ended by -1.
    struct Link {
        int entry;
        int next;
    };
    static int BucketOf(int cellX, int cellZ);

    std::array<int, kBucketCount> _heads;
    std::vector<int> _usedBuckets;
    std::vector<Entry> _entries;
    std::vector<Link> _links;
    std::vector<int> _wide;  // Entries.
};

}  // namespace Ostrevan::Ingame::Model
