/*
 * Finds the ratio at which a segment meets a circle or rectangle centred on the origin. The circle
 * test solves for it directly. The rectangle tests mirror the segment so that it starts at
 * non-negative x and z, which leaves only two sides to enter by, and then hold the entry against
 * the caller's limits.
 */
#include "battle/model/geometry/geo_math_util.h"

#include <optional>

#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::GeoMath::GeoMathUtil {
namespace {

// The ratio at which a segment from the first quadrant enters the rectangle |x| <= w, |z| <= l.
std::optional<float> FindEntry(float w, float l, const Vec3& start, const Vec3& delta) {
    const bool besideSide = start.x >= w;
    const bool beyondEnd = start.z >= l;
    if (!besideSide && !beyondEnd) return 0.0f;
    // From outside a side, a segment that does not move towards it can never get in; this also
    // keeps the divisor below away from zero.
    if (besideSide && delta.x > -FloatToler) return std::nullopt;
    if (beyondEnd && delta.z > -FloatToler) return std::nullopt;

    // Only a segment that comes from beyond the corner may enter exactly through it.
    const auto within = [fromCorner = besideSide && beyondEnd](float value, float half) {
        return -half < value && (fromCorner ? value <= half : value < half);
    };
    if (besideSide) {
        // For w = 1, a start at x = 3 and a delta of -4 give t = 0.5. The result may exceed 1, as
        // the caller applies its own maximum.
        const float t = (w - start.x) / delta.x;
        if (within(start.z + delta.z * t, l)) return t;
    }
    if (beyondEnd) {
        const float t = (l - start.z) / delta.z;
        if (within(start.x + delta.x * t, w)) return t;
    }
    return std::nullopt;
}

}  // namespace

bool DoesLineHitCircle(const Vec3& startDiff, const Vec3& deltaDiff, float hitDist, float minLineRatio,
                       bool hasMaxLineRatio, float maxLineRatio, bool needFirstHit, float& hitLineRatio) {
    hitLineRatio = kNoDistance;
    const float a = SqrLengthXZ(deltaDiff);
    const float along = DotXZ(startDiff, deltaDiff);
    const bool approaches = a > FloatToler && -along / a > minLineRatio;

    // The ratio of the closest approach within the limits; when that approach lies at or before
    // the minimum, the minimum itself is closest.
    float t = approaches ? -along / a : minLineRatio;
    if (approaches && hasMaxLineRatio && t > maxLineRatio) t = maxLineRatio;
    if (hitDist * hitDist <= SqrLengthXZ(startDiff + deltaDiff * t)) return false;

    if (needFirstHit && approaches) {
        const float b = 2.0f * along;
        const float disc = b * b - 4.0f * a * (SqrLengthXZ(startDiff) - hitDist * hitDist);
        if (disc <= 0.0f) return false;
        // The smaller root is the first contact. From (-5, 0) with delta (10, 0) and distance 1,
        // `disc` is 400 and t is (100 - 20) / 200 = 0.4, where x is -1.
        t = (-b - std::sqrt(disc)) / (2.0f * a);
        if (t < minLineRatio) {
            t = minLineRatio;
        } else if (hasMaxLineRatio && t > maxLineRatio) {
            t = maxLineRatio;
        }
    }
    hitLineRatio = t;
    return true;
}

void MirrorIntoFirstQuadrant(Vec3& start, Vec3& delta) {
    if (start.x < 0.0f) {
        start.x = -start.x;
        delta.x = -delta.x;
    }
    if (start.z < 0.0f) {
        start.z = -start.z;
        delta.z = -delta.z;
    }
}

bool DoesRotLineHitRect(float rectHalfWidth, float rectHalfLength, const Vec3& lineStartOffset,
                        const Vec3& lineEndOffset, float minLineRatio, bool hasMaxLineRatio, float maxLineRatio,
                        float& hitLineRatio) {
    Vec3 start = lineStartOffset;
    Vec3 delta = lineEndOffset - lineStartOffset;
    MirrorIntoFirstQuadrant(start, delta);
    return DoesAlignedLineHitRect(rectHalfWidth, rectHalfLength, start, delta, minLineRatio, hasMaxLineRatio,
                                  maxLineRatio, hitLineRatio);
}

bool DoesAlignedLineHitRect(float rectHalfWidth, float rectHalfLength, const Vec3& lineStart, const Vec3& lineDelta,
                            float minLineRatio, bool hasMaxLineRatio, float maxLineRatio, float& hitLineRatio) {
    hitLineRatio = kNoDistance;
    const std::optional<float> entry = FindEntry(rectHalfWidth, rectHalfLength, lineStart, lineDelta);
    if (!entry || (hasMaxLineRatio && *entry > maxLineRatio)) return false;

    // The segment entered before the allowed range, so it hits only if it has not left again by
    // the minimum. With w = 1, start x = 3 and delta -4, the entry is 0.5; a minimum of 0.9 gives
    // x = -0.6, still inside, while 1.2 gives -1.8, outside.
    if (*entry < minLineRatio) {
        const Vec3 earliest = lineStart + lineDelta * minLineRatio;
        if (std::abs(earliest.x) > rectHalfWidth || std::abs(earliest.z) > rectHalfLength) return false;
    }
    hitLineRatio = std::max(*entry, minLineRatio);
    return true;
}

}  // namespace Ostrevan::Ingame::GeoMath::GeoMathUtil
