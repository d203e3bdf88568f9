#pragma once

#include "engine/math/math.h"

// Segment tests shared by the shapes. A line ratio t names the point start + t * delta; a miss leaves
// `hitLineRatio` at kNoDistance.
namespace Ostrevan::Ingame::GeoMath::GeoMathUtil {

inline constexpr float FloatToler = 0.0001f;

// A segment against a circle around the origin. With `needFirstHit` the ratio is that of the first contact,
// else that of the closest approach.
bool DoesLineHitCircle(const Vec3& startDiff, const Vec3& deltaDiff, float hitDist, float minLineRatio,
                       bool hasMaxLineRatio, float maxLineRatio, bool needFirstHit, float& hitLineRatio);

// A segment, given in a rectangle's frame, against that rectangle.
bool DoesRotLineHitRect(float rectHalfWidth, float rectHalfLength, const Vec3& lineStartOffset,
                        const Vec3& lineEndOffset, float minLineRatio, bool hasMaxLineRatio, float maxLineRatio,
                        float& hitLineRatio);

// The same for a segment that starts in the quadrant x >= 0, z >= 0.
bool DoesAlignedLineHitRect(float rectHalfWidth, float rectHalfLength, const Vec3& lineStart, const Vec3& lineDelta,
                            float minLineRatio, bool hasMaxLineRatio, float maxLineRatio, float& hitLineRatio);

// Reflects a segment so that it starts in the quadrant x >= 0, z >= 0, which a centred rectangle cannot tell apart.
void MirrorIntoFirstQuadrant(Vec3& start, Vec3& delta);

}  // namespace Ostrevan::Ingame::GeoMath::GeoMathUtil
