#include "battle/model/processors/sector_buckets.h"

#include <utility>

namespace Ostrevan::Ingame::Model {

SectorBuckets::Cells::Cells(const GeoMath::Sector& sector)
    : minX(sector._minX >> kCellShift),
      maxX(sector._maxX >> kCellShift),
      minZ(sector._minZ >> kCellShift),
      maxZ(sector._maxZ >> kCellShift) {}

int SectorBuckets::BucketOf(int cellX, int cellZ) {
    const uint32_t key = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellZ) * 0x85EBCA77u;
    return static_cast<int>((key ^ key >> 16) & (kBucketCount - 1));
}

void SectorBuckets::Clear() {
    for (int bucket : _usedBuckets) _heads[bucket] = -1;
    _usedBuckets.clear();
    _entries.clear();
    _links.clear();
    _wide.clear();
}

void SectorBuckets::Reserve(size_t count) {
    _usedBuckets.reserve(kBucketCount);
    _entries.reserve(count * 2);
    _links.reserve(count * 2 * 4);  // A box of a body seldom covers more than four cells.
    _wide.reserve(count * 2);
}

void SectorBuckets::Add(int number, const GeoMath::Sector& sector) {
    const Cells cells(sector);
    if (cells.IsEmpty()) return;  // It overlaps nothing.
    const int entry = static_cast<int>(_entries.size());
    _entries.push_back({number, sector});
    if (cells.IsWide()) return _wide.push_back(entry);
    for (int x = cells.minX; x <= cells.maxX; ++x) {
        for (int z = cells.minZ; z <= cells.maxZ; ++z) {
            const int bucket = BucketOf(x, z);
            if (_heads[bucket] < 0) _usedBuckets.push_back(bucket);
            _links.push_back({entry, _heads[bucket]});
            _heads[bucket] = static_cast<int>(_links.size()) - 1;
        }
    }
}

bool SectorBuckets::Find(const GeoMath::Sector& sector, int search, std::vector<int>& seen,
                         std::vector<int>& found) const {
    const Cells cells(sector);
    if (cells.IsEmpty()) return true;
    if (cells.IsWide()) return false;
    const auto take = [&](int entry) {
        const Entry& taken = _entries[entry];
        if (taken.box.DoesOverlap(sector) && std::exchange(seen[taken.number], search) != search)
            found.push_back(taken.number);
    };
    for (int entry : _wide) take(entry);
    for (int x = cells.minX; x <= cells.maxX; ++x) {
        for (int z = cells.minZ; z <= cells.maxZ; ++z) {
            for (int link = _heads[BucketOf(x, z)]; link >= 0; link = _links[link].next) take(_links[link].entry);
        }
    }
    return true;
}

}  // namespace Ostrevan::Ingame::Model
