#pragma once

#include "battle/model/geometry/hit_collider.h"
#include "battle/model/geometry/plane.h"

namespace Ostrevan::Ingame::GeoMath {

// A round collider. Its boxes are empty until it is first placed.
class HitCircle final : public IHitCollider {
public:
    HitCircle(const Vec3& baseOffset, float baseRadius, float baseHeight);

    bool IsRectangle() const override { return false; }
    Vec3 GetCenter() const override { return _center; }
    float GetRadius() const override { return _radius; }
    Vec3 GetForwardXZNorm() const override { return kZero3; }
    Quat GetRotToForward() const override { return {}; }
    Quat GetRevRotToForward() const override { return {}; }
    float GetHalfWidth() const override { return _radius; }
    float GetHalfLength() const override { return _radius; }
    Sector GetPosSector() const override { return _posSector; }
    Sector GetEntireSector() const override { return _circleSector; }
    Sector GetSector(bool zeroRadius) const override { return zeroRadius ? _posSector : _circleSector; }
    float GetHeight() const override { return _height; }
    Vec3 GetDelta() const override { return _delta; }
    Sector GetPosDeltaSector() const override { return _posDeltaSector; }
    Sector GetEntireDeltaSector() const override { return _circleDeltaSector; }
    Sector GetDeltaSector(bool zeroRadius) const override { return zeroRadius ? _posDeltaSector : _circleDeltaSector; }

    void SetCenter(const Vec3& center) override {
        _center = center;
        UpdateSector();
    }
    void SetRadius(float radius) override;
    void SetForwardXZNorm(const Vec3&) override {}
    void SetSize(float, float) override {}
    void SetHeight(float height) override { _height = height; }
    void SetDelta(const Vec3& delta) override {
        _delta = delta;
        UpdateDeltaSector();
    }
    void SetZeroDelta() override;

    // Inline for the searches that find a circle and call it directly.
    float GetDistXZFrom(const Vec3& pos, bool zeroRadius) const override {
        return DistXZFrom(_center, _radius, pos, zeroRadius);
    }
    // The same for a circle of that centre and radius, for owners that know where it stands without placing it.
    static float DistXZFrom(const Vec3& center, float radius, const Vec3& pos, bool zeroRadius) {
        const Vec3 toCenter = FlatXZ(center - pos);
        if (IsZero(toCenter)) return 0.0f;
        return std::max(0.0f, LengthXZ(toCenter) - (zeroRadius ? 0.0f : radius));
    }
    bool DoesOverlapCircle(const IHitCollider* circle) const override;
    bool DoesOverlapCircle(const IHitCollider* circle, float& distXZIfYes) const;
    bool DoesOverlapCircle(const Vec3& center, float radius, const Sector& sector) const;
    bool DoesOverlapCircles(HitColliders circles) const;

    // Inline with the box updates, for the owners that know their body is round and call these every step.
    void SetRoot(const Vec3& rootPos, const Vec3& rootForwardXZNorm) override {
        SetCenter(CalcCenter(rootPos, rootForwardXZNorm));
    }
    void SetRootDelta(const Vec3& nextRootPos, const Vec3& nextRootForwardXZNorm) override {
        SetDelta(CalcCenter(nextRootPos, nextRootForwardXZNorm) - _center);
    }
    void SetScale(float scale) override;
    void SetExtraHeight(float extraHeight) override;

    void SetCircle(const Vec3& circleCenter, float circleRadius);
    void UpdateSector() {
        _posSector.UpdateSector(_center);
        _circleSector.UpdateCircleSector(_center, _radius);
    }
    void UpdateDeltaSector() {
        _posDeltaSector.UpdateSector(_center, _center + _delta);
        _circleDeltaSector.UpdateMovingCircleSector(_center, _center + _delta, _radius);
    }
    Vec3 CalcCenter(const Vec3& rootPos, const Vec3& rootForwardXZNorm) const {
        return rootPos + FromBodyFrame(_baseOffset, rootForwardXZNorm);
    }
    // Whether the centre lies over the root whichever way it faces, so that on the ground it is the root's place.
    bool IsOverRoot() const { return _baseOffset.x == 0 && _baseOffset.z == 0; }

private:
    // A circle that starts on a cache line, as a unit's body does, keeps what placing and moving it read in its first
    // line and its four boxes in the second: each of the step's passes over a large army, which is out of the cache by
    // then, pays for every line of every body that it touches.
    Vec3 _center;
    float _radius;
    Vec3 _delta;
    Vec3 _baseOffset;
    float _baseHeight;
    float _height;
    float _extraHeight = 0.0f;
    float _scale = 1.0f;

    Sector _posSector;
    Sector _circleSector;
    Sector _posDeltaSector;
    Sector _circleDeltaSector;

    float _baseRadius;  // Read only when scaled.
};

}  // namespace Ostrevan::Ingame::GeoMath
