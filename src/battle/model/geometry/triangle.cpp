/*
 * Tests whether a hit collider, circle or rectangle, touches a triangle on the ground plane. Set
 * must run first: it stores the edges from the pivot, their dot products, the three border lines
 * and the sector that the tests read. Each test goes from cheap to costly: first the sectors, then
 * whether one shape holds a point of the other, and last the borders.
 */
#include "battle/model/geometry/triangle.h"

#include "battle/model/geometry/rect_frame.h"

namespace Ostrevan::Ingame::GeoMath {

using GeoMathUtil::FloatToler;

void TriangleInternal::Set(const Vec3& pivotPos, const Vec3& a, const Vec3& b) {
    _pivot = pivotPos;
    _toPosA = a - pivotPos;
    _toPosB = b - pivotPos;
    _dotAA = DotXZ(_toPosA, _toPosA);
    _dotBB = DotXZ(_toPosB, _toPosB);
    _dotAB = DotXZ(_toPosA, _toPosB);
    // This equals the squared XZ cross product of the two edges, so it nears zero when they are
    // parallel or one has no length. Edges (4, 0) and (0, 2) give 16 * 4 - 0 = 64.
    const float denom = _dotAA * _dotBB - _dotAB * _dotAB;
    _valid = std::abs(denom) >= FloatToler;
    _barycentricInvDenom = _valid ? 1.0f / denom : 0.0f;
}

bool TriangleInternal::DoesIncludePos(const Vec3& pos) const {
    if (!_valid) return false;
    const float alongA = DotXZ(pos - _pivot, _toPosA);
    const float alongB = DotXZ(pos - _pivot, _toPosB);
    // With those edges and a position (1, 1) from the pivot, alongA is 4 and alongB is 2. So
    // weightB is 16 * 2 / 64 = 0.5 and weightA is 4 * 4 / 64 = 0.25; both are positive and their
    // sum is below 1, so the position is inside.
    const float weightB = _barycentricInvDenom * (_dotAA * alongB - _dotAB * alongA);
    const float weightA = _barycentricInvDenom * (_dotBB * alongA - _dotAB * alongB);
    return weightB >= 0.0f && weightA >= 0.0f && weightB + weightA < 1.0f;
}

void Triangle::Set(const Vec3& pivotPos, const Vec3& a, const Vec3& b) {
    _tri.Set(pivotPos, a, b);
    _lineA.Set(pivotPos, a - pivotPos, 0.0f);
    _lineB.Set(pivotPos, b - pivotPos, 0.0f);
    _lineAB.Set(a, b - a, 0.0f);
    _sector.UpdateSector(pivotPos, a, b);
}

bool Triangle::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesOverlapRect(col) : DoesOverlapCircle(col, zeroRadius);
}

bool Triangle::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const {
    if (!_tri.valid() || !circle->GetSector(zeroRadius).DoesOverlap(_sector)) return false;
    if (_tri.DoesIncludePos(circle->GetCenter())) return true;
    // Without a radius the circle is just its centre, which has been tested above.
    if (zeroRadius) return false;
    if (circle->GetDistXZFrom(_tri.pivot(), false) < FloatToler) return true;
    return _lineA.DoesOverlapCircle(circle, false, false) || _lineB.DoesOverlapCircle(circle, false, false) ||
           _lineAB.DoesOverlapCircle(circle, false, false);
}

bool Triangle::DoesOverlapRect(const IHitCollider* rect) const {
    if (!_tri.valid() || !rect->GetEntireSector().DoesOverlap(_sector)) return false;
    const RectFrame frame(*rect);
    // One shape may lie wholly within the other, where no borders cross; a single point of each is
    // enough to find that.
    if (_tri.DoesIncludePos(frame.center) || frame.Contains(_tri.pivot())) return true;
    return _lineA.DoesEdgeHitRect(frame) || _lineB.DoesEdgeHitRect(frame) || _lineAB.DoesEdgeHitRect(frame);
}

}  // namespace Ostrevan::Ingame::GeoMath
