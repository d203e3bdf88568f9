/*
 * Pins down the conventions and limits that callers of the math code can rely on: axes and angles,
 * conversions, smoothing, curves, rays and seeded random numbers. Results that must be exact are
 * compared for equality, and those that gather rounding error by a small distance.
 */
#include <gtest/gtest.h>

#include "engine/math/curve.h"
#include "engine/math/fixed.h"
#include "engine/math/random.h"
#include "engine/math/shapes.h"

namespace Ostrevan {
namespace {

TEST(Math, FollowsTheWorldsConventions) {
    // A positive yaw turns forward to the right, and a positive pitch tips it down.
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // A zero vector has no direction: it stays zero, and looking along it gives the default
    // rotation.
    EXPECT_EQ(Normalized(kZero3), kZero3);
    EXPECT_EQ(LookRotation(kZero3), Quat());
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Angles come back as 300 rather than -60. At a pitch of 90 yaw and roll turn about the same
    // axis, and the whole turn is expected in yaw.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 0), Vec3(90, 70, 0)}) {
        EXPECT_LT(Distance(ToEuler(Euler(angles)), angles), 0.05f);
        const Vec3 forward = Euler(angles) * kForward;
        EXPECT_LT(Distance(LookRotation(forward) * kForward, forward), 1e-4f);
    }
    // Opposite directions leave the plane of the turn undefined, yet the end must still be
    // reached.
    EXPECT_LT(Distance(Slerp(kForward, -kForward, 1), -kForward), 1e-4f);
}

TEST(Math, ConversionsAndFixedPointStopAtTheirLimits) {
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(INFINITY), kIntMax);
    EXPECT_EQ(ToInt(-3e9f), kIntMin);
    EXPECT_EQ(ToInt(-2.9f), -2);
    EXPECT_EQ(Fixed(1e6f) + Fixed(0.1f) - Fixed(0.1f), Fixed(1e6f));
    // The sum stops at the limit instead of wrapping to a negative number.
    EXPECT_EQ((Fixed(2e9f) + Fixed(2e9f)).Raw(), INT64_MAX);
    EXPECT_EQ(Fixed(-3) * Fixed(0.5f) / Fixed(2), Fixed(-0.75f));
}

TEST(Math, SmoothingArrivesWithoutOvershoot) {
    for (const float smoothTime : {0.0f, 0.3f}) {
        float value = 0;
        // At 50 a second, two frames of 0.016 s would cover 1.6 and pass the target of 1 if
        // nothing held the value back. The velocity is carried from call to call.
        float velocity = 50;
        for (int frame = 0; frame < 200; ++frame) {
            value = SmoothDamp(value, 1, velocity, smoothTime, 0.016f);
            ASSERT_LE(value, 1);
        }
        EXPECT_NEAR(value, 1, 1e-3f);
    }
}

TEST(Math, CurvesAndRays) {
    // 1.5 is a quarter of the way from 1 to 3, and a quarter of 8 is 2.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2);
    EXPECT_EQ(Curve::EaseInOut().Evaluate(7), 1);
    EXPECT_EQ(Curve::EaseInOut().Evaluate(NAN), 0);
    const Ray ray{{0, 5, 0}, -kUp};
    EXPECT_EQ(ray.HitPlane(kZero3, kUp), 5);
    // The ray runs within this plane, so there is no single point to hit.
    EXPECT_EQ(ray.HitPlane(kZero3, kRight), std::nullopt);
    // From a height of 5 down to the box's top at 1.
    EXPECT_EQ(ray.HitBox({-kOne3, kOne3}), 4);
    EXPECT_EQ(ray.HitBox({kOne3, kOne3 * 2.0f}), std::nullopt);
}

TEST(Random, RepeatsItsSeedAndKeepsItsRanges) {
    RandomStream a(7);
    RandomStream b(7);
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const float value = a.Range(2.0f, 3.0f);
        ASSERT_TRUE(value == b.Range(2.0f, 3.0f) && value >= 2 && value <= 3);
        seen.insert(a.Range(-1, 2));
        // One plain draw stands in for a's integer range. The streams stay in step only if that
        // range uses up exactly one draw.
        b.Next();
    }
    // An integer range leaves out its upper end, unlike a float range; with both ends equal it
    // returns that value.
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(a.Range(4, 4), 4);
    // Seeds whose first draw is the largest and the smallest: a float range holds both its ends.
    EXPECT_EQ(RandomStream(3747935).Range(-1.0f, 1.0f), 1);
    EXPECT_EQ(RandomStream(5618432).Range(-1.0f, 1.0f), -1);
}

}  // namespace
}  // namespace Ostrevan
