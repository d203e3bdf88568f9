#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/math/math.h"

namespace Ostrevan::Ingame::GeoMath {

// An inclusive box in the ground plane, in fixed point relative to the field's origin. Every shape keeps
// one, so that most overlap tests end after four integer comparisons. A new box is empty.
struct Sector {
    static constexpr int FRACTIONAL_BITS = 10;
    static constexpr int ONE = 1 << FRACTIONAL_BITS;

    // The float bounds of a set of points.
    struct VectorMinMax {
        explicit VectorMinMax(const Vec3& vec) : xMin(vec.x), xMax(vec.x), zMin(vec.z), zMax(vec.z) {}
        void Expand(const Vec3& vec) {
            xMin = std::min(xMin, vec.x);
            xMax = std::max(xMax, vec.x);
            zMin = std::min(zMin, vec.z);
            zMax = std::max(zMax, vec.z);
        }

        float xMin, xMax, zMin, zMax;
    };

    // Boxes computed before a change of origin keep their old values until their owner refreshes them.
    static void SetFieldInfo(float fieldStartX, float fieldStartZ);
    // Grows with every change of origin, for owners that keep boxes across steps.
    static uint64_t GetFieldInfoCount() { return FieldInfoCount; }
    static int GetSectorXId(float x) { return ToId((x - FieldStartX) * ONE); }
    static int GetSectorZId(float z) { return ToId((z - FieldStartZ) * ONE); }

    // Boxes that only touch overlap.
    bool DoesOverlap(const Sector& with) const {
        return _minX <= with._maxX && _maxX >= with._minX && _minZ <= with._maxZ && _maxZ >= with._minZ;
    }

    void ResetSector() { *this = Sector(); }
    void Copy(const Sector& sector) { *this = sector; }
    void Expand(const Sector& sector) {
        _minX = std::min(_minX, sector._minX);
        _maxX = std::max(_maxX, sector._maxX);
        _minZ = std::min(_minZ, sector._minZ);
        _maxZ = std::max(_maxZ, sector._maxZ);
    }

    // Inline, as every collider and box update ends here.
    void UpdateSector(float posXMin, float posXMax, float posZMin, float posZMax) {
        _minX = GetSectorXId(posXMin);
        _maxX = GetSectorXId(posXMax);
        _minZ = GetSectorZId(posZMin);
        _maxZ = GetSectorZId(posZMax);
    }
    void UpdateSector(const Vec3& pos) { UpdateSector(pos.x, pos.x, pos.z, pos.z); }
    void UpdateSector(const Vec3& a, const Vec3& b) {
        VectorMinMax bounds(a);
        bounds.Expand(b);
        UpdateSector(bounds.xMin, bounds.xMax, bounds.zMin, bounds.zMax);
    }
    void UpdateSector(const Vec3& a, const Vec3& b, const Vec3& c);
    void UpdateSector(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    void UpdateCircleSector(const Vec3& center, float radius) {
        UpdateSector(center.x - radius, center.x + radius, center.z - radius, center.z + radius);
    }
    void UpdateMovingCircleSector(const Vec3& startCenter, const Vec3& endCenter, float radius) {
        VectorMinMax path(startCenter);
        path.Expand(endCenter);
        UpdateSector(path.xMin - radius, path.xMax + radius, path.zMin - radius, path.zMax + radius);
    }
    void UpdateRectSector(const Vec3& center, const Vec3& forwardXZNorm, float halfWidth, float halfLength);
    void UpdateMovingRectSector(const Vec3& startCenter, const Vec3& endCenter, const Vec3& forwardXZNorm,
                                float halfWidth, float halfLength);

    // As `ToInt`, but a value that fits takes a single truncation without the separate tests for NaN (which fails
    // both comparisons here) and for each limit.
    static int ToId(float value) {
        if (value > -2147483648.0f && value < 2147483648.0f) return static_cast<int>(value);
        return ToInt(value);
    }

    static inline float FieldStartX = 0.0f;
    static inline float FieldStartZ = 0.0f;
    static inline uint64_t FieldInfoCount = 0;

    int32_t _minX = std::numeric_limits<int32_t>::max();
    int32_t _maxX = std::numeric_limits<int32_t>::min();
    int32_t _minZ = std::numeric_limits<int32_t>::max();
    int32_t _maxZ = std::numeric_limits<int32_t>::min();
};

}  // namespace Ostrevan::Ingame::GeoMath
