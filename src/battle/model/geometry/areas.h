#pragma once

#include "battle/model/geometry/hit_collider.h"
#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::GeoMath {

// An area that a hit covers. A missing collider overlaps nothing.
class IWideDealArea {
public:
    virtual Sector GetSector() const = 0;
    virtual bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const = 0;

    bool DoesOverlap(HitColliders cols, bool zeroRadius) const {
        return AnyCollider(cols, [&](const IHitCollider* col) { return DoesOverlap(col, zeroRadius); });
    }

protected:
    ~IWideDealArea() = default;
};

// An area in which targets are sought, which also tells how far each one is.
class ITargetingArea {
public:
    virtual bool DoesOverlap(const IHitCollider* col, bool zeroRadius, float& distXZIfYes) const = 0;

    // The distance is that of the nearest overlapping collider.
    bool DoesOverlap(HitColliders cols, bool zeroRadius, float& distXZIfYes) const {
        distXZIfYes = kNoDistance;
        bool overlap = false;
        for (const IHitCollider* col : cols) {
            float dist;
            if (!DoesOverlap(col, zeroRadius, dist)) continue;
            overlap = true;
            distXZIfYes = std::min(distXZIfYes, dist);
        }
        return overlap;
    }

protected:
    ~ITargetingArea() = default;
};

}  // namespace Ostrevan::Ingame::GeoMath
