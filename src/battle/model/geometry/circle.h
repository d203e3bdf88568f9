/*
 * Declares a round area that serves both for hits and for targeting, on one stored centre, radius
 * and bounding box. Set fills all three together, and the queries only read them. The overlap
 * methods can drop distant bodies early by box, while the distance methods always measure the gap.
 */
#pragma once

#include "battle/model/geometry/areas.h"

namespace Ostrevan::Ingame::GeoMath {

// A round area. Distances run from its centre to the collider's outline.
class Circle final : public IWideDealArea, public ITargetingArea {
public:
    Circle() = default;
    Circle(const Vec3& circleCenter, float circleRadius) { Set(circleCenter, circleRadius); }

    void Set(const Vec3& circleCenter, float circleRadius);
    Sector GetSector() const override { return _sector; }

    using ITargetingArea::DoesOverlap;
    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius, float& distXZIfYes) const override;
    // This and the rectangle variant expect a collider that is not null; the null check sits in
    // DoesOverlap.
    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, float& distXZIfYes) const;
    bool DoesOverlapRect(const IHitCollider* rect, float& distXZIfYes) const;

    // These answer for colliders at any distance.
    float GetDistXZTo(const IHitCollider* col, bool zeroRadius, bool& overlap) const;
    float GetDistXZTo(HitColliders cols, bool zeroRadius, bool& overlap) const;
    float GetDistXZToCircle(const IHitCollider* circle, bool zeroRadius, bool& overlap) const;
    float GetDistXZToRect(const IHitCollider* rect, bool& overlap) const;

private:
    Vec3 _center;
    float _radius = 0.0f;
    // Derived from `_center` and `_radius`, so it must be rebuilt whenever either changes.
    Sector _sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
