#pragma once

#include "battle/model/geometry/line.h"

namespace Ostrevan::Ingame::GeoMath {

// The point-in-triangle test, by barycentric weights. An almost flat triangle is invalid and holds nothing.
class TriangleInternal {
public:
    TriangleInternal() = default;
    TriangleInternal(const Vec3& pivotPos, const Vec3& a, const Vec3& b) { Set(pivotPos, a, b); }

    void Set(const Vec3& pivotPos, const Vec3& a, const Vec3& b);
    // The two edges through the pivot are inside, the far edge is not.
    bool DoesIncludePos(const Vec3& pos) const;

    bool valid() const { return _valid; }
    const Vec3& pivot() const { return _pivot; }

private:
    bool _valid = false;
    Vec3 _pivot;
    Vec3 _toPosA;
    Vec3 _toPosB;
    float _dotAA = 0.0f;
    float _dotBB = 0.0f;
    float _dotAB = 0.0f;
    float _barycentricInvDenom = 0.0f;
};

// A triangular area.
class Triangle final : public IWideDealArea {
public:
    Triangle() = default;
    Triangle(const Vec3& pivotPos, const Vec3& a, const Vec3& b) { Set(pivotPos, a, b); }

    void Set(const Vec3& pivotPos, const Vec3& a, const Vec3& b);
    Sector GetSector() const override { return _sector; }

    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const;
    bool DoesOverlapRect(const IHitCollider* rect) const;

private:
    TriangleInternal _tri;
    Line _lineA;
    Line _lineB;
    Line _lineAB;
    Sector _sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
