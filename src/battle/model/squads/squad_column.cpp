/*
 * Holds the fixed formations and turns a member's cell into a place in the world. Each table is
 * turned into cell offsets from member 0, the pivot, and the block size later gives those offsets
 * their length. Until SetBlockLenOfAll has run, the distances are zero and all members share one
 * spot.
 */
#include "battle/model/squads/squad_column.h"

#include <array>
#include <cmath>

#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::Model {

namespace {

struct Layout {
    int maxMemberCount;
    SquadColumn column;
};

// Sorted by size, because GetColumn takes the first layout that is large enough: four members use
// the one for nine and fill its places 0 to 3.
std::array<Layout, 6>& Layouts() {
    constexpr int E = SquadColumn::EMPTY;
    // clang-format off
    static std::array<Layout, 6> layouts = {{
        {1, {1, {0}}},
        {2, {3, {0, E, 1}}},
        {3, {3, {0, E, 1,
                 E, 2, E}}},
        {9, {3, {5, 3, 6,
                 0, 4, 1,
                 7, 2, 8}}},
        {12, {4, {11, 5, 3, 6,
                   9, 0, 4, 1,
                  10, 7, 2, 8}}},
        {15, {5, {11, 5, 3, 6, 14,
                   9, 0, 4, 1, 12,
                  10, 7, 2, 8, 13}}},
    }};
    // clang-format on
    return layouts;
}

Vec3 RightAndBack(float right, float back, const Vec3& forwardXZNorm) {
    // The body frame's z points forward, so a distance to the back goes in negated.
    return GeoMath::FromBodyFrame({right, 0, -back}, forwardXZNorm);
}

}  // namespace

const SquadColumn* SquadColumn::GetColumn(int memberCount) {
    if (memberCount < 1) return nullptr;
    for (const Layout& layout : Layouts()) {
        if (memberCount <= layout.maxMemberCount) return &layout.column;
    }
    return nullptr;
}

void SquadColumn::SetBlockLenOfAll(float len_x, float len_z) {
    for (Layout& layout : Layouts()) layout.column.SetBlockLen(len_x, len_z);
}

SquadColumn::SquadColumn(int count_x, std::initializer_list<int> table)
    : _xzFromPivot(table.size()), _count_x(count_x), _count_z(static_cast<int>(table.size()) / count_x) {
    // In the layout for nine, member 5 is in cell 0, so x 0 and z 0, and the pivot in cell 3, so x
    // 0 and z 1. Member 5 ends up at z -1, one row ahead of the pivot.
    for (int cell = static_cast<int>(table.size()) - 1; cell >= 0; --cell) {
        const int member = table.begin()[cell];
        if (member != EMPTY) _xzFromPivot[member] = XZ{cell % count_x, cell / count_x};
    }
    const XZ pivot = GetXzFromPivot(0).value_or(XZ{});
    _topLeftXzFromPivot = {-pivot.x, -pivot.z};
    for (std::optional<XZ>& xz : _xzFromPivot) {
        if (xz) xz = XZ{xz->x - pivot.x, xz->z - pivot.z};
    }
}

void SquadColumn::SetBlockLen(float len_x, float len_z) {
    // One more gap than columns leaves a margin at both edges: three columns in a length of 4
    // stand 1 apart, at -1, 0 and 1.
    _interDist_x = len_x / (_count_x + 1);
    _interDist_z = len_z / (_count_z + 1);
    // With those three columns and the pivot in the leftmost, this gives 1 * (-1 - 0) = -1, one
    // step left of the centre.
    _centerToPivotOffset_x = _interDist_x * ((_count_x - 1) * -0.5f - _topLeftXzFromPivot.x);
    _centerToPivotOffset_z = _interDist_z * ((_count_z - 1) * -0.5f - _topLeftXzFromPivot.z);
    _squadRadiusSqr = len_x * len_x;
}

std::optional<SquadColumn::XZ> SquadColumn::GetXzFromPivot(int index) const {
    if (index < 0 || index >= std::ssize(_xzFromPivot)) return std::nullopt;
    return _xzFromPivot[index];
}

Vec3 SquadColumn::GetOffsetFromPivot(int index, const Vec3& forwardXZNorm) const {
    // An index without a cell falls back to the pivot's own place.
    const XZ xz = GetXzFromPivot(index).value_or(XZ{});
    return RightAndBack(_interDist_x * xz.x, _interDist_z * xz.z, forwardXZNorm);
}

Vec3 SquadColumn::GetPivotInBlock(const Vec3& blockCenterPos, const Vec3& forwardXZNorm) const {
    return blockCenterPos + RightAndBack(_centerToPivotOffset_x, _centerToPivotOffset_z, forwardXZNorm);
}

Vec3 SquadColumn::GetPivotInBlock(const Vec3& blockCenterPos, const Vec3& lastPivotPos, Vec3& forwardXZNorm) const {
    const Vec3 from = lastPivotPos - blockCenterPos;
    // The longer axis wins, and x on a tie. Coming from (-3, 0, 1) relative to the centre, the
    // squad faces (1, 0, 0), onward in its direction of travel.
    if (std::abs(from.x) < std::abs(from.z)) {
        forwardXZNorm = Vec3(0, 0, from.z < 0 ? 1 : -1);
    } else {
        forwardXZNorm = Vec3(from.x < 0 ? 1 : -1, 0, 0);
    }
    return GetPivotInBlock(blockCenterPos, forwardXZNorm);
}

}  // namespace Ostrevan::Ingame::Model
