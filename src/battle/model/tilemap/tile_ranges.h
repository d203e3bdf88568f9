#pragma once

#include <string>

#include "battle/model/common/model_fwd.h"

namespace Ostrevan::Ingame::Model {

// A side of a tile or block.
enum class TileDir { Minus_x, Plus_x, Minus_z, Plus_z };

// The indexes of one tile.
struct TileId {
    int x = 0;
    int z = 0;
};

// A rectangle of tiles, bounds included.
struct IntRange {
    int min_x = 0;
    int max_x = 0;
    int min_z = 0;
    int max_z = 0;

    int Min(bool forIdX) const { return forIdX ? min_x : min_z; }
    int Max(bool forIdX) const { return forIdX ? max_x : max_z; }

    void SetRange(const IntRange& range) { *this = range; }
    void SetRange(int rangeMin_x, int rangeMax_x, int rangeMin_z, int rangeMax_z) {
        *this = {rangeMin_x, rangeMax_x, rangeMin_z, rangeMax_z};
    }

    bool Contains(int x, int z) const { return min_x <= x && x <= max_x && min_z <= z && z <= max_z; }
    bool DoesCover(const IntRange& range) const {
        return range.min_x >= min_x && max_x >= range.max_x && range.min_z >= min_z && max_z >= range.max_z;
    }
    bool DoesCover(int rangeMin_x, int rangeMax_x, int rangeMin_z, int rangeMax_z) const {
        return DoesCover({rangeMin_x, rangeMax_x, rangeMin_z, rangeMax_z});
    }
    bool DoesOverlap(const IntRange& range) const {
        return max_x >= range.min_x && range.max_x >= min_x && max_z >= range.min_z && range.max_z >= min_z;
    }
    // The shared tiles; its maxima lie below its minima when there are none.
    IntRange Intersect(const IntRange& range) const;

    // 0 for spans that overlap, else the distance between their far ends.
    int GetDiffX(int rangeMin_x, int rangeMax_x) const { return GetDiff(min_x, max_x, rangeMin_x, rangeMax_x); }
    int GetDiffZ(int rangeMin_z, int rangeMax_z) const { return GetDiff(min_z, max_z, rangeMin_z, rangeMax_z); }
    int GetDiffX(const IntRange& range) const { return GetDiffX(range.min_x, range.max_x); }
    int GetDiffZ(const IntRange& range) const { return GetDiffZ(range.min_z, range.max_z); }
    bool TryGetDiffX(int rangeMin_x, int rangeMax_x, int& diff) const {
        return (diff = GetDiffX(rangeMin_x, rangeMax_x)) != 0;
    }
    bool TryGetDiffZ(int rangeMin_z, int rangeMax_z, int& diff) const {
        return (diff = GetDiffZ(rangeMin_z, rangeMax_z)) != 0;
    }

    void DumpRange(std::string& sb) const;
    // Each bound as its block, with the tile in brackets.
    void DumpTileRange(std::string& sb, const Setting::MapSetting& mapSetting) const;

private:
    static int GetDiff(int min, int max, int otherMin, int otherMax) {
        if (max < otherMin) return otherMax - min;
        return otherMax < min ? max - otherMin : 0;
    }
};

// The footprint of a trap. It blocks nothing by itself: it counts only in the tests that are given it.
class TrapRange : public IntRange {
public:
    void SetPosRange(float rangeMin_x, float rangeMax_x, float rangeMin_z, float rangeMax_z);

    float posMin_x = 0.0f;
    float posMax_x = 0.0f;
    float posMin_z = 0.0f;
    float posMax_z = 0.0f;
    float len_x = 0.0f;
    float len_z = 0.0f;
};

// The footprint of a barricade, which only its own alliance may pass.
class BarricadeRange : public IntRange {
public:
    void SetPosRange(float rangeMin_x, float rangeMax_x, float rangeMin_z, float rangeMax_z);

    int allianceId = 0;
    float len_x = 0.0f;
    float len_z = 0.0f;
};

}  // namespace Ostrevan::Ingame::Model
