// Who stands in a zone: mines, escalators and shields.

#include "battle/model/combat/area_bounds.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/arc.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/geometry/rectangle.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/model/zones/zone.h"
#include "battle/model/zones/zone_shape.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;

namespace {

// Visits the units inside an area, of the dealer's alliance or of all others, that have none of the ignored flags.
template <class Area, class Visit>
void ForEachUnitInside(const Area& area, const Dealer& dealer, bool allies, uint64_t ignoredMask, Visit visit) {
    // The sector's bounds are a cheap first test; the exact overlap is worked out only for units
    // that pass it and carry no ignored flag.
    const AreaBounds bounds(area.GetSector());
    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        // Worlds match when the masks share a bit: 0b110 and 0b010 do, 0b100 and 0b010 do not.
        // With allies false, every other alliance passes.
        if (!(team->GetWorldMask() & dealer.worldMask) || (team->GetAllianceId() == dealer.id->allianceId) != allies)
            continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            UnitPhy& phy = *unit->GetPhy();
            if (bounds.MayTouch(phy) && !unit->IsFlagOn(ignoredMask) && area.DoesOverlap(phy.GetHitColliders(), false))
                visit(*unit);
        }
    }
}

// A patrol keeps to its route.
void PutOnEscalator(Unit& unit, const Vec3& dirXZNorm, float speed) {
    if (!unit.GetRoaming() || !unit.GetRoaming()->IsOnRoaming()) unit.GetPhy()->SetInEscalator(dirXZNorm, speed);
}

}  // namespace

bool Zone::HasEscalator() const {
    return _alive && _zoneParam->escalator;
}

bool Zone::HasShield() const {
    return _alive && _zoneParam->shield;
}

// A shield with missilesIntoShield still counts in HasShield, but the missile queries pass it
// over.
bool Zone::HasShieldMissile() const {
    return HasShield() && !_zoneParam->missilesIntoShield;
}

void Zone::CheckTouchZone(ZoneMine::TileViewPool& tileViewPool) {
    const bool touchMine = HasMine() && _mine->CanTouch();
    if (!touchMine && !HasEscalator() && !HasShield()) return;

    const ImpactAreaShape shape = _zoneParam->impactArea.shape;
    const Vec3 dir = GeoMath::DirXZ(_dirNorm);
    // A direction with no part in the XZ plane gives an escalator nowhere to push. A circle is
    // still tested, without the escalator, while rectangles and arcs return early and leave the
    // mine's touch state as it was.
    const bool hasDir = !GeoMath::IsZero(dir);
    const bool escalator = _zoneParam->escalator && hasDir;
    const auto [radiusOrLength, angleOrWidth] = _areaSize;

    bool enemies = false;
    if (IsCircle(shape)) {
        enemies = CheckUnitsInZone(GeoMath::Circle(_pos, radiusOrLength), dir, touchMine, escalator);
    } else if (IsRectangle(shape)) {
        if (!hasDir) return;
        enemies =
            CheckUnitsInZone(GeoMath::Rectangle(_pos, dir, angleOrWidth, radiusOrLength, IsForwardRectangle(shape)),
                             dir, touchMine, escalator);
        // The tile view waits until an enemy is inside, and HasTileView keeps a second one from
        // being made while the first exists.
        if (enemies && touchMine && _zoneParam->mineTileUpDown && !_mine->HasTileView())
            MakeMineTileView(dir, tileViewPool);
    } else if (shape != ImpactAreaShape::WholeArea) {
        if (!hasDir) return;
        enemies = CheckUnitsInZone(GeoMath::Arc(_pos, dir, angleOrWidth, radiusOrLength), dir, touchMine, escalator);
    }
    // Called with false too, so the mine also learns that nobody is inside. WholeArea tests no
    // unit and arrives here with false.
    if (touchMine) _mine->UpdateTouch(enemies, *_zoneParam);
}

template <class Area>
bool Zone::CheckUnitsInZone(const Area& area, const Vec3& areaDirXZNorm, bool touchMine, bool escalator) {
    if (escalator || _zoneParam->shield) CheckAllianceInZone(area, areaDirXZNorm, escalator, _zoneParam->shield);
    // Only enemies count as touching a mine, so allies do not enter the result. A zone with
    // nothing but a shield skips this search and gives false.
    return (touchMine || escalator) && CheckEnemiesInZone(area, areaDirXZNorm, escalator);
}

template <class Area>
bool Zone::CheckEnemiesInZone(const Area& area, const Vec3& areaDirXZNorm, bool updateEscalator) {
    bool anyInside = false;
    ForEachUnitInside(area, _dealer, false, NoTouchMask, [&](Unit& unit) {
        anyInside = true;
        if (updateEscalator) PutOnEscalator(unit, areaDirXZNorm, _zoneParam->escalatorSpeed);
    });
    return anyInside;
}

template <class Area>
void Zone::CheckAllianceInZone(const Area& area, const Vec3& areaDirXZNorm, bool updateEscalator, bool updateShield) {
    // With a shield only State_Die keeps an ally out; without one NoTouchMask applies.
    ForEachUnitInside(area, _dealer, true, updateShield ? UnitFlag::State_Die : NoTouchMask, [&](Unit& unit) {
        if (updateShield) unit.GetPhy()->SetInShield();
        // Where a shield and an escalator share a zone, allies ride even if IsCombat is false; on
        // an escalator alone it must be true. Both cases need CanBeHitByAllianceTraps.
        const bool rides = updateEscalator && unit.CanBeHitByAllianceTraps() && (updateShield || unit.IsCombat());
        if (rides) PutOnEscalator(unit, areaDirXZNorm, _zoneParam->escalatorSpeed);
    });
}

void Zone::MakeMineTileView(const Vec3& dirXZNorm, ZoneMine::TileViewPool& tileViewPool) {
    const bool pivotIsBottom = IsForwardRectangle(_zoneParam->impactArea.shape);
    const auto [a, b, c, d] =
        GetRectangleCorners(_pos, dirXZNorm, _areaSize.angleOrWidth, _areaSize.radiusOrLength, pivotIsBottom);
    _mine->MakeTileView(_dealer.worldMask, *_zoneParam, a, b, c, d, tileViewPool);
}

const GeoMath::HitCircle* Zone::GetZoneCircle() {
    // Place and UpdatePhy mark the circle bad when the zone changes, and the first query after
    // that rebuilds it. The returned pointer leads into this zone, so what it shows changes with
    // the next rebuild.
    if (std::exchange(_badZoneCircle, false)) _zoneCircle.SetCircle(_pos, _areaSize.radiusOrLength);
    return &_zoneCircle;
}

const GeoMath::HitCircle* Zone::GetShieldCircle(int worldMask, int ignoreAllianceId) {
    // The queries work on circles only: a rectangular shield gives null here, although
    // CheckTouchZone still marks the allies inside it.
    if (!HasShield() || !IsCircle(_zoneParam->impactArea.shape)) return nullptr;
    return (worldMask & _dealer.worldMask) && ignoreAllianceId != _dealer.id->allianceId ? GetZoneCircle() : nullptr;
}

const GeoMath::HitCircle* Zone::GetShieldMissileCircle(int worldMask, int ignoreAllianceId) {
    // Adds the missile condition, then leaves shape, world and alliance to GetShieldCircle.
    return HasShieldMissile() ? GetShieldCircle(worldMask, ignoreAllianceId) : nullptr;
}

}  // namespace Ostrevan::Ingame::Model
