#include "battle/model/processors/sector_buckets.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Ostrevan::Ingame::Model {

void SectorBuckets::Reset(size_t count) {
    // A cell holds entries exactly while its bit is set, so the bits find the heads to clear without going back over
    // the entries, which a large army's step has long pushed out of the cache. A few entries are quicker to go over
    // than all the bits, and every set bit is in the word of some entry's cell.
    if (_count <= static_cast<int>(_filled.size())) {
        for (int entry = 0; entry < _count; ++entry) {
            const int cell = _entries[entry].cell;
            _heads[cell] = -1;
            _filled[cell >> 6] = 0;
        }
    } else {
        for (size_t word = 0; word < _filled.size(); ++word) {
            for (uint64_t cells = std::exchange(_filled[word], 0); cells != 0; cells &= cells - 1)
                _heads[word * 64 + std::countr_zero(cells)] = -1;
        }
    }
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
