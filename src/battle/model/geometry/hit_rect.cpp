/*
 * Keeps a turned rectangle's placement, size and bounding box in step and measures the gap from a
 * point to its outline. SetRoot derives centre and direction from the owner's root and passes them
 * to SetRect, which ends in SetForwardXZNorm, where the rotations and the box are rebuilt.
 * Distance queries work in the rectangle's own frame, so they rely on those rotations matching the
 * stored direction.
 */
#include "battle/model/geometry/hit_rect.h"

namespace Ostrevan::Ingame::GeoMath {

HitRect::HitRect(const Vec3& baseOffset, const Vec3& baseForward, float baseHalfWidth, float baseHalfLength,
                 float baseHeight)
    : _baseOffset(baseOffset),
      _baseRotation(YawOnto(baseForward)),
      _baseHalfWidth(baseHalfWidth),
      _baseHalfLength(baseHalfLength),
      _baseHeight(baseHeight),
      _halfWidth(baseHalfWidth),
      _halfLength(baseHalfLength),
      _height(baseHeight) {}

void HitRect::SetCenter(const Vec3& center) {
    _center = center;
    UpdateSector();
}

void HitRect::SetForwardXZNorm(const Vec3& forward) {
    SetRotation(forward);
    UpdateSector();
}

void HitRect::SetSize(float halfWidth, float halfLength) {
    _halfWidth = halfWidth;
    _halfLength = halfLength;
    UpdateSector();
}

float HitRect::GetDistXZFrom(const Vec3& pos, bool) const {
    // In local axes with half sizes 1 and 2, the point (4, 6) is 3 and 4 past the sides, so its
    // gap to the corner is 5; (0, 6) lies within the width and is 4 away.
    const Vec3 local = _rotToForward * (pos - _center);
    const float dx = std::abs(local.x) - _halfWidth;
    const float dz = std::abs(local.z) - _halfLength;
    if (dx <= 0.0f) return std::max(0.0f, dz);
    if (dz <= 0.0f) return dx;
    return std::sqrt(dx * dx + dz * dz);
}

bool HitRect::DoesOverlapCircle(const IHitCollider* circle) const {
    return circle && circle->GetEntireSector().DoesOverlap(_rectSector) &&
           GetDistXZFrom(circle->GetCenter(), false) < circle->GetRadius();
}

void HitRect::SetRoot(const Vec3& rootPos, const Vec3& rootForwardXZNorm) {
    SetRect(CalcCenter(rootPos, rootForwardXZNorm), CalcForwardXZNorm(rootForwardXZNorm));
}

void HitRect::SetScale(float scale) {
    _scale = scale;
    // Works from the base size, so scales replace each other rather than multiply.
    SetSize(_baseHalfWidth * scale, _baseHalfLength * scale);
    _height = (_baseHeight + _extraHeight) * scale;
}

void HitRect::SetExtraHeight(float extraHeight) {
    _extraHeight = extraHeight;
    _height = (_baseHeight + extraHeight) * _scale;
}

// Leaves the bounding box alone, so the caller must follow with UpdateSector.
void HitRect::SetRotation(const Vec3& rectForwardXZNorm) {
    _forwardXZNorm = rectForwardXZNorm;
    _revRotToForward = YawOnto(rectForwardXZNorm);
    _rotToForward = Inverse(_revRotToForward);
}

void HitRect::UpdateSector() {
    _rectSector.UpdateRectSector(_center, _forwardXZNorm, _halfWidth, _halfLength);
}

void HitRect::SetRect(const Vec3& rectCenter, const Vec3& rectForwardXZNorm) {
    // Stored without a box update, since SetForwardXZNorm then rebuilds the box once from both
    // centre and direction.
    _center = rectCenter;
    SetForwardXZNorm(rectForwardXZNorm);
}

void HitRect::SetRect(const Vec3& rectCenter, const Vec3& rectForwardXZNorm, float rectHalfWidth,
                      float rectHalfLength) {
    // The size must be in place before SetRect, which builds the box from it.
    _halfWidth = rectHalfWidth;
    _halfLength = rectHalfLength;
    SetRect(rectCenter, rectForwardXZNorm);
}

Vec3 HitRect::CalcCenter(const Vec3& rootPos, const Vec3& rootForwardXZNorm) const {
    return rootPos + FromBodyFrame(_baseOffset, rootForwardXZNorm);
}

}  // namespace Ostrevan::Ingame::GeoMath
