#pragma once

#include "battle/model/geometry/areas.h"

namespace Ostrevan::Ingame::GeoMath {

// A turned rectangular area. Its pivot is the centre or, with `pivotIsBottom`, the middle of its rear side.
class Rectangle final : public IWideDealArea {
public:
    Rectangle() = default;
    Rectangle(const Vec3& pivotPos, const Vec3& dirXZNorm, float width, float length, bool pivotIsBottom) {
        Set(pivotPos, dirXZNorm, width, length, pivotIsBottom);
    }

    void Set(const Vec3& pivotPos, const Vec3& dirXZNorm, float width, float length, bool pivotIsBottom);
    Sector GetSector() const override { return _sector; }

    using IWideDealArea::DoesOverlap;
    bool DoesOverlap(const IHitCollider* col, bool zeroRadius) const override;
    bool DoesOverlapCircle(const IHitCollider* circle, bool zeroRadius) const;
    bool DoesOverlapRect(const IHitCollider* rect) const;

private:
    // How far `pos` lies outside the sides (x) and the ends (z); negative between them.
    Vec3 GetExcess(const Vec3& pos) const;

    bool _pivotIsBottom = false;
    Vec3 _pivot;
    Quat _rotToForward;
    float _halfWidth = 0.0f;
    float _halfLength = 0.0f;
    Vec3 _posA, _posB, _posC, _posD;
    Sector _sector;
    Sector _sectorAB, _sectorAD, _sectorCB, _sectorCD;
};

}  // namespace Ostrevan::Ingame::GeoMath
