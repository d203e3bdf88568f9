/*
 * Creates, ages, steps, draws and recycles the zones of a battle. MakeZone takes a zone from the
 * pool and lists it; CountTimer ages it, rebuilds the touch flags and lets touchable zones mark
 * the units inside; UpdateView takes finished zones out again. The shield queries and
 * ApplyEscalatorToZeroMoveUnits look at those flags first, so they rest on what the last
 * CountTimer found. Knockbacks in their own list are counted and recycled apart from the zones.
 */
#include "battle/model/zones/zone_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/line.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"

namespace Ostrevan::Ingame::Model {

void ZoneMngr::MakeZone(int targetWorldMask, Unit* maker, Unit* target, const Setting::ZoneParam* zoneParam,
                        const Vec3& targetPos, bool withSurvivalCardCount, int survivalCardCount) {
    if (!maker || !zoneParam) return;
    Zone* zone = _zonePool.MakeItem();
    // The card count goes in only when it is asked for: (false, 3) reaches the zone as -1, not as
    // 3.
    zone->Set(targetWorldMask, *maker, target, *zoneParam, targetPos, withSurvivalCardCount ? survivalCardCount : -1,
              _zoneItemPool, _buffIdMaker);
    _zoneList.Add(zone);
    // CountTimer skips its touch tests while no listed zone was touchable, so a new zone has to
    // ask for a recount.
    _badTouchableZones = true;
}

void ZoneMngr::MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, const Vec3& targetPos,
                        bool withSurvivalCardCount, int survivalCardCount) {
    if (!maker) return;
    MakeZone(targetWorldMask, maker, target, maker->GetModelEventParam()->GetZoneParam(paramElem), targetPos,
             withSurvivalCardCount, survivalCardCount);
}

void ZoneMngr::MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, bool withSurvivalCardCount,
                        int survivalCardCount) {
    if (maker)
        MakeZone(targetWorldMask, maker, target, paramElem, maker->GetTargetPos(), withSurvivalCardCount,
                 survivalCardCount);
}

void ZoneMngr::CountTimer(float elapsedTime, bool& newDeathFall) {
    newDeathFall = false;
    // Runs before the zones, so a knockback that a zone adds to the list below is first counted in
    // the next call.
    CountKnockbacks(elapsedTime, newDeathFall);
    // The old flags tell whether units may still carry marks, so this comes before the flags are
    // reset; CheckTouch then marks anew the units that are inside now.
    if (_hasEscalators || _hasShields) ClearUnitZoneInfos();

    // The exchange stands on the left because || would skip it when _hasTouchableZones is true and
    // leave the request pending.
    const bool recount = std::exchange(_badTouchableZones, false) || _hasTouchableZones;
    _hasTouchableZones = _hasEscalators = _hasShields = _hasShieldMissiles = false;
    for (Zone* zone : _zoneList) {
        bool fallByZone = false;
        zone->CountTimer(elapsedTime, _knockbackList, _zoneItemPool, fallByZone);
        // A separate bool for each zone keeps a later false from erasing an earlier true.
        newDeathFall |= fallByZone;
        if (recount) CheckTouch(*zone);
    }
}

void ZoneMngr::CountKnockbacks(float elapsedTime, bool& newDeathFall) {
    ZoneKnockback* prev = nullptr;
    while (ZoneKnockback* knockback = _knockbackList.GetNext(prev)) {
        bool fallByReset = false;
        knockback->CountTimer(elapsedTime, fallByReset);
        newDeathFall |= fallByReset;
        if (knockback->IsAlive()) {
            // Moves on only past a knockback that stays. After a removal prev stands still, so
            // GetNext(prev) gives the one that followed the removed knockback.
            prev = knockback;
            continue;
        }
        knockback->Clear();
        _zoneItemPool.PoolingKnockback(_knockbackList.PopNext(prev));
    }
}

