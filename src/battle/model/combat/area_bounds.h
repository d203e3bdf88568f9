#pragma once

#include "battle/model/geometry/sector.h"
#include "battle/model/units/unit_phy.h"

namespace Ostrevan::Ingame::Model {

// The box around an area, for scans over all units. It turns a far unit away by its root position alone, before its
// colliders have to be placed, and never one that the area's own test would accept.
class AreaBounds {
public:
    explicit AreaBounds(const GeoMath::Sector& sector) {
        constexpr float kHalfUnit = 0.5f / GeoMath::Sector::ONE;
        const auto minX = static_cast<float>(sector._minX);
        const auto maxX = static_cast<float>(sector._maxX);
        const auto minZ = static_cast<float>(sector._minZ);
        const auto maxZ = static_cast<float>(sector._maxZ);
        _centerX = GeoMath::Sector::FieldStartX + (minX + maxX) * kHalfUnit;
        _centerZ = GeoMath::Sector::FieldStartZ + (minZ + maxZ) * kHalfUnit;
        _halfX = (maxX - minX) * kHalfUnit + kMargin;
        _halfZ = (maxZ - minZ) * kHalfUnit + kMargin;
    }

    bool MayTouch(const UnitPhy& phy) const { return IsNear(phy.GetRootPos(), phy.GetBoundingRadius()); }

    // The same for a unit anywhere on its move of this step.
    bool MayTouchMoving(const UnitPhy& phy) const {
        const Vec3 move = phy.GetNextRootPos() - phy.GetRootPos();
        return IsNear(phy.GetRootPos(), phy.GetBoundingRadius() + std::abs(move.x) + std::abs(move.z));
    }

private:
    static constexpr float kMargin = 0.01f;  // Covers the rounding of the fixed-point boxes.

    bool IsNear(const Vec3& pos, float radius) const {
        return std::max(std::abs(pos.x - _centerX) - _halfX, std::abs(pos.z - _centerZ) - _halfZ) <= radius;
    }

    float _centerX;
    float _centerZ;
    float _halfX;
    float _halfZ;
};

}  // namespace Ostrevan::Ingame::Model
