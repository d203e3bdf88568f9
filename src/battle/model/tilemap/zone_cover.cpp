/*
 * Turns a grid of on and off tiles into overlapping rectangles. Inner corners give the long ways
 * first, then three filling passes take the tiles still marked in `_uncovered`. Both go through
 * MakeWay, which measures a rectangle, and MakeZone, which drops it if an earlier one covers it
 * and otherwise files its id by stripe. GetEarlierOverlaps reads the stripes that the last Make
 * left behind.
 */
#include "battle/model/tilemap/zone_cover.h"

#include <algorithm>

namespace Ostrevan::Ingame::Model {

const std::vector<IntRange>& ZoneCover::Make(const BoolGrid& onOff, const RunTable& lines) {
    _onOff = &onOff;
    _lines = &lines;
    _uncovered = onOff;
    _ranges.clear();
    _stripes.resize(onOff.sizeX() / kStripeWidth + 1);
    for (std::vector<int>& stripe : _stripes) stripe.clear();

    MakeWaysFromCorners();
    // Entries two covered tiles deep come first and give the wider overlaps. The pass with 0 needs
    // no covered neighbour and takes whatever is left.
    for (const int minEntryLen : {2, 1, 0}) MakeZonesForUncoveredTiles(minEntryLen);
    return _ranges;
}

const std::vector<int>& ZoneCover::GetEarlierOverlaps(int id) {
    const IntRange range = _ranges[id];
    _overlaps.clear();
    for (int stripe = range.min_x / kStripeWidth; stripe <= range.max_x / kStripeWidth; ++stripe) {
        for (const int other : _stripes[stripe]) {
            // Ids were filed in rising order, so the rest of the stripe is later still.
            if (other >= id) break;
            // A pair counts in the stripe where its shared tiles begin.
            const IntRange& earlier = _ranges[other];
            // Columns 3 to 20 and 10 to 30 meet in stripes 1 and 2, but 10 / 8 = 1 counts them
            // once.
            if (range.DoesOverlap(earlier) && std::max(range.min_x, earlier.min_x) / kStripeWidth == stripe)
                _overlaps.push_back(other);
        }
    }
    std::ranges::sort(_overlaps, std::greater());
    return _overlaps;
}

// An inner corner is a window of 2 x 2 tiles with one of them off. Two ways run from the tile opposite that one.
void ZoneCover::MakeWaysFromCorners() {
    const BoolGrid& on = *_onOff;
    for (int x = on.sizeX() - 2; x >= 0; --x) {
        for (int z = on.sizeZ() - 2; z >= 0; --z) {
            if (on(x, z) + on(x, z + 1) + on(x + 1, z) + on(x + 1, z + 1) != 3) continue;
            // With just (x, z + 1) off, the pivot is (x + 1, z) and the ways run to plus x and
            // minus z, away from the off tile.
            const bool offAtLow_x = !on(x, z) || !on(x, z + 1);
            const bool offAtLow_z = !on(x, z) || !on(x + 1, z);
            const int pivot_x = offAtLow_x ? x + 1 : x;
            const int pivot_z = offAtLow_z ? z + 1 : z;
            MakeWay(pivot_x, pivot_z, offAtLow_x ? TileDir::Plus_x : TileDir::Minus_x);
            MakeWay(pivot_x, pivot_z, offAtLow_z ? TileDir::Plus_z : TileDir::Minus_z);
        }
    }
}

// Covers each open tile from a covered neighbour that has `minEntryLen` covered tiles in a row.
void ZoneCover::MakeZonesForUncoveredTiles(int minEntryLen) {
    constexpr TileId kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const int shift = std::min(minEntryLen, 1);
    // Tiles nearer the edge than `minEntryLen` are left out, as IsCoveredEntry does not check
    // bounds.
    for (int x = _onOff->sizeX() - 1 - minEntryLen; x >= minEntryLen; --x) {
        for (int z = _onOff->sizeZ() - 1 - minEntryLen; z >= minEntryLen; --z) {
            for (const TileId step : kSteps) {
                if (!_uncovered(x, z)) break;
                if (!IsCoveredEntry({x, z}, step, minEntryLen)) continue;
                // The way starts on the neighbour and runs across the step. MakeWay takes in the
                // lines beside its pivot, so this tile is covered too.
                MakeWay(x + step.x * shift, z + step.z * shift, step.x != 0 ? TileDir::Minus_z : TileDir::Minus_x);
            }
        }
    }
}

bool ZoneCover::IsCoveredEntry(TileId tile, TileId step, int length) const {
    for (int i = 1; i <= length; ++i) {
        const int x = tile.x + step.x * i;
        const int z = tile.z + step.z * i;
        // Off tiles are not marked uncovered either, so both tests are needed.
        if (!(*_onOff)(x, z) || _uncovered(x, z)) return false;
    }
    return true;
}

// A way runs from the pivot as far as its own line and the lines on both sides of it reach, and is then widened by
// every further line that reaches as far.
void ZoneCover::MakeWay(int pivot_x, int pivot_z, TileDir widthDir) {
    if (!_lines->IsOn(pivot_x, pivot_z)) return;
    const bool alongX = widthDir == TileDir::Minus_x || widthDir == TileDir::Plus_x;
    const bool toPlus = widthDir == TileDir::Plus_x || widthDir == TileDir::Plus_z;
    const int start = alongX ? pivot_x : pivot_z;
    const int pivotLine = alongX ? pivot_z : pivot_x;
    const auto reach = [&](int line) {
        const IntRange& runs = alongX ? (*_lines)(start, line) : (*_lines)(line, start);
        return toPlus ? runs.Max(alongX) - start : start - runs.Min(alongX);
    };

    const IntRange& pivotRuns = (*_lines)(pivot_x, pivot_z);
    const int firstLine = pivotRuns.Min(!alongX);
    const int lastLine = pivotRuns.Max(!alongX);
    int low = std::max(firstLine, pivotLine - 1);
    int high = std::min(lastLine, pivotLine + 1);
    // Reaches of 3, 5 and 7 give 3, so from start 10 to plus the way spans tiles 10 to 13.
    const int length = std::min({reach(low), reach(pivotLine), reach(high)});
    while (low > firstLine && reach(low - 1) >= length) --low;
    while (high < lastLine && reach(high + 1) >= length) ++high;

    const int min = toPlus ? start : start - length;
    const int max = toPlus ? start + length : start;
    MakeZone(alongX ? IntRange{min, max, low, high} : IntRange{low, high, min, max});
}

void ZoneCover::MakeZone(const IntRange& range) {
    // A rectangle that covers this one also holds its first column, so it is filed in this stripe.
    const int firstStripe = range.min_x / kStripeWidth;
    if (std::ranges::any_of(_stripes[firstStripe], [&](int id) { return _ranges[id].DoesCover(range); })) return;

    // Filed before the push below, while the size is still the new id.
    for (int stripe = firstStripe; stripe <= range.max_x / kStripeWidth; ++stripe) {
        _stripes[stripe].push_back(static_cast<int>(_ranges.size()));
    }
    _ranges.push_back(range);
    _uncovered.FillRange(range, false);
}

}  // namespace Ostrevan::Ingame::Model
