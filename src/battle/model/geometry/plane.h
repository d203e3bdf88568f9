#pragma once

#include <cmath>
#include <limits>

#include "engine/math/math.h"

// Vector helpers for the ground plane, in which x and z span the field and y is height.
namespace Ostrevan::Ingame::GeoMath {

// The distance, or line ratio, reported when nothing was hit.
inline constexpr float kNoDistance = std::numeric_limits<float>::max();

inline Vec3 OnGround(const Vec3& v) {
    return {v.x, 0.0f, v.z};
}

inline float DotOnGround(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.z * b.z;
}

inline float SqrLenOnGround(const Vec3& v) {
    return DotOnGround(v, v);
}

inline bool IsZeroVector(const Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

// The unit direction of `v` in the ground plane; the zero vector stands for no direction.
inline Vec3 DirOnGround(const Vec3& v) {
    const Vec3 flat = OnGround(v);
    return IsZeroVector(flat) ? Vec3(0.0f) : flat / std::sqrt(SqrLenOnGround(flat));
}

// The same, with `fallback` in place of no direction.
inline Vec3 DirOnGround(const Vec3& v, const Vec3& fallback) {
    return IsZeroVector(OnGround(v)) ? fallback : DirOnGround(v);
}

inline Vec3 LeftOf(const Vec3& dir) {
    return {-dir.z, 0.0f, dir.x};
}

// Turns an offset given in a body's frame (x to its right, z ahead) into world axes.
inline Vec3 FromBodyFrame(const Vec3& offset, const Vec3& forwardXZNorm) {
    const Vec3& f = forwardXZNorm;
    return {f.z * offset.x + f.x * offset.z, offset.y, f.z * offset.z - f.x * offset.x};
}

inline Vec3 ToBodyFrame(const Vec3& offset, const Vec3& forwardXZNorm) {
    const Vec3& f = forwardXZNorm;
    return {f.z * offset.x - f.x * offset.z, offset.y, f.x * offset.x + f.z * offset.z};
}

inline Quat NoYaw() {
    return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The turn about the vertical axis that takes +z onto `dir`; no turn for no direction.
inline Quat YawOnto(const Vec3& dir) {
    if (IsZeroVector(OnGround(dir))) return NoYaw();
    const float half = 0.5f * std::atan2(dir.x, dir.z);
    return Quat(std::cos(half), 0.0f, std::sin(half), 0.0f);
}

// The turn about the vertical axis that takes `dir` onto +z.
inline Quat YawFrom(const Vec3& dir) {
    return glm::conjugate(YawOnto(dir));
}

}  // namespace Ostrevan::Ingame::GeoMath
