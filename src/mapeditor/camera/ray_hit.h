#pragma once

#include "engine/math/shapes.h"

namespace Ostrevan::Ingame::UseMap {

// Where a ray crosses a level plane. The answer for a level ray is not finite.
class RayHit {
public:
    static constexpr float GroundY = 0;

    static Vec3 GetHitOnPlaneY(const Vec3& origin, const Vec3& direction, float y) {
        return origin + direction * ((y - origin.y) / direction.y);
    }
    static Vec3 GetHitOnGround(const Vec3& origin, const Vec3& direction) {
        return GetHitOnPlaneY(origin, direction, GroundY);
    }
    static Vec3 GetHitOnGround(const Ray& ray) { return GetHitOnGround(ray.origin, ray.direction); }
    static bool IsLevel(const Vec3& direction) { return std::abs(direction.y) < 1e-4f; }
};

}  // namespace Ostrevan::Ingame::UseMap
