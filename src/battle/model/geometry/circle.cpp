/*
 * Measures from a circle's centre to a collider's outline and calls it an overlap when that gap is
 * below the radius. The DoesOverlap methods first compare bounding boxes and measure only what
 * passes, while the GetDistXZTo methods measure at any range. Set keeps the box in step with
 * centre and radius.
 */
#include "battle/model/geometry/circle.h"

namespace Ostrevan::Ingame::GeoMath {

void Circle::Set(const Vec3& circleCenter, float circleRadius) {
    _center = circleCenter;
    _radius = circleRadius;
    _sector.UpdateCircleSector(circleCenter, circleRadius);
}

bool Circle::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    float dist;
    return DoesOverlap(col, zeroRadius, dist);
}

bool Circle::DoesOverlap(const IHitCollider* col, bool zeroRadius, float& distXZIfYes) const {
    distXZIfYes = kNoDistance;
    if (!col) return false;
    return col->IsRectangle() ? DoesOverlapRect(col, distXZIfYes) : DoesOverlapCircle(col, zeroRadius, distXZIfYes);
}

bool Circle::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, float& distXZIfYes) const {
    bool overlap = false;
    // A failed box test reports kNoDistance, but a body that passes it and still misses leaves its
    // real distance here, so the value counts only with a true result.
    distXZIfYes = circle->GetSector(zeroRadius).DoesOverlap(_sector) ? GetDistXZToCircle(circle, zeroRadius, overlap)
                                                                     : kNoDistance;
    return overlap;
}

bool Circle::DoesOverlapRect(const IHitCollider* rect, float& distXZIfYes) const {
    bool overlap = false;
    distXZIfYes = rect->GetEntireSector().DoesOverlap(_sector) ? GetDistXZToRect(rect, overlap) : kNoDistance;
    return overlap;
}

float Circle::GetDistXZTo(const IHitCollider* col, bool zeroRadius, bool& overlap) const {
    overlap = false;
    if (!col) return kNoDistance;
    return col->IsRectangle() ? GetDistXZToRect(col, overlap) : GetDistXZToCircle(col, zeroRadius, overlap);
}

float Circle::GetDistXZTo(HitColliders cols, bool zeroRadius, bool& overlap) const {
    float nearest = kNoDistance;
    for (const IHitCollider* col : cols) nearest = std::min(nearest, GetDistXZTo(col, zeroRadius, overlap));
    // The calls above overwrite `overlap` each time, so it is taken anew from the nearest
    // distance; otherwise the last collider would decide.
    overlap = nearest < _radius;
    return nearest;
}

float Circle::GetDistXZToCircle(const IHitCollider* circle, bool zeroRadius, bool& overlap) const {
    const float dist = circle->GetDistXZFrom(_center, zeroRadius);
    // With radius 5, a collider circle of radius 1 whose centre is 6 away has a gap of 5 and does
    // not overlap.
    overlap = dist < _radius;
    return dist;
}

float Circle::GetDistXZToRect(const IHitCollider* rect, bool& overlap) const {
    return GetDistXZToCircle(rect, false, overlap);
}

}  // namespace Ostrevan::Ingame::GeoMath
