#pragma once

#include <vector>

#include "battle/model/tilemap/tile_grid.h"

namespace Ostrevan::Ingame::Model {

// Covers the on tiles of a board with overlapping rectangles. Long, wide ways run from every inner corner, where
// paths bend; what they leave open is then covered from its neighbours, so that the new rectangles overlap the old.
class ZoneCover {
public:
    // The rectangles in the order they were made, valid until the next call.
    const std::vector<IntRange>& Make(const BoolGrid& onOff, const RunTable& lines);
    // The earlier rectangles that share a tile with this one, latest first. Valid until the next call.
    const std::vector<int>& GetEarlierOverlaps(int id);

private:
    static constexpr int kStripeWidth = 8;

    void MakeWaysFromCorners();
    void MakeZonesForUncoveredTiles(int minEntryLen);
    bool IsCoveredEntry(TileId tile, TileId step, int length) const;
    void MakeWay(int pivot_x, int pivot_z, TileDir widthDir);
    void MakeZone(const IntRange& range);

    const BoolGrid* _onOff = nullptr;
    const RunTable* _lines = nullptr;
    BoolGrid _uncovered;
    std::vector<IntRange> _ranges;
    // For each stripe of columns, the rectangles that reach into it, so that none is compared with all the others.
    std::vector<std::vector<int>> _stripes;
    std::vector<int> _overlaps;
};

}  // namespace Ostrevan::Ingame::Model
