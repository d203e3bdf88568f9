/*
 * Answers overlap for a four-cornered area by joining two kinds of test: whether one shape holds a
 * point of the other, and whether an outer edge is crossed. Set prepares both triangles, the four
 * edges and the box that the tests read.
 */
#include "battle/model/geometry/quadrangle.h"

#include "battle/model/geometry/rect_frame.h"

namespace Ostrevan::Ingame::GeoMath {

void Quadrangle::Set(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // The corners are expected in order around the outline, so that a and c lie on opposite sides
    // of the diagonal. The diagonal gets no edge line, being no part of the outline.
    _triABD.Set(a, b, d);
    _triCBD.Set(c, b, d);
    _lineAB.Set(a, b - a, 0.0f);
    _lineAD.Set(a, d - a, 0.0f);
    _lineCB.Set(c, b - c, 0.0f);
    _lineCD.Set(c, d - c, 0.0f);
    _sector.UpdateSector(a, b, c, d);
}

bool Quadrangle::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesOverlapRect(col) : DoesOverlapCircle(col, zeroRadius);
}

bool Quadrangle::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const {
    if (!IsValid() || !circle->GetSector(zeroRadius).DoesOverlap(_sector)) return false;
    if (DoesIncludePos(circle->GetCenter())) return true;
    // A point has no extent with which to reach an edge from outside.
    if (zeroRadius) return false;
    if (circle->GetDistXZFrom(_triABD.pivot(), false) < GeoMathUtil::FloatToler) return true;
    return _lineAB.DoesOverlapCircle(circle, false, false) || _lineAD.DoesOverlapCircle(circle, false, false) ||
           _lineCB.DoesOverlapCircle(circle, false, false) || _lineCD.DoesOverlapCircle(circle, false, false);
}

bool Quadrangle::DoesOverlapRect(const IHitCollider* rect) const {
    if (!IsValid() || !rect->GetEntireSector().DoesOverlap(_sector)) return false;
    const RectFrame frame(*rect);
    // Either shape may lie wholly inside the other without any edges crossing, so a point of each
    // is tried before the edges.
    if (DoesIncludePos(frame.center) || frame.Contains(_triABD.pivot())) return true;
    return _lineAB.DoesEdgeHitRect(frame) || _lineAD.DoesEdgeHitRect(frame) || _lineCB.DoesEdgeHitRect(frame) ||
           _lineCD.DoesEdgeHitRect(frame);
}

}  // namespace Ostrevan::Ingame::GeoMath
