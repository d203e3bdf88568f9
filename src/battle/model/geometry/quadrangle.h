#pragma once

#include "battle/model/geometry/triangle.h"

namespace Ostrevan::Ingame::GeoMath {

// A four-cornered area: the two triangles that share the diagonal from b to d.
class Quadrangle final : public IWideDealArea {
public:
    Quadrangle() = default;
    Quadrangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) { Set(a, b, c, d); }

    void Set(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    // False when the corners enclose no area.
    bool IsValid() const { return _triABD.valid() || _triCBD.valid(); }
    Sector GetSector() const override { return _sector; }

    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const;
    bool DoesOverlapRect(const IHitCollider* rect) const;

private:
    bool DoesIncludePos(const Vec3& pos) const { return _triABD.DoesIncludePos(pos) || _triCBD.DoesIncludePos(pos); }

    TriangleInternal _triABD;
    TriangleInternal _triCBD;
    Line _lineAB;
    Line _lineAD;
    Line _lineCB;
    Line _lineCD;
    Sector _sector;
};

}  // namespace Ostrevan::Ingame::GeoMath
