/*
 * Tests whether a point lies inside an endless wedge on the ground plane by asking on which side
 * of two lines it falls. Angle::Set records which sides a direction known to be inside takes, and
 * DoesAngleCover compares later points with them. Set must therefore run before a query means
 * anything.
 */
#include "battle/model/geometry/angle.h"

#include <cmath>

#include "battle/model/geometry/geo_math_util.h"

namespace Ostrevan::Ingame::GeoMath {
namespace {

constexpr float kHalfTurn = 180.0f;
constexpr float kAlmostFullTurn = 359.9999f;

}  // namespace

void PlaneSplitter::Set(const Vec3& splitterStart, const Vec3& splitterDir) {
    _isZParallel = std::abs(splitterDir.x) < GeoMathUtil::FloatToler;
    // A line along z has no finite slope, so this case keeps its x in `_intercept` and skips the
    // division.
    _slope = _isZParallel ? 0.0f : splitterDir.z / splitterDir.x;
    _intercept = _isZParallel ? splitterStart.x : splitterStart.z - splitterStart.x * _slope;
}

float PlaneSplitter::GetSplitFactor(const Vec3& pos) const {
    return _isZParallel ? pos.x - _intercept : pos.z - (pos.x * _slope + _intercept);
}

bool PlaneSplitter::IsOnBoundary(float factor) {
    return std::abs(factor) < GeoMathUtil::FloatToler;
}

void Angle::Set(const Vec3& pivotPos, float degree, const Vec3& toA, const Vec3& toB, const Vec3& offsetInAngle) {
    _pivot = pivotPos;
    _fullDegree = std::abs(degree) > kAlmostFullTurn;
    _reflex = std::abs(degree) > kHalfTurn;
    // Both lines run through the origin because points and `offsetInAngle` are taken relative to
    // the pivot.
    _splitA.Set(kZero3, toA);
    _splitB.Set(kZero3, toB);
    _isInPlusA = _splitA.IsInPlusRegion(offsetInAngle);
    _isInPlusB = _splitB.IsInPlusRegion(offsetInAngle);
}

bool Angle::DoesAngleCover(const Vec3& pos) const {
    if (_fullDegree) return true;
    const bool insideA = _splitA.IsInPlusRegion(pos - _pivot) == _isInPlusA;
    const bool insideB = _splitB.IsInPlusRegion(pos - _pivot) == _isInPlusB;
    // Up to a half turn the wedge is what the two half planes share; beyond it, their union.
    return _reflex ? insideA || insideB : insideA && insideB;
}

}  // namespace Ostrevan::Ingame::GeoMath
