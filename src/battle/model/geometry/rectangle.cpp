/*
 * Builds a turned rectangle's corners and boxes once in Set, then tests colliders against them.
 * Circles are measured in the rectangle's own axes through GetExcess; rectangles are compared by
 * containment and then edge by edge.
 */
#include "battle/model/geometry/rectangle.h"

#include "battle/model/geometry/rect_frame.h"

namespace Ostrevan::Ingame::GeoMath {

using GeoMathUtil::FloatToler;

void Rectangle::Set(const Vec3& pivotPos, const Vec3& dirXZNorm, float width, float length, bool pivotIsBottom) {
    _pivotIsBottom = pivotIsBottom;
    _pivot = pivotPos;
    // YawOnto turns +z onto the direction, so its inverse brings world offsets into axes where z
    // runs along the length.
    _rotToForward = Inverse(YawOnto(dirXZNorm));
    _halfWidth = width * 0.5f;
    _halfLength = length * 0.5f;

    const Vec3 side = LeftOf(dirXZNorm) * _halfWidth;
    // With a bottom pivot at the origin, direction +z, width 2 and length 6, the corners A to D
    // become (-1, 0), (-1, 6), (1, 6) and (1, 0) in x and z.
    const Vec3 front = dirXZNorm * (pivotIsBottom ? length : _halfLength);
    const Vec3 back = pivotIsBottom ? kZero3 : -front;
    _posA = pivotPos + side + back;
    _posB = pivotPos + side + front;
    _posC = pivotPos - side + front;
    _posD = pivotPos - side + back;

    _sector.UpdateSector(_posA, _posB, _posC, _posD);
    // Separate edge boxes are tighter than the whole one and reject distant edges sooner.
    _sectorAB.UpdateSector(_posA, _posB);
    _sectorAD.UpdateSector(_posA, _posD);
    _sectorCB.UpdateSector(_posC, _posB);
    _sectorCD.UpdateSector(_posC, _posD);
}

Vec3 Rectangle::GetExcess(const Vec3& pos) const {
    const Vec3 local = _rotToForward * (pos - _pivot);
    // A bottom pivot has z running from 0 to the length, so half is taken off to measure from the
    // middle: at length 6, a point 7 ahead gives 4 and an excess of 1.
    const float fromCenter = _pivotIsBottom ? local.z - _halfLength : local.z;
    return {std::abs(local.x) - _halfWidth, 0.0f, std::abs(fromCenter) - _halfLength};
}

bool Rectangle::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesOverlapRect(col) : DoesOverlapCircle(col, zeroRadius);
}

bool Rectangle::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const {
    if (!circle->GetSector(zeroRadius).DoesOverlap(_sector)) return false;
    const Vec3 excess = GetExcess(circle->GetCenter());
    const float reach = zeroRadius ? FloatToler : circle->GetRadius();
    // Between the sides just the distance past an end counts, and the reverse below. Beyond both,
    // the nearest point is a corner, hence the squared distance.
    if (excess.x < 0.0f) return excess.z < reach;
    if (excess.z < 0.0f) return excess.x < reach;
    return SqrLengthXZ(excess) < (zeroRadius ? FloatToler : reach * reach);
}

bool Rectangle::DoesOverlapRect(const IHitCollider* rect) const {
    if (!rect->GetEntireSector().DoesOverlap(_sector)) return false;
    const RectFrame frame(*rect);
    const Vec3 excess = GetExcess(frame.center);
    if ((excess.x < 0.0f && excess.z < 0.0f) || frame.Contains(_posA)) return true;
    return frame.IsHitByEdge(_posA, _posB, _sectorAB) || frame.IsHitByEdge(_posA, _posD, _sectorAD) ||
           frame.IsHitByEdge(_posC, _posB, _sectorCB) || frame.IsHitByEdge(_posC, _posD, _sectorCD);
}

}  // namespace Ostrevan::Ingame::GeoMath
