#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A formation: which cell of a small grid each member stands in, spread evenly over one map block.
class SquadColumn {
public:
    static constexpr int EMPTY = -1;

    // A cell: x grows to the right of the facing, z towards the back.
    struct XZ {
        int x = 0;
        int z = 0;
    };

    // The formation for that many members; null when there is none. All squads share these.
    static const SquadColumn* GetColumn(int memberCount);
    static void SetBlockLenOfAll(float len_x, float len_z);

    // `table` lists member indexes row by row, the front row first.
    SquadColumn(int count_x, std::initializer_list<int> table);
    void SetBlockLen(float len_x, float len_z);

    std::optional<XZ> GetXzFromPivot(int index) const;
    float GetSquadRadiusSqr() const { return _squadRadiusSqr; }
    Vec3 GetOffsetFromPivot(int index, const Vec3& forwardXZNorm) const;
    // Where member 0 stands when the formation is centred in a block.
    Vec3 GetPivotInBlock(const Vec3& blockCenterPos, const Vec3& forwardXZNorm) const;
    // The same, facing along the way in from `lastPivotPos`, snapped to an axis.
    Vec3 GetPivotInBlock(const Vec3& blockCenterPos, const Vec3& lastPivotPos, Vec3& forwardXZNorm) const;

private:
    std::vector<std::optional<XZ>> _xzFromPivot;
    XZ _topLeftXzFromPivot;
    int _count_x;
    int _count_z;
    float _interDist_x = 0;
    float _interDist_z = 0;
    float _centerToPivotOffset_x = 0;
    float _centerToPivotOffset_z = 0;
    float _squadRadiusSqr = 0;
};

}  // namespace Ostrevan::Ingame::Model
