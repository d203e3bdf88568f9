/*
 * Fills and scans rectangles of a board, and measures the runs of on tiles that RunTable answers
 * from. One line scanner serves both axes, with callbacks that choose which index varies and which
 * pair of bounds is written.
 */
#include "battle/model/tilemap/tile_grid.h"

#include <limits>

namespace Ostrevan::Ingame::Model {
namespace {

// With these bounds an off tile fails every span test: its start is never at or below a wanted
// minimum, and its negative end marks it as off.
constexpr int kNeverStarts = std::numeric_limits<int>::max();
constexpr int kNeverEnds = -1;

// Writes, for each of `count` tiles in a line, where its run of on tiles starts and ends.
template <class IsOn, class Write>
void MeasureRuns(int count, IsOn isOn, Write write) {
    // For on, on, off, on this writes 0 to 1 twice, then the off bounds, then 3 to 3.
    for (int start = 0; start < count;) {
        if (!isOn(start)) {
            write(start++, kNeverStarts, kNeverEnds);
            continue;
        }
        int end = start;
        while (end + 1 < count && isOn(end + 1)) ++end;
        for (int i = start; i <= end; ++i) write(i, start, end);
        start = end + 1;
    }
}

}  // namespace

void BoolGrid::FillRange(const IntRange& range, bool onOff) {
    // Leaves before the address of a first tile is formed, since an empty range may start off the
    // board.
    if (range.max_z < range.min_z) return;
    for (int x = range.min_x; x <= range.max_x; ++x)
        std::fill_n(&(*this)(x, range.min_z), range.max_z - range.min_z + 1, onOff);
}

bool BoolGrid::IsAnyOn(const IntRange& range) const {
    for (int x = range.min_x; x <= range.max_x; ++x) {
        for (int z = range.min_z; z <= range.max_z; ++z) {
            if ((*this)(x, z)) return true;
        }
    }
    return false;
}

void RunTable::Measure(const BoolGrid& onOff) {
    // The table is sized once, so later boards must have the same size.
    if (_runs.empty()) _runs = Array2D<IntRange>(onOff.sizeX(), onOff.sizeZ());
    for (int x = 0; x < onOff.sizeX(); ++x) MeasureLines_z(onOff, x);
    for (int z = 0; z < onOff.sizeZ(); ++z) MeasureLines_x(onOff, z);
}

void RunTable::UpdateLine(const BoolGrid& onOff, int x, int z) {
    // A changed tile can alter z runs only in its own column and x runs only in its own row.
    MeasureLines_z(onOff, x);
    MeasureLines_x(onOff, z);
}

bool RunTable::DoesCoverAll(const IntRange& range) const {
    for (int x = range.max_x; x >= range.min_x; --x) {
        // Looks only at the column's last tile: if the run through it starts at or before min_z,
        // the whole column is on.
        if (!IsColumnOn(x, range.min_z, range.max_z)) return false;
    }
    return true;
}

void RunTable::MeasureLines_x(const BoolGrid& onOff, int z) {
    MeasureRuns(
        onOff.sizeX(), [&](int x) { return onOff(x, z); },
        [&](int x, int min, int max) {
            _runs(x, z).min_x = min;
            _runs(x, z).max_x = max;
        });
}

void RunTable::MeasureLines_z(const BoolGrid& onOff, int x) {
    MeasureRuns(
        onOff.sizeZ(), [&](int z) { return onOff(x, z); },
        [&](int z, int min, int max) {
            _runs(x, z).min_z = min;
            _runs(x, z).max_z = max;
        });
}

}  // namespace Ostrevan::Ingame::Model
