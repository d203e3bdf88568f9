/*
 * Sorts area shapes into circles and rectangles and builds a rectangle's corners; a shape in
 * neither group, such as an arc, fails all three tests.
 */
#pragma once

#include <array>

#include "battle/model/geometry/plane.h"
#include "battle/setup/records/impact_data.h"

namespace Ostrevan::Ingame::Model {

inline bool IsCircle(Setting::ImpactAreaShape shape) {
    return shape == Setting::ImpactAreaShape::MyCircle || shape == Setting::ImpactAreaShape::TargetCircle;
}

// A rectangle that reaches forward from its pivot, instead of lying around it.
inline bool IsForwardRectangle(Setting::ImpactAreaShape shape) {
    return shape == Setting::ImpactAreaShape::RectangleToTarget ||
           shape == Setting::ImpactAreaShape::RectangleToForward;
}

inline bool IsRectangle(Setting::ImpactAreaShape shape) {
    return IsForwardRectangle(shape) || shape == Setting::ImpactAreaShape::MyRectangle;
}

// Corners run around the outline from the back left. With width 2 and length 6 the sides lie 1 to
// the left and right of the pivot; front and back lie 6 ahead and 0 if the pivot is the bottom,
// otherwise 3 ahead and 3 behind.
inline std::array<Vec3, 4> GetRectangleCorners(const Vec3& pivot, const Vec3& dirXZNorm, float width, float length,
                                               bool pivotIsBottom) {
    const Vec3 side = GeoMath::LeftOf(dirXZNorm) * (width * 0.5f);
    const Vec3 front = dirXZNorm * (pivotIsBottom ? length : length * 0.5f);
    const Vec3 back = pivotIsBottom ? kZero3 : -front;
    return {pivot + side + back, pivot + side + front, pivot - side + front, pivot - side + back};
}

}  // namespace Ostrevan::Ingame::Model
