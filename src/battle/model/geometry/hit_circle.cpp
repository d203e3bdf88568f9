/*
 * Keeps a round collider's radius, height and bounding boxes up to date as it is scaled, resized
 * or stopped, and tests it against other bodies. The standing boxes follow from centre and radius,
 * the boxes of the planned move from those plus the delta. A new radius refreshes only the
 * standing box and reaches the moving one with the next SetDelta or SetZeroDelta.
 */
#include "battle/model/geometry/hit_circle.h"

#include <cstddef>

namespace Ostrevan::Ingame::GeoMath {

HitCircle::HitCircle(const Vec3& baseOffset, float baseRadius, float baseHeight)
    : _radius(baseRadius),
      _baseOffset(baseOffset),
      _baseHeight(baseHeight),
      _height(baseHeight),
      _baseRadius(baseRadius) {
    // The placing fields fill the first line and the boxes the second; one that grows or moves shows here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(HitCircle, _posSector) == 64);
    static_assert(offsetof(HitCircle, _circleDeltaSector) + sizeof(Sector) == 2 * 64);
#pragma GCC diagnostic pop
}

void HitCircle::SetRadius(float radius) {
    _radius = radius;
    _circleSector.UpdateCircleSector(_center, _radius);
}

void HitCircle::SetZeroDelta() {
    _delta = kZero3;
    // Without movement the moving boxes equal the standing ones, which must therefore be current
    // before this call.
    _posDeltaSector = _posSector;
    _circleDeltaSector = _circleSector;
}

bool HitCircle::DoesOverlapCircle(const IHitCollider* circle) const {
    float dist;
    return DoesOverlapCircle(circle, dist);
}

bool HitCircle::DoesOverlapCircle(const IHitCollider* circle, float& distXZIfYes) const {
    distXZIfYes = kNoDistance;
    if (!circle || !circle->GetEntireSector().DoesOverlap(_circleSector)) return false;
    distXZIfYes = circle->GetDistXZFrom(_center, false);
    return distXZIfYes < _radius;
}

bool HitCircle::DoesOverlapCircle(const Vec3& center, float radius, const Sector& sector) const {
    // Comparing squares spares a root: radii 2 and 1 give 9, so centres exactly 3 apart do not
    // overlap.
    const float reach = _radius + radius;
    return sector.DoesOverlap(_circleSector) && SqrLengthXZ(center - _center) < reach * reach;
}

bool HitCircle::DoesOverlapCircles(HitColliders circles) const {
    return AnyCollider(circles, [this](const IHitCollider* circle) { return DoesOverlapCircle(circle); });
}

void HitCircle::SetScale(float scale) {
    _scale = scale;
    // Scaling starts from the base radius, so repeated calls do not compound, and a radius given
    // to SetRadius is replaced.
    SetRadius(_baseRadius * scale);
    _height = (_baseHeight + _extraHeight) * scale;
}

void HitCircle::SetExtraHeight(float extraHeight) {
    _extraHeight = extraHeight;
    _height = (_baseHeight + extraHeight) * _scale;
}

void HitCircle::SetCircle(const Vec3& circleCenter, float circleRadius) {
    // The radius goes first because SetCenter builds the circle's box from it.
    _radius = circleRadius;
    SetCenter(circleCenter);
}

}  // namespace Ostrevan::Ingame::GeoMath
