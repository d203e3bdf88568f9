#pragma once

#include "engine/math/math.h"

// Vector helpers for the ground plane, in which x and z span the field and y is height.
namespace Ostrevan::Ingame::GeoMath {

// The distance, or line ratio, reported when nothing was hit.
inline constexpr float kNoDistance = kFloatMax;

inline bool IsZero(const Vec3& v) {
    return SqrLength(v) < 1e-10f;
}

inline bool IsZeroXZ(const Vec3& v) {
    return IsZero(FlatXZ(v));
}

// The unit direction of `v` in the ground plane, or `fallback` when it has none.
inline Vec3 DirXZ(const Vec3& v, const Vec3& fallback = kZero3) {
    return IsZeroXZ(v) ? fallback : FlatXZ(v) / LengthXZ(v);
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

// The turn about the vertical axis that takes +z onto `dir`; no turn for no direction.
inline Quat YawOnto(const Vec3& dir) {
    const float half = IsZeroXZ(dir) ? 0.0f : 0.5f * std::atan2(dir.x, dir.z);
    return Quat(std::cos(half), 0.0f, std::sin(half), 0.0f);
}

}  // namespace Ostrevan::Ingame::GeoMath
