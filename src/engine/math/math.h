// Vectors, rotations and scalar helpers. The world is left-handed with y up; angles are degrees, and a positive
// yaw turns +z toward +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Ostrevan::inline Engine {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kFloatMax = std::numeric_limits<float>::max();
inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

inline constexpr Vec3 kZero3{0, 0, 0};
inline constexpr Vec3 kOne3{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Straight (not premultiplied) red, green, blue and alpha from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromRgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// The one way from a float to an integer: toward zero, stopping at the type's limits, NaN giving 0.
template <class Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}
constexpr int ToInt(double value) {
    return Saturate<int>(value);
}
constexpr int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}
inline int FloorToInt(float value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return ToInt(std::nearbyint(value));
}

// Unlike std::clamp this bears min > max: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// `value` wrapped into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxDelta);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxDelta);
// Critically damped approach that never overshoots; `velocity` carries its state from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = kFloatMax);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kFloatMax);

inline float Dot(const Vec2& a, const Vec2& b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
inline float SqrLength(const Vec2& v) {
    return Dot(v, v);
}
inline float SqrLength(const Vec3& v) {
    return Dot(v, v);
}
inline float Length(const Vec2& v) {
    return std::sqrt(SqrLength(v));
}
inline float Length(const Vec3& v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(const Vec2& a, const Vec2& b) {
    return Length(a - b);
}
inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

// A vector too short to have a direction normalises to zero.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

// The same vector on the ground plane.
inline Vec3 FlatXZ(const Vec3& v) {
    return {v.x, 0, v.z};
}
inline float SqrLengthXZ(const Vec3& v) {
    return v.x * v.x + v.z * v.z;
}
inline float LengthXZ(const Vec3& v) {
    return std::sqrt(SqrLengthXZ(v));
}
inline float DotXZ(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.z * b.z;
}
inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDistance);
// The unsigned angle between two vectors; 0 when either is zero.
float AngleBetween(const Vec3& a, const Vec3& b);
// Turns from one direction to the other while blending their lengths.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
// The yaw that faces `direction`, in [-180, 180], and back.
inline float YawOf(const Vec3& direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}
inline Vec3 DirectionOfYaw(float yaw) {
    return {std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad)};
}

// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(const Vec3& angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float angle, const Vec3& axis);
// Turns +z onto `forward`; the identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Slerp(const Quat& from, const Quat& to, float t);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace Ostrevan::inline Engine