void ZoneMngr::CheckTouch(Zone& zone) {
    if (!zone.HasMine() && !zone.HasEscalator() && !zone.HasShield()) return;
    _hasTouchableZones = true;
    _hasEscalators |= zone.HasEscalator();
    _hasShields |= zone.HasShield();
    _hasShieldMissiles |= zone.HasShieldMissile();
    zone.CheckTouchZone(_zoneItemPool.GetTileViewPool());
}

void ZoneMngr::UpdatePhy(float interval) {
    for (Zone* zone : _zoneList) zone->UpdatePhy(interval);
}

void ZoneMngr::UpdateView(float timeRatio) {
    Zone* prev = nullptr;
    while (Zone* zone = _zoneList.GetNext(prev)) {
        if (zone->UpdateView(timeRatio)) {
            prev = zone;
            continue;
        }
        zone->Clear(_zoneItemPool);
        _zonePool.Add(_zoneList.PopNext(prev));
        _badTouchableZones = true;
    }
}

void ZoneMngr::ResetMngr() {
    for (Zone* zone : _zoneList) zone->Clear(_zoneItemPool);
    _zonePool.Add(_zoneList.PopAll());
    while (ZoneKnockback* knockback = _knockbackList.PopHead()) {
        knockback->Clear();
        _zoneItemPool.PoolingKnockback(knockback);
    }
    _badTouchableZones = true;
}

void ZoneMngr::ClearUnitZoneInfos() {
    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) unit->GetPhy()->ClearZoneInfo();
    }
}

void ZoneMngr::ApplyEscalatorToZeroMoveUnits(float interval) {
    if (!_hasEscalators) return;
    IModelHandler& model = *ModelHandler::instance();
    for (Team* team : LastToFirst(model.GetTeams())) {
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            // A unit with a next root position has already moved in this step and would be carried
            // twice, so the units' own moves have to come before this call.
            if (!unit->GetPhy()->IsInEscalator() || unit->GetPhy()->HasNextRootPos()) continue;
            bool hitWall = false;
            model.UpdateMoveByDir(unit, kZero3, 0, interval, false, hitWall);
        }
    }
}

bool ZoneMngr::IsUnitInEnemyShield(Unit* unit) {
    if (!unit || !_hasShields) return false;
    for (Zone* zone : _zoneList) {
        const GeoMath::HitCircle* shield = zone->GetShieldCircle(unit->GetWorldMask(), unit->GetAllianceId());
        // GetShieldCircle gives null for shields of the unit's own alliance, of other worlds, and
        // for areas that are not circles.
        if (shield && shield->DoesOverlapCircles(unit->GetPhy()->GetHitColliders())) return true;
    }
    return false;
}

bool ZoneMngr::IsMissileInEnemyShield(int worldMask, int missileAllianceId, const Vec3& pos, float radius) {
    if (!_hasShieldMissiles) return false;
    GeoMath::Sector sector;
    sector.UpdateCircleSector(pos, radius);
    for (Zone* zone : _zoneList) {
        const GeoMath::HitCircle* shield = zone->GetShieldMissileCircle(worldMask, missileAllianceId);
        if (shield && shield->DoesOverlapCircle(pos, radius, sector)) return true;
    }
    return false;
}

bool ZoneMngr::TryGetHitEnemyShield(int worldMask, int allianceId, const Vec3& start, const Vec3& delta,
                                    float hitRadius, bool isMissile, float& hitRatio) {
    hitRatio = 1;
    if (!(isMissile ? _hasShieldMissiles : _hasShields)) return false;

    const GeoMath::Line line(start, delta, hitRadius);
    bool hit = false;
    for (Zone* zone : _zoneList) {
        const GeoMath::HitCircle* shield = isMissile ? zone->GetShieldMissileCircle(worldMask, allianceId)
                                                     : zone->GetShieldCircle(worldMask, allianceId);
        // Goes on after a hit, since a shield later in the list may be met earlier on the line;
        // hitRatio is handed from test to test.
        hit |= shield && line.DoesHitFirst(shield, false, hitRatio);
    }
    return hit;
}

}  // namespace Ostrevan::Ingame::Model
