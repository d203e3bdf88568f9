/*
 * Wraps and eases scalars and angles, damps motion, and converts between directions, Euler angles,
 * quaternions and matrices. The functions keep no state of their own; SmoothDamp carries its
 * motion in the caller's velocity. Angle stepping goes through DeltaAngle and so through Repeat,
 * while the direction code relies on Normalized answering zero for a vector too short, and tests
 * for that before it builds a rotation.
 */
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
namespace {

// Keeps 2 / smoothTime finite when a caller passes zero or less.
constexpr float kMinSmoothTime = 1e-4f;

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Within about eight degrees of vertical the cross product with kUp shrinks toward zero, so
    // kForward steps in.
    return Normalized(Cross(std::abs(direction.y) < 0.99f ? kUp : kForward, direction));
}

}  // namespace

float Repeat(float value, float length) {
    if (length == 0) return 0;
    // The floor makes negative values wrap upward: -30 with length 360 gives -30 + 360 = 330. The
    // clamp holds rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // A triangle wave: value 3 with length 2 repeats to 3 in a period of 4, and 2 - |3 - 2| gives
    // 1 on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + Sign(to - from) * maxDelta;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxDelta) {
    const float delta = DeltaAngle(from, to);
    // Arrival returns `to` as written, while a step counts on from `from`: 350 toward 10 gives 355
    // with maxDelta 5, but 10 with maxDelta 30.
    return std::abs(delta) < maxDelta ? to : MoveTowards(from, from + delta, maxDelta);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, kMinSmoothTime);
    // Chasing a nearer goal is what limits the speed: the spring never sees an offset longer than
    // maxSpeed * smoothTime.
    const Vec3 goal = MoveTowards(from, to, maxSpeed * smoothTime);

    // The exact solution of a critically damped spring over `deltaTime`.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - goal;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 next = goal + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    // A positive product means the step went past `to`, so it lands there and stops. When `from`
    // equals `to` the product is zero, and remaining velocity still moves the result.
    if (Dot(to - from, next - to) <= 0) return next;
    velocity = kZero3;
    return to;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocity3(velocity, 0, 0);
    const float next = SmoothDamp({from, 0, 0}, {to, 0, 0}, velocity3, smoothTime, deltaTime, maxSpeed).x;
    velocity = velocity3.x;
    return next;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative maxDistance, which would otherwise divide by zero.
    if (distance == 0 || distance <= maxDistance) return to;
    return from + (to - from) / distance * maxDistance;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    // What a finite direction that does not turn comes to below, without normalizing it twice.
    if (from == to && IsFinite(from)) return Lerp(from, to, t);
    t = Clamp01(t);
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // Directions less than about a quarter of a degree apart have too short a cross product for a
    // dependable axis, and a straight blend is as good.
    if (start == kZero3 || end == kZero3 || Dot(start, end) > 0.99999f) return Lerp(from, to, t);

    Vec3 axis = Normalized(Cross(start, end));
    // Opposite directions have no cross product, so the half turn goes round an arbitrary
    // perpendicular.
    if (axis == kZero3) axis = Cross(start, AnyPerpendicular(start));
    // Halfway from (0, 0, 2) to (4, 0, 0) this turns +z by 45 degrees and scales it to length 3.
    return AngleAxis(AngleBetween(start, end) * t, axis) * start * Lerp(Length(from), Length(to), t);
}

Quat AngleAxis(float angle, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero3 ? Quat() : glm::angleAxis(angle * kDegToRad, unit);
}

Quat Euler(const Vec3& angles) {
    const Quat yaw = glm::angleAxis(angles.y * kDegToRad, kUp);
    if (angles.x == 0 && angles.z == 0) return yaw;
    return yaw * glm::angleAxis(angles.x * kDegToRad, kRight) * glm::angleAxis(angles.z * kDegToRad, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // The cosine of the pitch. Near zero, the yaw and roll terms below are mostly rounding noise.
    const float level = LengthXZ(forward);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-3f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    const auto wrap = [](float angle) {
        const float degrees = Repeat(angle * kRadToDeg, 360);
        // A tiny negative angle wraps to about 360; answering 0 keeps the range half open.
        return degrees > 359.9999f ? 0 : degrees;
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero3 || !IsFinite(z)) return {};
    Vec3 x = Normalized(Cross(up, z));
    // `up` is zero or parallel to z. Near the vertical, x is world right with its part along z
    // removed, so the heading stays steady.
    if (x == kZero3) x = std::abs(z.y) > 0.99f ? Normalized(kRight - z * z.x) : AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotation's columns equals rotation times scale without a full matrix product.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Ostrevan::inline Engine
