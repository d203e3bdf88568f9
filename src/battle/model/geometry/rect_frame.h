#pragma once

#include "battle/model/geometry/geo_math_util.h"
#include "battle/model/geometry/hit_collider.h"

namespace Ostrevan::Ingame::GeoMath {

// A rectangular collider read once, for the shapes that test several of their corners and edges against it.
struct RectFrame {
    explicit RectFrame(const IHitCollider& rect)
        : center(rect.GetCenter()),
          toLocal(rect.GetRotToForward()),
          halfWidth(rect.GetHalfWidth()),
          halfLength(rect.GetHalfLength()),
          sector(rect.GetEntireSector()) {}

    Vec3 ToLocal(const Vec3& pos) const { return toLocal * (pos - center); }

    // Points on the outline are outside.
    bool Contains(const Vec3& pos) const {
        const Vec3 local = ToLocal(pos);
        return std::abs(local.x) < halfWidth && std::abs(local.z) < halfLength;
    }

    bool IsHitByEdge(const Vec3& start, const Vec3& end, const Sector& edgeSector,
                     bool unlimitedLineLen = false) const {
        float ratio;
        return edgeSector.DoesOverlap(sector) &&
               GeoMathUtil::DoesRotLineHitRect(halfWidth, halfLength, ToLocal(start), ToLocal(end), 0.0f,
                                               !unlimitedLineLen, 1.0f, ratio);
    }

    Vec3 center;
    Quat toLocal;
    float halfWidth;
    float halfLength;
    Sector sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
