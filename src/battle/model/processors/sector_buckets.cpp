#include "battle/model/processors/sector_buckets.h"

#include <algorithm>

namespace Ostrevan::Ingame::Model {

void SectorBuckets::Reset(size_t count) {
    for (int entry = 0; entry < _count; ++entry) _heads[_entries[entry].cell] = -1;
    _filled.fill(0);
    _count = 0;
    _free = -1;
    _newest.assign(count, -1);
    _widthX = _widthZ = 0;
    // Room for a move or two of each, so that a step's additions grow the list only with the army.
    if (count * 2 > static_cast<size_t>(_capacity)) Grow(static_cast<int>(count * 2));
}

void SectorBuckets::Grow(int capacity) {
    auto entries = std::make_unique_for_overwrite<Entry[]>(capacity);
    std::copy_n(_entries.get(), _count, entries.get());
    _entries = std::move(entries);
    _capacity = capacity;
}

void SectorBuckets::AddWide(int number, const GeoMath::Sector& sector, int cellX, int cellZ, int reachX, int reachZ) {
    for (int z = cellZ; z <= cellZ + std::min(reachZ, kRows - 1); ++z) {
        for (int x = cellX; x <= cellX + std::min(reachX, kColumns - 1); ++x) Link(number, sector, CellOf(x, z));
    }
}

}  // namespace Ostrevan::Ingame::Model
