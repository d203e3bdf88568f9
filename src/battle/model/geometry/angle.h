#pragma once

#include "engine/math/math.h"

namespace Ostrevan::Ingame::GeoMath {

// An endless line that splits the ground plane in two. Which side is plus does not depend on its direction's sign.
class PlaneSplitter {
public:
    PlaneSplitter() = default;
    PlaneSplitter(const Vec3& splitterStart, const Vec3& splitterDir) { Set(splitterStart, splitterDir); }

    void Set(const Vec3& splitterStart, const Vec3& splitterDir);
    float GetSplitFactor(const Vec3& pos) const;

    static bool IsOnBoundary(float factor);
    static bool IsInPlusRegion(float factor) { return factor > 0.0f; }
    static bool IsInMinusRegion(float factor) { return factor < 0.0f; }
    bool IsOnBoundary(const Vec3& pos) const { return IsOnBoundary(GetSplitFactor(pos)); }
    bool IsInPlusRegion(const Vec3& pos) const { return IsInPlusRegion(GetSplitFactor(pos)); }
    bool IsInMinusRegion(const Vec3& pos) const { return IsInMinusRegion(GetSplitFactor(pos)); }

private:
    bool _isZParallel = false;
    float _slope = 0.0f;
    float _intercept = 0.0f;
};

// The endless wedge between two rays; `offsetInAngle` points into it.
class Angle {
public:
    Angle() = default;
    Angle(const Vec3& pivotPos, float degree, const Vec3& toA, const Vec3& toB, const Vec3& offsetInAngle) {
        Set(pivotPos, degree, toA, toB, offsetInAngle);
    }

    void Set(const Vec3& pivotPos, float degree, const Vec3& toA, const Vec3& toB, const Vec3& offsetInAngle);
    bool DoesAngleCover(const Vec3& pos) const;

    const Vec3& pivot() const { return _pivot; }

private:
    Vec3 _pivot;
    bool _fullDegree = false;
    bool _reflex = false;
    PlaneSplitter _splitA;
    PlaneSplitter _splitB;
    bool _isInPlusA = false;
    bool _isInPlusB = false;
};

}  // namespace Ostrevan::Ingame::GeoMath
