/*
 * Boxes a transformed box again and finds where a ray enters a box or crosses a plane, an empty
 * answer meaning a miss.
 */
#include "engine/math/shapes.h"

namespace Ostrevan::inline Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    // Absolute columns add up the farthest reach of any corner: a unit cube yawed by 45 degrees
    // grows from 0.5 to about 0.707 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

std::optional<float> Ray::HitPlane(const Vec3& pointOnPlane, const Vec3& normal) const {
    const float approach = Dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = Dot(pointOnPlane - origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return distance;
}

std::optional<float> Ray::HitBox(const Bounds& box) const {
    // Starting at 0 makes an origin inside the box answer 0, and a box behind the ray miss.
    float enter = 0;
    float leave = kFloatMax;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float a = (box.min[axis] - origin[axis]) / direction[axis];
        const float b = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    if (enter > leave) return std::nullopt;
    return enter;
}

}  // namespace Ostrevan::inline Engine
