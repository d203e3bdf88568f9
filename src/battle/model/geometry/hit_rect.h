/*
 * Keeps a ground rectangle as ready values and answers the collider interface straight from them.
 * One ground box serves all the sector getters, those for movement included, because a body
 * without a delta covers the same ground from start to end of a step. The base fields describe the
 * shape relative to a root, and the Calc helpers turn a root position and direction into the
 * rectangle's own.
 */
#pragma once

#include "battle/model/geometry/hit_collider.h"
#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::GeoMath {

// A turned rectangular collider, for bodies that stand still: it never carries a delta.
class HitRect final : public IHitCollider {
public:
    HitRect(const Vec3& baseOffset, const Vec3& baseForward, float baseHalfWidth, float baseHalfLength,
            float baseHeight);

    bool IsRectangle() const override { return true; }
    Vec3 GetCenter() const override { return _center; }
    // This is the half length, not a bounding radius: with half sizes 3 and 4 it returns 4, while
    // the corners lie 5 from the centre.
    float GetRadius() const override { return _halfLength; }
    Vec3 GetForwardXZNorm() const override { return _forwardXZNorm; }
    Quat GetRotToForward() const override { return _rotToForward; }
    Quat GetRevRotToForward() const override { return _revRotToForward; }
    float GetHalfWidth() const override { return _halfWidth; }
    float GetHalfLength() const override { return _halfLength; }
    Sector GetPosSector() const override { return _rectSector; }
    Sector GetEntireSector() const override { return _rectSector; }
    // The flag is ignored, so a caller that treats circles as points still gets the box of the
    // full rectangle.
    Sector GetSector(bool) const override { return _rectSector; }
    float GetHeight() const override { return _height; }
    Vec3 GetDelta() const override { return kZero3; }
    Sector GetPosDeltaSector() const override { return _rectSector; }
    Sector GetEntireDeltaSector() const override { return _rectSector; }
    Sector GetDeltaSector(bool) const override { return _rectSector; }

    void SetCenter(const Vec3& center) override;
    // Passes one value for both half sizes, so the former proportions are not kept.
    void SetRadius(float radius) override { SetSize(radius, radius); }
    void SetForwardXZNorm(const Vec3& forward) override;
    void SetSize(float halfWidth, float halfLength) override;
    // Needs no sector refresh, as the box covers x and z alone.
    void SetHeight(float height) override { _height = height; }
    void SetDelta(const Vec3&) override {}
    void SetZeroDelta() override {}

    float GetDistXZFrom(const Vec3& pos, bool zeroRadius) const override;
    bool DoesOverlapCircle(const IHitCollider* circle) const override;

    void SetRoot(const Vec3& rootPos, const Vec3& rootForwardXZNorm) override;
    void SetRootDelta(const Vec3&, const Vec3&) override {}
    void SetScale(float scale) override;
    void SetExtraHeight(float extraHeight) override;

    void SetRotation(const Vec3& rectForwardXZNorm);
    void UpdateSector();
    void SetRect(const Vec3& rectCenter, const Vec3& rectForwardXZNorm);
    void SetRect(const Vec3& rectCenter, const Vec3& rectForwardXZNorm, float rectHalfWidth, float rectHalfLength);
    Vec3 CalcCenter(const Vec3& rootPos, const Vec3& rootForwardXZNorm) const;
    // The result has unit length as long as the root direction and the base rotation do.
    Vec3 CalcForwardXZNorm(const Vec3& rootForwardXZNorm) const { return _baseRotation * rootForwardXZNorm; }

private:
    Vec3 _baseOffset;
    Quat _baseRotation;
    float _baseHalfWidth;
    float _baseHalfLength;
    float _baseHeight;

    Vec3 _center;
    Vec3 _forwardXZNorm;
    Quat _rotToForward;
    Quat _revRotToForward;
    float _halfWidth;
    float _halfLength;
    // Depends on centre, direction and half sizes; a stale box would make overlap tests reject
    // real contacts early.
    Sector _rectSector;
    float _height;
    float _extraHeight = 0.0f;
    float _scale = 1.0f;
};

}  // namespace Ostrevan::Ingame::GeoMath
