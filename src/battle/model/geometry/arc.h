#pragma once

#include "battle/model/geometry/angle.h"
#include "battle/model/geometry/line.h"

namespace Ostrevan::Ingame::GeoMath {

// A slice of a circle, opening `degree` wide around a direction.
class Arc final : public IWideDealArea, public ITargetingArea {
public:
    Arc() = default;
    Arc(const Vec3& pivotPos, const Vec3& dirXZNorm, float degree, float arcRadius) {
        Set(pivotPos, dirXZNorm, degree, arcRadius);
    }

    void Set(const Vec3& pivotPos, const Vec3& dirXZNorm, float degree, float arcRadius);
    Sector GetSector() const override { return _sector; }

    using ITargetingArea::DoesOverlap;
    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius, float& distXZIfYes) const override;
    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, float& distXZIfYes) const;
    bool DoesOverlapRect(const IHitCollider* rect, float& distXZIfYes) const;

    // These ask only for the direction, whatever the radius.
    bool DoesAngleCover(const IHitCollider* col, bool zeroRadius) const;
    bool DoesAngleCover(HitColliders cols, bool zeroRadius) const;
    bool DoesAngleCoverCircle(const IHitCollider* circle, bool zeroRadius) const;
    bool DoesAngleCoverRect(const IHitCollider* rect) const;

    // Whether the curved edge crosses one side of a rectangle, given in that rectangle's frame.
    bool DoesArcCurveHitLine(float arcCenterOffsetX, float arcCenterOffsetZ, float fixVal, bool fixToX, float unfixMin,
                             float unfixMax, const Vec3& offsetToWorld, const Quat& rotToWorld) const;

private:
    bool DoesWedgeTouchCircle(const IHitCollider* circle, bool zeroRadius, bool unlimitedLineLen) const;
    bool DoesWedgeTouchRect(const RectFrame& rect, bool unlimitedLineLen) const;

    Angle _angle;
    float _radius = 0.0f;
    Line _lineA;
    Line _lineB;
    Sector _sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
