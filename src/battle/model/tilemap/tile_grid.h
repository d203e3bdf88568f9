#pragma once

#include <cstdint>

#include "battle/model/tilemap/tile_ranges.h"
#include "core/array_2d.h"

namespace Ostrevan::Ingame::Model {

// A board: one flag a tile, on where the tile is passable (or, on the special boards, marked).
class BoolGrid : public Array2D<uint8_t> {
public:
    using Array2D::Array2D;

    // The range must lie on the board.
    void FillRange(const IntRange& range, bool onOff);
    bool IsAnyOn(const IntRange& range) const;
};

// For every on tile of a board, the longest straight runs of on tiles through it along x and along z. With it,
// one lookup tells whether a whole row or column of a body is free.
class RunTable {
public:
    void Measure(const BoolGrid& onOff);
    // Measures the tile's row and column again, after that tile of the board changed.
    void UpdateLine(const BoolGrid& onOff, int x, int z);

    bool empty() const { return _runs.empty(); }
    bool IsOn(int x, int z) const { return _runs(x, z).max_x >= 0; }
    // For an on tile.
    const IntRange& operator()(int x, int z) const { return _runs(x, z); }

    bool IsColumnOn(int x, int min_z, int max_z) const { return _runs(x, max_z).min_z <= min_z; }
    bool IsRowOn(int z, int min_x, int max_x) const { return _runs(max_x, z).min_x <= min_x; }
    // The column (`forIdX`) or the row with that index, between two indexes of the other axis.
    bool IsSpanOn(bool forIdX, int id, int min, int max) const {
        return forIdX ? IsColumnOn(id, min, max) : IsRowOn(id, min, max);
    }
    // The range must lie on the board.
    bool DoesCoverAll(const IntRange& range) const;

private:
    void MeasureLines_x(const BoolGrid& onOff, int z);
    void MeasureLines_z(const BoolGrid& onOff, int x);

    // An off tile holds runs that start beyond every tile and end before every tile.
    Array2D<IntRange> _runs;
};

}  // namespace Ostrevan::Ingame::Model
