#include "mapeditor/units/no_more_trap_range.h"

#include <algorithm>

namespace Ostrevan::Ingame::UseMap {

NoMoreTrapRange::NoMoreTrapRange(int lenX, int lenZ, int centerToMinX, int centerToMinZ)
    : _len_x(lenX),
      _len_z(lenZ),
      _onOff(static_cast<size_t>(lenX) * static_cast<size_t>(lenZ), false),
      _centerToMin_x(centerToMinX),
      _centerToMin_z(centerToMinZ) {}

std::unique_ptr<NoMoreTrapRange> NoMoreTrapRange::Make(std::span<const BlockOffset> offsets, int cos, int sin) {
    if (offsets.empty()) return nullptr;
    std::vector<BlockOffset> turned;
    turned.reserve(offsets.size());
    int minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (const BlockOffset& offset : offsets) {
        if (offset.x == 0 && offset.z == 0) continue;
        const BlockOffset t{offset.x * cos + offset.z * sin, offset.z * cos - offset.x * sin};
        minX = std::min(minX, t.x);
        maxX = std::max(maxX, t.x);
        minZ = std::min(minZ, t.z);
        maxZ = std::max(maxZ, t.z);
        turned.push_back(t);
    }
    if (turned.empty()) return nullptr;
    std::unique_ptr<NoMoreTrapRange> range(new NoMoreTrapRange(maxX - minX + 1, maxZ - minZ + 1, minX, minZ));
    for (const BlockOffset& t : turned)
        range->_onOff[static_cast<size_t>((t.x - minX) * range->_len_z + (t.z - minZ))] = true;
    return range;
}

bool NoMoreTrapRange::GetOnOff(int i, int j) const {
    if (i < 0 || i >= _len_x || j < 0 || j >= _len_z) return false;
    return _onOff[static_cast<size_t>(i * _len_z + j)];
}

bool NoMoreTrapRange::UpdateDuplicated(const NoMoreTrapRange* src, int srcIndex) {
    if (!src) return false;
    if (src->_len_x != _len_x || src->_len_z != _len_z) return false;
    if (src->_centerToMin_x != _centerToMin_x || src->_centerToMin_z != _centerToMin_z) return false;
    if (src->_onOff != _onOff) return false;
    _dupIndex = srcIndex;
    return true;
}

bool NoMoreTrapRange::IsInRange(int rangeCenter_x, int rangeCenter_z, int block_x, int block_z) const {
    const int i = block_x - (rangeCenter_x + _centerToMin_x);
    const int j = block_z - (rangeCenter_z + _centerToMin_z);
    return GetOnOff(i, j);
}

void NoMoreTrapCount::Reset(int blockX, int blockZ) {
    count = 0;
    SetRange(blockX, blockX, blockZ, blockZ);
}

void NoMoreTrapCount::SetRange(int xMin, int xMax, int zMin, int zMax) {
    min_x = xMin;
    max_x = xMax;
    min_z = zMin;
    max_z = zMax;
    valid = true;
}

void NoMoreTrapCount::AddRange(int x, int z) {
    if (!valid) {
        SetRange(x, x, z, z);
        return;
    }
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_z = std::min(min_z, z);
    max_z = std::max(max_z, z);
}

void NoMoreTrapCount::AddCount(int value, int blockX, int blockZ) {
    count += value;
    if (value > 0) AddRange(blockX, blockZ);
}

}  // namespace Ostrevan::Ingame::UseMap
