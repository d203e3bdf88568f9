/*
 * Looks for a way to move a body off blocked tiles by trying whole-tile shifts of its tile range.
 * Find ranks the four directions, then raises the shift by one tile per phase, with straight
 * shifts before diagonal ones. Both kinds end in TryShifts, which tests the shifted range and
 * fills in the public results at the first success. Those results have a meaning only after Find
 * has returned true.
 */
#include "battle/model/tilemap/landable_dir_finder.h"

#include <algorithm>

namespace Ostrevan::Ingame::Model {
namespace {

bool IsAlongX(TileDir dir) {
    return dir == TileDir::Minus_x || dir == TileDir::Plus_x;
}

bool IsPlus(TileDir dir) {
    return dir == TileDir::Plus_x || dir == TileDir::Plus_z;
}

int GetToBodyEnd(float radius, float tileLen) {
    const int tiles = ToInt(2.0f * radius / tileLen);
    return 2.0f * radius <= tileLen * tiles ? tiles - 1 : tiles;
}

void SetSpan(IntRange& range, bool forIdX, int min, int max) {
    (forIdX ? range.min_x : range.min_z) = min;
    (forIdX ? range.max_x : range.max_z) = max;
}

}  // namespace

// The tool and the run tables are not copied, so they must outlive the finder. The distances stand
// in the order by which GetDistTo indexes them: minus x, plus x, minus z, plus z. With tile length
// 1, map start 0, x 2.3, radius 0.5 and body tiles 1 to 2, going minus takes 2.8 - 2 = 0.8 and
// going plus takes 2 - 1.8 = 0.2.
LandableDirFinder::LandableDirFinder(const MapTool& tool, const Vec3& pos, float radius, const IntRange& body,
                                     const RunTable& landableLines, const RunTable* bossRoomLines)
    : _tool(tool),
      _landableLines(landableLines),
      _bossRoomLines(bossRoomLines),
      _body(body),
      _toBodyEnd_x(GetToBodyEnd(radius, tool.tileLen_x)),
      _toBodyEnd_z(GetToBodyEnd(radius, tool.tileLen_z)),
      _distTo{pos.x + radius - tool.GetTileStartPos(true, body.max_x),
              tool.GetTileStartPos(true, body.min_x + 1) - (pos.x - radius),
              pos.z + radius - tool.GetTileStartPos(false, body.max_z),
              tool.GetTileStartPos(false, body.min_z + 1) - (pos.z - radius)} {}

bool LandableDirFinder::Find() {
    const std::array<TileDir, 4> dirs = RankDirs();
    std::array<std::pair<TileDir, TileDir>, 4> quadrants;
    auto quadrant = quadrants.begin();
    for (size_t a = 0; a < dirs.size(); ++a) {
        for (size_t b = a + 1; b < dirs.size(); ++b) {
            // Four of the six pairs join an x with a z direction, which fills the array exactly.
            // They keep the rank of their directions.
            if (IsAlongX(dirs[a]) != IsAlongX(dirs[b])) *quadrant++ = {dirs[a], dirs[b]};
        }
    }

    // Each search goes on until it has left the map.
    std::array<bool, 4> dirOpen{true, true, true, true};
    std::array<bool, 4> quadrantOpen = dirOpen;
    for (int phase = 1; std::ranges::max(dirOpen) || std::ranges::max(quadrantOpen); ++phase) {
        for (size_t i = 0; i < dirs.size(); ++i) {
            if (dirOpen[i] && SearchAxisParallelDir(dirs[i], phase, dirOpen[i])) return true;
        }
        for (size_t i = 0; i < quadrants.size(); ++i) {
            if (quadrantOpen[i] && SearchQuadrant(quadrants[i].first, quadrants[i].second, phase, quadrantOpen[i]))
                return true;
        }
    }
    return false;
}

// Nearest first; on a tie z comes before x, and plus before minus.
std::array<TileDir, 4> LandableDirFinder::RankDirs() const {
    const auto order = [this](TileDir first, TileDir second) {
        return GetDistTo(second) < GetDistTo(first) ? std::pair(second, first) : std::pair(first, second);
    };
    const auto [near_x, far_x] = order(TileDir::Plus_x, TileDir::Minus_x);
    const auto [near_z, far_z] = order(TileDir::Plus_z, TileDir::Minus_z);
    if (GetDistTo(far_z) <= GetDistTo(near_x)) return {near_z, far_z, near_x, far_x};
    if (GetDistTo(far_x) <= GetDistTo(near_z)) return {near_x, far_x, near_z, far_z};
    // Here neither far direction is nearer than a near one, so sorting within the two pairs is
    // enough. Distances of 0.2 for plus x, 0.8 for minus x, 0.6 for plus z and 0.4 for minus z
    // give plus x, minus z, plus z, minus x.
    const auto [first, second] = order(near_z, near_x);
    const auto [third, fourth] = order(far_z, far_x);
    return {first, second, third, fourth};
}

bool LandableDirFinder::SearchAxisParallelDir(TileDir dir, int phase, bool& canNextPhase) {
    // TryShifts can raise this flag but does not lower it, so it starts low; a shift that leaves
    // the map then closes the direction.
    canNextPhase = false;
    if (!TryShifts({{dir, phase}}, canNextPhase)) return false;
    // Replaces the displacement that TryShifts stored; distToLandable keeps its length.
    dirToLandable = (IsAlongX(dir) ? kRight : kForward) * (IsPlus(dir) ? 1.0f : -1.0f);
    return true;
}

// Tries the shifts that add up to `phase`, from the most lopsided to the most even.
bool LandableDirFinder::SearchQuadrant(TileDir aDir, TileDir bDir, int phase, bool& canNextPhase) {
    // A diagonal takes at least one tile on each axis, so phase 1 has nothing to try and must keep
    // the quadrant open for phase 2.
    canNextPhase = phase == 1;
    // Phase 4 tries 3+1, 1+3 and then 2+2, which is its own mirror and is tried once.
    for (int small = 1, large = phase - 1; small <= large; ++small, --large) {
        if (TryShifts({{aDir, large}, {bDir, small}}, canNextPhase)) return true;
        if (small != large && TryShifts({{aDir, small}, {bDir, large}}, canNextPhase)) return true;
    }
    return false;
}

// Sets `inMap` when the shifted body lies in the map, and takes it as the answer when it is also landable.
bool LandableDirFinder::TryShifts(std::initializer_list<Shift> shifts, bool& inMap) {
    // An axis without a shift keeps the body's own tiles in both ranges.
    IntRange place = _body;
    IntRange crossed = _body;
    Vec3 move = kZero3;
    for (const auto [dir, count] : shifts) {
        const bool forIdX = IsAlongX(dir);
        const int toBodyEnd = forIdX ? _toBodyEnd_x : _toBodyEnd_z;
        // The first tile costs just the distance that frees the rearmost line; each further one
        // costs a full tile length.
        const float dist = GetDistTo(dir) + _tool.GetTileLen(forIdX) * (count - 1);
        if (IsPlus(dir)) {
            // With body tiles 1 to 2, a count of 2 and _toBodyEnd_x 0, the place is tile 3 and the
            // crossed tiles are 1 to 2.
            const int min = _body.Min(forIdX) + count;
            SetSpan(place, forIdX, min, min + toBodyEnd);
            SetSpan(crossed, forIdX, _body.Min(forIdX), min - 1);
        } else {
            const int max = _body.Max(forIdX) - count;
            SetSpan(place, forIdX, max - toBodyEnd, max);
            SetSpan(crossed, forIdX, max + 1, _body.Max(forIdX));
        }
        (forIdX ? move.x : move.z) = IsPlus(dir) ? dist : -dist;
    }
    if (!_tool.AreTilesInMap(place)) return false;
    inMap = true;
    if (!IsLandable(place)) return false;

    dirToLandable = move;
    distToLandable = Length(move);
    wall = crossed;
    return true;
}

bool LandableDirFinder::IsLandable(const IntRange& tiles) const {
    return _landableLines.DoesCoverAll(tiles) && (!_bossRoomLines || _bossRoomLines->DoesCoverAll(tiles));
}

}  // namespace Ostrevan::Ingame::Model
