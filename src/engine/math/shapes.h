// The few shapes that picking and culling need. There is no physics engine: rays meet boxes and planes.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace Ostrevan::inline Engine {

// An upright rectangle given by its lowest and highest corner.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box given by its lowest and highest corner.
struct Bounds {
    Vec3 min, max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(const Vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

// A half-line; the hit tests answer the distance along it in lengths of `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
    std::optional<float> HitPlane(const Vec3& pointOnPlane, const Vec3& normal) const;
    std::optional<float> HitBox(const Bounds& box) const;
};

}  // namespace Ostrevan::inline Engine
