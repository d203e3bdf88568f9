#pragma once

#include <optional>

#include "battle/model/tilemap/map_tool.h"

namespace Ostrevan::Ingame::Model {

// Finds a walkable place just outside a trap's footprint, trying the faces toward the mover first.
class ToTrapMovePosFinder {
public:
    ToTrapMovePosFinder(const MapTool& tool, const BoolGrid& onOff, const Vec3& startPos, float radius,
                        const TrapRange& targetTrap);

    // Whether the mover stands so deep in the footprint that no face is its own.
    bool IsStartInside() const { return _x.GetSide() == 0 && _z.GetSide() == 0; }
    std::optional<Vec3> FindAny() const;

private:
    // One axis. A side is -1 or 1 for the low or the high face, and 0 for neither.
    struct Axis {
        Axis(float startPos, float trapMin, float trapMax, float margin)
            : start(startPos),
              inMin(trapMin + margin),
              inMax(trapMax - margin),
              outMin(trapMin - margin),
              outMax(trapMax + margin) {}

        int GetSide() const { return start < inMin ? -1 : start > inMax ? 1 : 0; }
        int GetNearSide() const { return start - inMin <= inMax - start ? -1 : 1; }
        float GetCenter() const { return (inMin + inMax) * 0.5f; }
        float GetInner(int side) const { return side < 0 ? inMin : inMax; }
        float GetOuter(int side) const { return side < 0 ? outMin : outMax; }
        float GetGap(int side) const { return side < 0 ? inMin - start : start - inMax; }

        float start;
        float inMin, inMax;    // Between these the body is level with the footprint.
        float outMin, outMax;  // At these it touches the footprint from outside.
    };

    // A face or a corner. On a face, the place is level with the mover or else at the face's middle.
    struct Approach {
        int side_x;
        int side_z;
        bool levelWithStart = false;
    };

    bool DoesTryToX(int side_x, int side_z) const { return _x.GetGap(side_x) <= _z.GetGap(side_z); }
    std::optional<Vec3> FindFirst(std::initializer_list<Approach> approaches) const;
    std::optional<Vec3> Find(const Approach& approach) const;
    std::optional<Vec3> GetFirstWalkable(std::initializer_list<Vec3> places) const;

    const MapTool& _tool;
    const BoolGrid& _onOff;
    Axis _x;
    Axis _z;
};

}  // namespace Ostrevan::Ingame::Model
