#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// A vector's coordinate on the x axis (`forIdX`) or the z axis.
inline float Along(bool forIdX, const Vec3& v) {
    return forIdX ? v.x : v.z;
}

// Steps through the cell boundaries that the leading edges of a moving square cross, in the order of crossing.
class GridWalk {
public:
    static constexpr float FloatToler = 1e-4f;

    // The walk along one axis.
    struct Axis {
        // `firstBoundary` is the side of the start cell that the move heads for.
        Axis(int startId, int endId, float leadingEdge, float delta, float cellLen, float firstBoundary)
            : id(startId), end(delta == 0.0f ? startId : endId), step(delta > 0.0f ? 1 : -1) {
            if (!IsPending()) return;
            tDelta = cellLen / std::abs(delta);
            tNext = std::max(0.0f, (firstBoundary - leadingEdge) / delta);
        }

        bool IsPending() const { return id != end; }

        int id;
        int end;
        int step;
        float tDelta = 0.0f;  // The part of the move that one cell takes.
        float tNext = 0.0f;   // The part left until the next boundary.
        bool crossed = false;
    };

    GridWalk(const Axis& alongX, const Axis& alongZ) : x(alongX), z(alongZ) {}

    static float GetLeadingEdge(float center, float delta, float radius) {
        return delta > 0.0f ? center + radius : center - radius;
    }

    // Goes to the next boundary, of one axis or of both at once; false at the end of the move.
    bool Advance() {
        const float lead = x.tNext - z.tNext;
        x.crossed = x.IsPending() && !(z.IsPending() && lead > FloatToler);
        z.crossed = z.IsPending() && !(x.IsPending() && lead < -FloatToler);
        if (!x.crossed && !z.crossed) return false;

        const float travelled = x.crossed ? x.tNext : z.tNext;
        t += travelled;
        for (Axis* axis : {&x, &z}) {
            axis->tNext = axis->crossed ? axis->tDelta : axis->tNext - travelled;
            if (axis->crossed) axis->id += axis->step;
        }
        return true;
    }

    float GetHitRatio() const { return t < FloatToler ? 0.0f : t; }

    Axis x;
    Axis z;
    float t = 0.0f;
};

}  // namespace Ostrevan::Ingame::Model
