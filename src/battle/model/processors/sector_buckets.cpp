#include "battle/model/processors/sector_buckets.h"

#include <algorithm>

namespace Ostrevan::Ingame::Model {

void SectorBuckets::Reset(size_t count) {
    for (const Entry& entry : _entries) _heads[entry.cell] = -1;
    _entries.clear();
    _since.assign(count, 0);
    _reachX = _reachZ = 0;
    // Room for a move or two of each, so that a step's additions grow the list only with the army.
    _entries.reserve(count * 2);
}

void SectorBuckets::Add(int number, const GeoMath::Sector& sector) {
    if (sector._minX > sector._maxX || sector._minZ > sector._maxZ) return;  // It overlaps nothing.
    const int cellX = sector._minX >> kCellShift;
    const int cellZ = sector._minZ >> kCellShift;
    const int reachX = (sector._maxX >> kCellShift) - cellX;
    const int reachZ = (sector._maxZ >> kCellShift) - cellZ;
    if (reachX > kMostReach || reachZ > kMostReach) return AddWide(number, sector, cellX, cellZ, reachX, reachZ);
    _reachX = std::max(_reachX, reachX);
    _reachZ = std::max(_reachZ, reachZ);
    Link(number, sector, CellOf(cellX, cellZ));
}

void SectorBuckets::AddWide(int number, const GeoMath::Sector& sector, int cellX, int cellZ, int reachX, int reachZ) {
    for (int z = cellZ; z <= cellZ + std::min(reachZ, kSide - 1); ++z) {
        for (int x = cellX; x <= cellX + std::min(reachX, kSide - 1); ++x) Link(number, sector, CellOf(x, z));
    }
}

void SectorBuckets::Find(const GeoMath::Sector& sector, std::vector<int>& found) const {
    if (sector._minX > sector._maxX || sector._minZ > sector._maxZ) return;
    // Copies, which stores into `found` cannot change and so stay in registers.
    const GeoMath::Sector box = sector;
    const Entry* const entries = _entries.data();
    const int* const since = _since.data();
    // A box that overlaps has its lowest corner no further back than the boxes reach. A search wider than the cells
    // looks at each of them once.
    const int minX = (box._minX >> kCellShift) - _reachX;
    const int minZ = (box._minZ >> kCellShift) - _reachZ;
    const int endX = minX + std::min((box._maxX >> kCellShift) - minX + 1, kSide);
    const int endZ = minZ + std::min((box._maxZ >> kCellShift) - minZ + 1, kSide);
    for (int z = minZ; z < endZ; ++z) {
        const int* const row = &_heads[CellOf(0, z)];
        for (int x = minX; x < endX; ++x) {
            for (int entry = row[x & (kSide - 1)]; entry >= 0; entry = entries[entry].next) {
                const Entry& taken = entries[entry];
                if (entry >= since[taken.number] && taken.box.DoesOverlap(box)) found.push_back(taken.number);
            }
        }
    }
}

}  // namespace Ostrevan::Ingame::Model
