/*
 * Builds the basic solids and flat pieces as points and triangles. Most makers describe a surface
 * as a series of rings, which Skin joins and SkinClosed also turns to face outward. Ball, dome,
 * tube and hoop all go through MakeLathe, while limb and plate lay out their own rings. Box, disc
 * and quad depend on the order of their points for the side they face. Taper and Roughen move the
 * points of a finished shape and leave its triangles as they are.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/scatter.h"

namespace Ostrevan::Baking {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kAlwaysSmooth = 180;

using Ring = std::vector<Vec3>;

int SidesFor(float diameter, int sides) {
    if (sides > 0) return std::max(sides, 3);
    if (diameter < 0.13f) return 5;
    if (diameter < 0.32f) return 6;
    if (diameter < 0.62f) return 8;
    return diameter < 0.85f ? 10 : 12;
}

void TurnOutward(Shape& shape) {
    float volume = 0;
    for (const auto& [a, b, c] : shape.triangles) {
        // Sums six times the signed volume, which is negative when the triangles face inward. All
        // are flipped or none, so they must already agree with each other, and the surface must be
        // closed for the sign to mean anything.
        volume += glm::dot(shape.points[a], glm::cross(shape.points[b], shape.points[c]));
    }
    if (volume >= 0) return;
    for (auto& triangle : shape.triangles) std::swap(triangle[1], triangle[2]);
}

// Joins each ring to the next. A ring of a single point is a pole; all others have the same number of points.
Shape Skin(const std::vector<Ring>& rings) {
    Shape shape;
    int lower = 0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const int upper = static_cast<int>(shape.points.size());
        shape.points.insert(shape.points.end(), rings[i].begin(), rings[i].end());
        // The first ring has nothing beneath it to join.
        if (i == 0) continue;
        const int below = upper - lower;
        const int above = static_cast<int>(rings[i].size());
        for (int side = 0; side < std::max(below, above); ++side) {
            // The remainders send every side of a pole to its one point. Then a equals b, or c
            // equals d, and that triangle of no area is left out: a pole and a ring of 8 give 8
            // triangles, two rings of 8 give 16.
            const int a = lower + side % below, b = lower + (side + 1) % below;
            const int c = upper + (side + 1) % above, d = upper + side % above;
            if (a != b) shape.triangles.push_back({a, b, c});
            if (c != d) shape.triangles.push_back({a, c, d});
        }
        lower = upper;
    }
    return shape;
}

Shape SkinClosed(const std::vector<Ring>& rings) {
    Shape shape = Skin(rings);
    // Lets callers list their rings from either end, and a plate's outline run either way round.
    TurnOutward(shape);
    return shape;
}

Ring MakeRing(const Vec3& center, const Vec3& across, const Vec3& along, float radius, int sides) {
    // A radius of zero or less becomes the single point that Skin takes for a pole.
    if (radius <= 0) return {center};
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // Half a step round, so that four sides make a square that is in line with the axes.
        const float angle = kTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + (across * std::sin(angle) + along * std::cos(angle)) * radius);
    }
    return ring;
}

Shape Scaled(Shape shape, const Vec3& scale) {
    for (Vec3& point : shape.points) point *= scale;
    return shape;
}

// A half circle of diameter 1 from the given angle (0 is the bottom) up to the top.
std::vector<Vec2> Meridian(float from, int steps) {
    std::vector<Vec2> profile;
    for (int step = 0; step < steps; ++step) {
        const float angle = from + (kTurn / 2 - from) * static_cast<float>(step) / static_cast<float>(steps);
        profile.emplace_back(0.5f * std::sin(angle), -0.5f * std::cos(angle));
    }
    // Written out, not computed, so that its radius is exactly 0 and MakeRing makes it a pole.
    profile.emplace_back(0, 0.5f);
    return profile;
}

float Largest(const Vec3& size) {
    return std::max({size.x, size.y, size.z});
}

}  // namespace

Shape MakeLathe(std::span<const Vec2> profile, int sides) {
    sides = SidesFor(2 * std::ranges::max(profile, {}, [](const Vec2& point) { return point.x; }).x, sides);
    std::vector<Ring> rings;
    // A profile that ends where it began encloses its own solid and gets no lids. Otherwise an end
    // away from the axis is closed by a centre point at its height, so a plain tube becomes pole,
    // ring, ring, pole.
    const bool isLoop = profile.front() == profile.back();
    if (!isLoop && profile.front().x > 0) rings.push_back({Vec3(0, profile.front().y, 0)});
    for (const Vec2& point : profile) rings.push_back(MakeRing({0, point.y, 0}, {1, 0, 0}, {0, 0, 1}, point.x, sides));
    if (!isLoop && profile.back().x > 0) rings.push_back({Vec3(0, profile.back().y, 0)});
    return SkinClosed(rings);
}

Shape MakeBall(const Vec3& size, int sides) {
    // Settled from the real size here, because MakeLathe sees only a ball of diameter 1 and would
    // pick 12 for it.
    sides = SidesFor(Largest(size), sides);
    Shape shape = Scaled(MakeLathe(Meridian(0, sides / 2 + 1), sides), size);
    shape.crease = kAlwaysSmooth;
    return shape;
}

Shape MakeDome(const Vec3& size, int sides) {
    sides = SidesFor(std::max(size.x, size.z), sides);
    // The profile starts at the widest point, y = 0, and rises to 0.5. Doubling y makes size.y the
    // full height above a base at 0.
    Shape shape = Scaled(MakeLathe(Meridian(kTurn / 4, sides / 4 + 1), sides), size * Vec3(1, 2, 1));
    shape.crease = 75;
    return shape;
}

Shape MakeTube(float bottom, float height, float top, float round, int sides) {
    const float low = -height / 2, high = height / 2;
    if (round <= 0) return MakeLathe(std::array{Vec2(bottom / 2, low), Vec2(top / 2, high)}, sides);
    // Cuts the edges at a slant. Diameters of 1, a height of 2 and a round of 0.1 give (0.4, -1),
    // (0.5, -0.9), (0.5, 0.9), (0.4, 1). Where the round exceeds the radius, the negative value
    // turns into a pole.
    return MakeLathe(std::array{Vec2(bottom / 2 - round, low), Vec2(bottom / 2, low + round),
                                Vec2(top / 2, high - round), Vec2(top / 2 - round, high)},
                     sides);
}

Shape MakeHoop(float diameter, float thickness, int sides) {
    const float radius = diameter / 2, half = thickness / 2;
    // The first and last point of a diamond-shaped section, which makes MakeLathe treat it as a
    // loop. The diameter runs to the middle of the thickness: 1 with a thickness of 0.2 spans
    // radii 0.4 to 0.6.
    const Vec2 inner(radius - half, 0);
    Shape shape =
        MakeLathe(std::array{inner, Vec2(radius, -half), Vec2(radius + half, 0), Vec2(radius, half), inner}, sides);
    shape.crease = kAlwaysSmooth;
    return shape;
}

Shape MakeBox(const Vec3& size, float round) {
    const Vec3 half = size * 0.5f;
    // At most 90% of the smallest half, so that no face vanishes: a box 0.2 high asked for a round
    // of 0.5 gets 0.09.
    const float cut = std::min({round, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    const auto square = [&](float y) {
        const float x = half.x - cut, z = half.z - cut;
        return Ring{{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    };
    // Corners 2i and 2i + 1 lie on either side of corner i of `square`; the lids below rely on
    // this.
    const auto octagon = [&](float y) {
        const float x = half.x - cut, z = half.z - cut;
        return Ring{{x, y, half.z},   {half.x, y, z},   {half.x, y, -z}, {x, y, -half.z},
                    {-x, y, -half.z}, {-half.x, y, -z}, {-half.x, y, z}, {-x, y, half.z}};
    };
    const bool isRound = cut > 0;
    // The corner order already makes these walls face outward, so there is no turning step.
    Shape shape =
        isRound ? Skin({octagon(cut - half.y), octagon(half.y - cut)}) : Skin({square(-half.y), square(half.y)});
    for (const bool isTop : {false, true}) {
        // The lids list their corners in the same order, so the bottom one is reversed to face
        // down.
        const auto add = [&](int a, int b, int c) { shape.triangles.push_back({a, isTop ? b : c, isTop ? c : b}); };
        // A plain box reuses the wall corners, 0 to 3 below and 4 to 7 above. A rounded one has
        // rims at 0 to 7 and 8 to 15 and adds four new points for each lid.
        int lid = isTop ? 4 : 0;
        if (isRound) {
            lid = static_cast<int>(shape.points.size());
            for (const Vec3& corner : square(isTop ? half.y : -half.y)) shape.points.push_back(corner);
            const int rim = isTop ? 8 : 0;
            for (int i = 0; i < 4; ++i) {
                // The first triangle covers the cut corner, the next two the slanted strip to the
                // next corner. At i = 3 the remainder leads back to the start of the rim.
                add(rim + 2 * i, rim + 2 * i + 1, lid + i);
                add(rim + 2 * i + 1, rim + (2 * i + 2) % 8, lid + (i + 1) % 4);
                add(rim + 2 * i + 1, lid + (i + 1) % 4, lid + i);
            }
        }
        add(lid, lid + 1, lid + 2);
        add(lid, lid + 2, lid + 3);
    }
    return shape;
}

Shape MakeLimb(std::span<const Vec3> path, std::span<const float> diameters, int sides) {
    sides = SidesFor(std::ranges::max(diameters), sides);
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    Vec3 across(0.93f, 0.01f, 0.37f);  // any direction that no sane limb runs along
    for (std::size_t i = 0; i <= last; ++i) {
        // Runs from the previous point to the next, so a ring at a bend splits the angle; an end
        // has only one neighbour to use.
        const Vec3 heading = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        // Carries the last ring's direction on, less its part along the new heading, so that the
        // rings do not twist against each other.
        across = glm::normalize(across - heading * glm::dot(across, heading));
        // Spreads the diameters evenly over the points by count, not by length. With 5 points and
        // diameters 0.4, 0.2, 0.1, point 1 has place 0.5 and index 0, hence a diameter of 0.3. The
        // path needs two points, or `last` is 0.
        const float place = static_cast<float>(i * (diameters.size() - 1)) / static_cast<float>(last);
        const std::size_t index = i * (diameters.size() - 1) / last;
        const float next = diameters[std::min(index + 1, diameters.size() - 1)];
        const float radius = std::lerp(diameters[index], next, place - static_cast<float>(index)) / 2;
        // A blunt tip beyond the end: a radius of 0.2 adds 0.14 to the limb. An end of zero width
        // is a point already.
        if (i == 0 && radius > 0) rings.push_back({path[i] - heading * radius * 0.7f});
        rings.push_back(MakeRing(path[i], across, glm::cross(across, heading), radius, sides));
        if (i == last && radius > 0) rings.push_back({path[i] + heading * radius * 0.7f});
    }
    Shape shape = SkinClosed(rings);
    shape.crease = kAlwaysSmooth;
    return shape;
}

Shape MakePlate(std::span<const Vec2> outline, float thickness) {
    Ring rim;
    Vec3 middle(0);
    for (const Vec2& point : outline) {
        rim.emplace_back(point.x, point.y, 0);
        middle += rim.back() / static_cast<float>(outline.size());
    }
    const Vec3 bulge(0, 0, thickness / 2);
    // Each side is a fan from the middle to the rim, so the plate is thickest there and sharp at
    // its edge. Every stretch of the rim must be in plain view of the middle, or the fan folds
    // over itself.
    Shape shape = SkinClosed({{middle - bulge}, rim, {middle + bulge}});
    shape.crease = 35;
    return shape;
}

Shape MakeDisc(const Vec2& size, int sides) {
    const Ring rim = MakeRing(Vec3(0), {1, 0, 0}, {0, -1, 0}, 0.5f, sides > 0 ? std::max(sides, 3) : 10);
    // A flat piece has no volume for TurnOutward to judge; the order of the rim makes it face +z.
    return Scaled(Skin({rim, {Vec3(0)}}), {size.x, size.y, 1});
}

Shape MakeQuad(const Vec2& size) {
    const float x = size.x / 2, z = size.y / 2;
    // Lies level and faces up; the second measure runs along z.
    return {{{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, {{0, 1, 2}, {0, 2, 3}}};
}

void Taper(Shape& shape, float topScale) {
    const auto [bottom, top] = std::ranges::minmax(shape.points, {}, [](const Vec3& point) { return point.y; });
    // A level shape, such as a quad, has no height to divide by and stays as it is.
    if (top.y <= bottom.y) return;
    for (Vec3& point : shape.points) {
        // With a topScale of 0.5, a point halfway up is scaled by 0.75 toward the y axis.
        const float scale = std::lerp(1.0f, topScale, (point.y - bottom.y) / (top.y - bottom.y));
        point *= Vec3(scale, 1, scale);
    }
}

void Roughen(Shape& shape, float amount, std::uint32_t seed) {
    Scatter scatter(seed);
    // Moves each stored point once, so triangles that share it stay joined.
    for (Vec3& point : shape.points) point += scatter.InCube() * amount;
}

}  // namespace Ostrevan::Baking
