#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Ostrevan::Baking {

// The bare surface of one primitive, centred on its own origin. Its triangles are clockwise seen from outside.
struct Shape {
    std::vector<Vec3> points;
    std::vector<std::array<int, 3>> triangles;
    float crease = 62;  // faces that meet at a sharper angle than this keep a hard edge
};

// In all of these a `sides` of 0 chooses a count that suits the size, which is what keeps a figure cheap.

// A profile of (radius, height) pairs turned about the y axis.
Shape MakeLathe(std::span<const Vec2> profile, int sides);
Shape MakeBall(const Vec3& size, int sides);
// The upper half of a ball, standing on the origin.
Shape MakeDome(const Vec3& size, int sides);
Shape MakeTube(float bottom, float height, float top, float round, int sides);
Shape MakeHoop(float diameter, float thickness, int sides);
Shape MakeBox(const Vec3& size, float round);
// A round-ended hose along a path. The diameters are spread evenly over it; one of 0 makes a point.
Shape MakeLimb(std::span<const Vec3> path, std::span<const float> diameters, int sides);
// An outline in the x-y plane, thin at its rim and thickest at its middle, from which all of the rim must be in sight.
Shape MakePlate(std::span<const Vec2> outline, float thickness);
// A one-sided oval that faces +z.
Shape MakeDisc(const Vec2& size, int sides);
// A one-sided rectangle that faces up.
Shape MakeQuad(const Vec2& size);

// Scales x and z evenly from 1 at the bottom to `topScale` at the top.
void Taper(Shape& shape, float topScale);
// Moves each point by up to `amount` along every axis, the same way for the same seed.
void Roughen(Shape& shape, float amount, std::uint32_t seed);

}  // namespace Ostrevan::Baking
