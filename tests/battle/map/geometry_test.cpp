/*
 * Checks the answers that areas give about circle and rectangle colliders. OverlapTest pairs each
 * shape with a Patch, a second and simpler description of the same area, and Compare lays a grid
 * of samples through it. The smallest gap between a sample and the collider tells what the answer
 * should be; Judge compares the two and skips what sampling cannot settle. The tests at the end
 * use fixed numbers for the first contact along a line, for height and moving bodies, and for
 * colliders that turn and grow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/model/geometry/arc.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/geometry/hit_rect.h"
#include "battle/model/geometry/quadrangle.h"
#include "battle/model/geometry/rectangle.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::GeoMath {
namespace {

// Maps the unit square onto an area.
using Patch = std::function<Vec3(float u, float v)>;

// The order of the factors decides the side: for a dir of +x the result is -z, the same right hand
// that the colliders use for their offsets.
Vec3 RightOf(const Vec3& dir) {
    return Cross(kUp, dir);
}

// Sets random areas against random colliders, and compares each answer with dense sampling of the area.
class OverlapTest : public testing::Test {
protected:
    static constexpr int kRounds = 400;
    static constexpr int kSamples = 60;
    // The nearest sample can be half a grid step away from the nearest point. The widest step is
    // at the rim of a full arc of radius 2.5: 2 * pi * 2.5 / 60 = 0.26, so the error stays near
    // 0.13.
    static constexpr float kTooCloseToCall = 0.15f;

    Vec3 Point() { return {random.Range(-2.5f, 2.5f), 0, random.Range(-2.5f, 2.5f)}; }
    Vec3 Direction() { return DirectionOfYaw(random.Range(-180.0f, 180.0f)); }

    // What touches `inner` must overlap; what overlaps must touch `inner` grown by `slack`.
    void Compare(const IWideDealArea& area, const Patch& inner, float slack = 0) {
        const Vec3 center = Point();
        const Vec3 forward = Direction();
        const float halfWidth = random.Range(0.4f, 1.2f);
        const float halfLength = random.Range(0.4f, 1.2f);
        // Both colliders share one place and facing, and halfWidth doubles as the radius of the
        // circle.
        HitCircle circle(kZero3, halfWidth, 1);
        HitRect rect(kZero3, kForward, halfWidth, halfLength, 1);
        circle.SetRoot(center, forward);
        rect.SetRoot(center, forward);

        float toCircle = kFloatMax;
        float toRect = kFloatMax;
        for (int u = 0; u <= kSamples; ++u) {
            for (int v = 0; v <= kSamples; ++v) {
                const Vec3 offset = inner(1.0f * u / kSamples, 1.0f * v / kSamples) - center;
                const float side = std::abs(Dot(offset, RightOf(forward))) - halfWidth;
                const float end = std::abs(Dot(offset, forward)) - halfLength;
                toCircle = std::min(toCircle, Length(offset) - halfWidth);
                // Beyond a corner the distance is the diagonal, otherwise the larger of the two
                // values. Gaps of 0.3 and 0.4 give 0.5, while 0.3 and -0.2 give 0.3. If both are
                // negative, the result is how deep the sample lies inside.
                toRect = std::min(toRect, side > 0 && end > 0 ? std::hypot(side, end) : std::max(side, end));
            }
        }
        Judge(area.DoesOverlap(&circle, false), toCircle, slack);
        Judge(area.DoesOverlap(&rect, false), toRect, slack);
    }

    void Judge(bool answer, float gap, float slack) {
        // A sample 0.01 or more inside the collider proves an overlap, but a gap above zero proves
        // nothing until it exceeds the sampling error. With a slack of 0.4, a gap of 0.5 is
        // skipped and one of 0.6 must be a miss.
        if (gap > -0.01f && gap < kTooCloseToCall + slack) return;
        EXPECT_EQ(answer, gap < 0) << "case " << hits + misses << ", gap " << gap;
        ++(gap < 0 ? hits : misses);
    }

    void TearDown() override {
        // Each round judges two colliders, so 400 rounds give at most 800 answers. More than 100
        // hits and more than 100 misses are required, so that a test cannot pass on skipped cases
        // or on one kind of answer alone.
        EXPECT_GT(hits, kRounds / 4);
        EXPECT_GT(misses, kRounds / 4);
    }

    // The seed is fixed and each test gets a new fixture, so a test draws the same cases whether
    // it runs alone or with others.
    RandomStream random{11};
    int hits = 0;
    int misses = 0;
};

TEST_F(OverlapTest, Circles) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 center = Point();
        const float radius = random.Range(0.2f, 2.0f);
        Compare(Circle(center, radius),
                [&](float u, float v) { return center + DirectionOfYaw(360 * u) * radius * v; });
    }
}

TEST_F(OverlapTest, ArcsOfEveryWidth) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 pivot = Point();
        const float yaw = random.Range(-180.0f, 180.0f);
        // Every tenth round takes an exact quarter, half, three-quarter or full turn: 90, 180, 270
        // and 360 degrees in rounds 0, 10, 20 and 30. Random widths would hardly ever land on
        // these.
        const float degree = round % 10 == 0 ? 90.0f * (1 + round / 10 % 4) : random.Range(10.0f, 360.0f);
        const float radius = random.Range(0.5f, 2.5f);
        Compare(Arc(pivot, DirectionOfYaw(yaw), degree, radius),
                [&](float u, float v) { return pivot + DirectionOfYaw(yaw + degree * (u - 0.5f)) * radius * v; });
    }
}

TEST_F(OverlapTest, Triangles) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 pivot = Point(), a = Point(), b = Point();
        Compare(Triangle(pivot, a, b), [&](float u, float v) { return Lerp(pivot, Lerp(a, b, u), v); });
    }
}

TEST_F(OverlapTest, Quadrangles) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 a = Point(), b = Point(), d = Point();
        // Across the diagonal from `a`, so that the outline does not fold over itself.
        const Vec3 c = Lerp(b, d, random.Value()) + (b - a) * random.Range(0.1f, 0.8f);
        // Two triangles share the diagonal from b to d: v = 0 is the corner a, v = 0.5 lies on the
        // diagonal and v = 1 is the corner c.
        Compare(Quadrangle(a, b, c, d),
                [&](float u, float v) { return Lerp(Lerp(b, d, u), v < 0.5f ? a : c, std::abs(2 * v - 1)); });
    }
}

TEST_F(OverlapTest, Rectangles) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 pivot = Point(), dir = Direction();
        const float width = random.Range(0.3f, 3.0f), length = random.Range(0.3f, 4.0f);
        // From the bottom, the pivot is the middle of the near edge and a length of 4 reaches from
        // 0 to 4 along dir. Otherwise the pivot is the center and the reach is -2 to 2.
        const bool fromBottom = round % 2 == 0;
        Compare(Rectangle(pivot, dir, width, length, fromBottom), [&](float u, float v) {
            return pivot + RightOf(dir) * width * (u - 0.5f) + dir * length * (fromBottom ? v : v - 0.5f);
        });
    }
}

// The ends of a line count as somewhere between flat and round.
TEST_F(OverlapTest, Lines) {
    for (int round = 0; round < kRounds; ++round) {
        const Vec3 start = Point(), delta = Point() - start;
        // Every second round is a bare segment. The samples end flat, and the radius passed as
        // slack leaves room for an area that ends round.
        const float radius = round % 2 == 0 ? 0 : random.Range(0.0f, 0.4f);
        Compare(
            Line(start, delta, radius),
            [&](float u, float v) { return start + delta * u + RightOf(Normalized(delta)) * radius * (2 * v - 1); },
            radius);
    }
}

TEST(LineTest, FirstHitIsTheNearestContactWithinTheRatio) {
    HitCircle far(kZero3, 1, 2);
    HitRect near(kZero3, kForward, 1, 1, 2);
    far.SetRoot({8, 0, 0}, kForward);
    near.SetRoot({5, 0, 0}, kForward);
    IHitCollider* both[] = {&far, &near};
    const Line line(kZero3, {10, 0, 0}, 0);

    // The ratio is the limit on the way in and the contact on the way out. The circle begins at x
    // = 8 - 1 = 7, which is beyond the limit of 5 but within the full 10.
    float ratio = 0.5f;
    EXPECT_FALSE(line.DoesHitFirst(&far, false, ratio));
    ratio = 1;
    EXPECT_TRUE(line.DoesHitFirst(&far, false, ratio));
    EXPECT_NEAR(ratio, 0.7f, 1e-4f);
    // The box begins at x = 4 and stands second in the array, so the nearest contact must win
    // whatever the order.
    EXPECT_TRUE(line.DoesHitFirst(both, false, ratio));
    EXPECT_NEAR(ratio, 0.4f, 1e-4f);
}

TEST(LineTest, SweptTestsMindHeightAndTheBodysOwnMove) {
    HitCircle body(kZero3, 0.5f, 1);
    body.SetRoot({5, 0, 0}, kForward);
    body.SetZeroDelta();
    EXPECT_TRUE(Line({0, 0.5f, 0}, {10, 0, 0}, 0.1f).DoesHitOnDelta(&body, false));
    EXPECT_FALSE(Line({0, 1.2f, 0}, {10, 0, 0}, 0.1f).DoesHitOnDelta(&body, false));
    // At the far side of the body, x = 5.5, this line is still 1.8 high. It comes down to the
    // body's height of 1 only at x = 7.5.
    EXPECT_FALSE(Line({0, 4, 0}, {10, -4, 0}, 0.1f).DoesHitOnDelta(&body, false)) << "comes down behind it";

    // The body now moves from z = 0 to z = 4 while the line runs its length. When the line is at x
    // = 5, halfway, the body is at z = 2, so only the line along z = 2 meets it.
    body.SetRootDelta({5, 0, 4}, kForward);
    EXPECT_FALSE(Line({0, 0.5f, 0}, {10, 0, 0}, 0.1f).DoesHitOnDelta(&body, false)) << "gone when the line gets there";
    EXPECT_TRUE(Line({0, 0.5f, 2}, {10, 0, 0}, 0.1f).DoesHitOnDelta(&body, false));
}

TEST(ColliderTest, FollowsItsOwnersFacingAndScale) {
    HitCircle circle({1, 0, 2}, 1, 1);
    circle.SetRoot({10, 0, 0}, kRight);
    // Facing +x, 2 forward adds to x and 1 to the right takes from z.
    EXPECT_EQ(circle.GetCenter(), Vec3(12, 0, -1));
    circle.SetExtraHeight(1);
    // The scale applies to the height together with its extra, (1 + 1) * 2 = 4, and to the radius,
    // which becomes 2. The center stays at x = 12, so a circle of radius 1 just touches at 15.
    circle.SetScale(2);
    EXPECT_EQ(circle.GetHeight(), 4);

    HitCircle other(kZero3, 1, 1);
    other.SetCenter({15, 0, -1});
    EXPECT_FALSE(circle.DoesOverlapCircle(&other)) << "touching is not overlapping";
    other.SetCenter({14.99f, 0, -1});
    EXPECT_TRUE(circle.DoesOverlapCircle(&other));
}

}  // namespace
}  // namespace Ostrevan::Ingame::GeoMath
