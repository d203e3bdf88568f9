#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/setup/records/use_map_unit_data.h"

namespace Ostrevan::Ingame::UseMap {

// The blocks around a unit that an entry keeps other traps off, turned by one quarter-turn count: a grid of flags and
// the offset of its first cell from the unit's own block, which the grid always contains and never covers.
class NoMoreTrapRange {
public:
    using BlockOffset = Setting::UseMapUnitData::BlockOffset;

    // (cos, sin) is (1, 0), (0, 1), (-1, 0) or (0, -1) for counts 0 to 3. Null when no offset but (0, 0) is given.
    static std::unique_ptr<NoMoreTrapRange> Make(std::span<const BlockOffset> offsets, int cos, int sin);

    int GetLenX() const { return _len_x; }
    int GetLenZ() const { return _len_z; }
    // Cell (i, j); false outside the grid.
    bool GetOnOff(int i, int j) const;
    int GetCenterToMinX() const { return _centerToMin_x; }
    int GetCenterToMinZ() const { return _centerToMin_z; }
    int GetDupIndex() const { return _dupIndex; }
    bool IsDuplicated() const { return _dupIndex >= 0; }

    bool UpdateDuplicated(const NoMoreTrapRange* src, int srcIndex);
    bool IsInRange(int rangeCenter_x, int rangeCenter_z, int block_x, int block_z) const;

private:
    NoMoreTrapRange(int lenX, int lenZ, int centerToMinX, int centerToMinZ);

    int _len_x = 1;
    int _len_z = 1;
    std::vector<bool> _onOff;  // Row-major by x: cell (i, j) is at i * _len_z + j.
    int _centerToMin_x = 0;
    int _centerToMin_z = 0;
    int _dupIndex = -1;
};

// What a block keeps for one group of interacting traps: how many attached units' ranges cover it, and the box of the
// blocks those units stand on. The box only grows as units come and go, until it is tightened again.
class NoMoreTrapCount {
public:
    NoMoreTrapCount(int blockX, int blockZ) { Reset(blockX, blockZ); }

    void Reset(int blockX, int blockZ);
    void SetRange(int xMin, int xMax, int zMin, int zMax);
    void ClearRange() { valid = false; }
    void AddRange(int x, int z);
    void AddCount(int value, int blockX, int blockZ);

    int count = 0;
    bool valid = true;
    int min_x = 0;
    int max_x = 0;
    int min_z = 0;
    int max_z = 0;
};

}  // namespace Ostrevan::Ingame::UseMap
