/*
 * Decides whether colliders reach into a slice of a circle, or merely into its direction. Arc::Set
 * prepares a wedge, two edge lines and a bounding box, which the queries then only read. Overlap
 * queries drop bodies by box, then by distance from the pivot, and then test wedge and edges; a
 * rectangle may also be met by the curved edge. The DoesAngleCover queries go straight to the
 * wedge, with edges of unlimited length.
 */
#include "battle/model/geometry/arc.h"

#include "battle/model/geometry/rect_frame.h"

namespace Ostrevan::Ingame::GeoMath {

using GeoMathUtil::FloatToler;

namespace {

// The length of the rays of an arc that only stands for an angle.
constexpr float kFarReach = 100.0f;

Vec3 Turned(const Vec3& dir, float degree) {
    return FromBodyFrame(dir, DirectionOfYaw(degree));
}

}  // namespace

void Arc::Set(const Vec3& pivotPos, const Vec3& dirXZNorm, float degree, float arcRadius) {
    // Half the opening goes to each side: 90 degrees gives edges at -45 and +45 from the
    // direction.
    const Vec3 dirA = Turned(dirXZNorm, -0.5f * degree);
    const Vec3 dirB = Turned(dirXZNorm, 0.5f * degree);
    const float reach = arcRadius < FloatToler ? kFarReach : arcRadius;
    // The wedge gets edges of length 100 whatever the radius, since a zero radius would shrink
    // them to nothing and leave no direction to split by.
    _angle.Set(pivotPos, degree, dirA * kFarReach, dirB * kFarReach, dirXZNorm);
    _radius = arcRadius;
    _lineA.Set(pivotPos, dirA * reach, 0.0f);
    _lineB.Set(pivotPos, dirB * reach, 0.0f);
    // The box spans the whole circle, not just the slice, so bodies behind the pivot can pass it
    // and are left to the later tests.
    _sector.UpdateCircleSector(pivotPos, reach);
}

bool Arc::DoesOverlap(const IHitCollider* col, bool zeroRadius) const {
    float dist;
    return DoesOverlap(col, zeroRadius, dist);
}

bool Arc::DoesOverlap(const IHitCollider* col, bool zeroRadius, float& distXZIfYes) const {
    distXZIfYes = kNoDistance;
    if (!col) return false;
    return col->IsRectangle() ? DoesOverlapRect(col, distXZIfYes) : DoesOverlapCircle(col, zeroRadius, distXZIfYes);
}

bool Arc::DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius, float& distXZIfYes) const {
    distXZIfYes = kNoDistance;
    if (!circle->GetSector(zeroRadius).DoesOverlap(_sector)) return false;
    distXZIfYes = circle->GetDistXZFrom(_angle.pivot(), zeroRadius);
    // A body that reaches the pivot overlaps whichever way the arc faces, even when the radius is
    // zero.
    if (distXZIfYes < FloatToler) return true;
    return distXZIfYes < _radius && DoesWedgeTouchCircle(circle, zeroRadius, false);
}

bool Arc::DoesOverlapRect(const IHitCollider* rect, float& distXZIfYes) const {
    distXZIfYes = kNoDistance;
    if (!rect->GetEntireSector().DoesOverlap(_sector)) return false;
    distXZIfYes = rect->GetDistXZFrom(_angle.pivot(), false);
    if (distXZIfYes < FloatToler) return true;
    if (distXZIfYes >= _radius) return false;

    const RectFrame frame(*rect);
    if (DoesWedgeTouchRect(frame, false)) return true;

    // Only the sides that face the pivot can be the first that the curved edge crosses.
    const Vec3 p = frame.ToLocal(_angle.pivot());
    const float w = frame.halfWidth;
    const float l = frame.halfLength;
    const Quat toWorld = rect->GetRevRotToForward();
    if (std::abs(p.x) > w && DoesArcCurveHitLine(p.x, p.z, std::copysign(w, p.x), true, -l, l, frame.center, toWorld)) {
        return true;
    }
    return std::abs(p.z) > l &&
           DoesArcCurveHitLine(p.x, p.z, std::copysign(l, p.z), false, -w, w, frame.center, toWorld);
}

// Intersects the circle with the side's line, then looks for a crossing that lies on the side and
// in the wedge. With radius 5, a pivot at x = 6, z = 1 and a side at x = 2, `toSide` is -4 and the
// half chord 3, so the crossings are at z = -2 and z = 4.
bool Arc::DoesArcCurveHitLine(float arcCenterOffsetX, float arcCenterOffsetZ, float fixVal, bool fixToX, float unfixMin,
                              float unfixMax, const Vec3& offsetToWorld, const Quat& rotToWorld) const {
    const float toSide = fixVal - (fixToX ? arcCenterOffsetX : arcCenterOffsetZ);
    const float halfChordSqr = _radius * _radius - toSide * toSide;
    if (halfChordSqr < FloatToler) return false;

    const float halfChord = std::sqrt(halfChordSqr);
    const float middle = fixToX ? arcCenterOffsetZ : arcCenterOffsetX;
    for (const float crossing : {middle - halfChord, middle + halfChord}) {
        if (crossing <= unfixMin || crossing >= unfixMax) continue;
        const Vec3 local = fixToX ? Vec3(fixVal, 0.0f, crossing) : Vec3(crossing, 0.0f, fixVal);
        // The wedge works in world space, so the local crossing is turned and moved back first.
        if (_angle.DoesAngleCover(rotToWorld * local + offsetToWorld)) return true;
    }
    return false;
}

bool Arc::DoesAngleCover(const IHitCollider* col, bool zeroRadius) const {
    if (!col) return false;
    return col->IsRectangle() ? DoesAngleCoverRect(col) : DoesAngleCoverCircle(col, zeroRadius);
}

bool Arc::DoesAngleCover(HitColliders cols, bool zeroRadius) const {
    return AnyCollider(cols, [&](const IHitCollider* col) { return DoesAngleCover(col, zeroRadius); });
}

bool Arc::DoesAngleCoverCircle(const IHitCollider* circle, bool zeroRadius) const {
    return DoesWedgeTouchCircle(circle, zeroRadius, true);
}

bool Arc::DoesAngleCoverRect(const IHitCollider* rect) const {
    return DoesWedgeTouchRect(RectFrame(*rect), true);
}

bool Arc::DoesWedgeTouchCircle(const IHitCollider* circle, bool zeroRadius, bool unlimitedLineLen) const {
    if (_angle.DoesAngleCover(circle->GetCenter())) return true;
    // A circle whose centre is outside the wedge can still reach over an edge; as a bare point it
    // cannot.
    return !zeroRadius && (_lineA.DoesOverlapCircle(circle, false, unlimitedLineLen) ||
                           _lineB.DoesOverlapCircle(circle, false, unlimitedLineLen));
}

bool Arc::DoesWedgeTouchRect(const RectFrame& rect, bool unlimitedLineLen) const {
    return _angle.DoesAngleCover(rect.center) || rect.Contains(_angle.pivot()) ||
           _lineA.DoesEdgeHitRect(rect, unlimitedLineLen) || _lineB.DoesEdgeHitRect(rect, unlimitedLineLen);
}

}  // namespace Ostrevan::Ingame::GeoMath
