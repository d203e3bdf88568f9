#pragma once

#include <algorithm>
#include <span>

#include "battle/model/geometry/sector.h"

namespace Ostrevan::Ingame::GeoMath {

// A body that areas are tested against: a circle or a turned rectangle with a height, placed relative to its
// owner's root. Its delta is the movement planned for this step. `zeroRadius` treats a circle as its centre.
class IHitCollider {
public:
    virtual ~IHitCollider() = default;

    virtual bool IsRectangle() const = 0;
    virtual Vec3 GetCenter() const = 0;
    virtual float GetRadius() const = 0;
    virtual Vec3 GetForwardXZNorm() const = 0;
    // World to local.
    virtual Quat GetRotToForward() const = 0;
    // Local to world.
    virtual Quat GetRevRotToForward() const = 0;
    virtual float GetHalfWidth() const = 0;
    virtual float GetHalfLength() const = 0;
    virtual Sector GetPosSector() const = 0;
    virtual Sector GetEntireSector() const = 0;
    virtual Sector GetSector(bool zeroRadius) const = 0;
    virtual float GetHeight() const = 0;
    virtual Vec3 GetDelta() const = 0;
    virtual Sector GetPosDeltaSector() const = 0;
    virtual Sector GetEntireDeltaSector() const = 0;
    virtual Sector GetDeltaSector(bool zeroRadius) const = 0;

    virtual void SetCenter(const Vec3& center) = 0;
    virtual void SetRadius(float radius) = 0;
    virtual void SetForwardXZNorm(const Vec3& forward) = 0;
    virtual void SetSize(float halfWidth, float halfLength) = 0;
    virtual void SetHeight(float height) = 0;
    virtual void SetDelta(const Vec3& delta) = 0;
    virtual void SetZeroDelta() = 0;

    // The gap between `pos` and the outline; 0 inside.
    virtual float GetDistXZFrom(const Vec3& pos, bool zeroRadius) const = 0;
    // Colliders that exactly touch do not overlap.
    virtual bool DoesOverlapCircle(const IHitCollider* circle) const = 0;

    virtual void SetRoot(const Vec3& rootPos, const Vec3& rootForwardXZNorm) = 0;
    virtual void SetRootDelta(const Vec3& nextRootPos, const Vec3& nextRootForwardXZNorm) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetExtraHeight(float extraHeight) = 0;
};

// The colliders of one body.
using HitColliders = std::span<IHitCollider* const>;

// Whether `test` holds for some collider, trying the last one first.
template <class Test>
bool AnyCollider(HitColliders cols, Test test) {
    return std::any_of(cols.rbegin(), cols.rend(), test);
}

}  // namespace Ostrevan::Ingame::GeoMath
