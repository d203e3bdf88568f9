// What a missile meets on its way.

#include "battle/model/combat/area_bounds.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/line.h"
#include "battle/model/missiles/missile.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/missile_param.h"

namespace Ostrevan::Ingame::Model {

// On entry `ratio` is the furthest share of `delta` still of interest. It is lowered only when a
// shield is met before that point, so a false return leaves it as it was.
bool Missile::TryGetHitEnemyShield(const Vec3& delta, float& ratio) {
    IModelHandler& model = *ModelHandler::instance();
    const int allianceId = _dealer.id->allianceId;
    const float radius = _missileParam->hitRadius;
    // This works as a latch. A missile that starts inside an enemy shield passes through it
    // freely, but once it has been outside for one check the flag stays false here and the model
    // is no longer asked.
    _inEnemyShield = _inEnemyShield && model.IsMissileInEnemyShield(_dealer.worldMask, allianceId, _pos, radius);
    if (_inEnemyShield) return false;

    // A ratio above 1 looks further than `delta`, so the sweep is lengthened and its result scaled
    // back. With a ratio of 2, a hit at 0.25 of the doubled path is a hit at 0.5 of `delta`. With
    // a ratio of 0.5 the scale stays 1, and a hit at 0.75 is refused below.
    const float scale = std::max(ratio, 1.0f);
    float hitRatio = 1;
    if (!model.TryGetHitEnemyShield(_dealer.worldMask, allianceId, _pos, delta * scale, radius, true, hitRatio))
        return false;
    if (hitRatio * scale > ratio) return false;
    ratio = hitRatio * scale;
    return true;
}

// Returns true only for a missile that does not pierce. A piercing one deals to units during the
// sweep, leaves `ratio` alone and returns false, so units do not end its move.
bool Missile::TryGetMoveEndByHitUnit(const Vec3& delta, float& ratio) {
    const Setting::MissileParam& param = *_missileParam;
    if (param.ignoreUnits) return false;

    const GeoMath::Line line(_pos, delta, param.hitRadius);
    const AreaBounds bounds(line.GetSector());
    Unit* firstHit = nullptr;
    const auto sweep = [&](Unit& unit) {
        UnitPhy& phy = *unit.GetPhy();
        // The bounds check comes first so that units far from the path skip the sector and
        // collider tests.
        if (!bounds.MayTouchMoving(phy) || IsIgnoredUnit(unit) ||
            !line.GetSector().DoesOverlap(phy.GetBodyDeltaSectorSum()))
            return;
        // A copy, so that a piercing hit does not shorten the path for the units swept after it.
        float hitRatio = ratio;
        if (!line.DoesHitFirstOnDelta(phy.GetHitColliderDeltas(), false, hitRatio)) return;
        if (!param.pierce) {
            // Nothing is dealt yet, because a unit swept later may take the place of this one.
            firstHit = &unit;
            ratio = hitRatio;
        } else if (hitRatio <= 1) {
            // A contact beyond 1 lies past the end of `delta`, so it deals nothing in this call.
            Deal(&unit, _pos + delta * hitRatio);
        }
    };

    if (param.hitOnlyTarget) {
        if (Unit* target = _targetCache.GetUnit()) sweep(*target);
    } else {
        for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
            if (!(team->GetWorldMask() & _dealer.worldMask)) continue;
            if (team->GetAllianceId() == _dealer.id->allianceId && !param.hitTeammates) continue;
            for (Unit* unit : LastToFirst(team->GetUnits())) sweep(*unit);
        }
    }

    // A unit found beyond the end of `delta`, say at a ratio of 1.2, is still reported to the
    // caller but is not dealt to.
    if (firstHit && ratio <= 1) Deal(firstHit, _pos + delta * ratio);
    return firstHit != nullptr;
}

// `Deal` records each unit it is given, so a missile with a recorder passes a unit that it has
// already hit. Without a recorder only the flags count.
bool Missile::IsIgnoredUnit(const Unit& unit) const {
    return unit.IsFlagOn(UnhitMask) || (_hitRecorder && _hitRecorder->IsRecorded(unit.GetTargetingHistoryUnit()));
}

bool Missile::TryGetHitGroundOrWall(const Vec3& delta, float& ratio) const {
    const bool hitGround = TryGetHitGround(delta, ratio);
    // The wall is sought along the path that the ground has already cut short, so the two ratios
    // multiply. Ground at 0.5 and a wall at 0.5 of what is left give 0.25 of `delta`.
    float wallRatio = 1;
    if (!_needCheckHitWall || !DoesMissileHitWall(delta * ratio, wallRatio)) return hitGround;
    ratio *= wallRatio;
    return true;
}

bool Missile::TryGetHitGround(const Vec3& delta, float& ratio) const {
    if (_missileParam->ignoreGround) return false;
    // A missile at or below height zero ends where it is, on maps with floors as well.
    if (_pos.y <= 0) {
        ratio = 0;
        return true;
    }

    IModelHandler& model = *ModelHandler::instance();
    float hitRatio = 0;
    if (model.HasFloors(_dealer.worldMask)) {
        Vec3 hitPos = kZero3;
        if (!model.GetHitBlockData(_dealer.worldMask, _pos, delta, hitPos)) return false;
        // For a `delta` of almost no length the ratio stays 0, which avoids dividing by almost
        // zero.
        if (Length(delta) > FloatToler) hitRatio = Distance(hitPos, _pos) / Length(delta);
    } else {
        if (delta.y >= -FloatToler) return false;
        // The ground counts as reached when the missile's lower edge touches height zero. With a
        // radius of 0.5, a height of 2.5 and a fall of 4, this gives (0.5 - 2.5) / -4 = 0.5.
        hitRatio = (_missileParam->hitRadius - _pos.y) / delta.y;
    }

    if (hitRatio < 0 || hitRatio > ratio) return false;
    ratio = hitRatio;
    return true;
}

// The traps that throw and are aimed at stand in walls of their own, which must not stop the missile.
bool Missile::DoesMissileHitWall(const Vec3& delta, float& hitRatio) const {
    // Either unit may be gone by now, and then no trap is exempted for it.
    const Unit* thrower = _throwerCache.GetUnit();
    const Unit* target = _targetCache.GetUnit();
    return ModelHandler::instance()->DoesMissileHitWall(_dealer.worldMask, _pos, delta, _missileParam->hitRadius,
                                                        thrower ? thrower->GetTrap() : nullptr,
                                                        target ? target->GetTrap() : nullptr, hitRatio, _floorLimit);
}

// A null `unit` means that the missile ended on something other than a unit. Nothing is recorded
// then, and the deal is asked to make its zone at the hit position.
void Missile::Deal(Unit* unit, const Vec3& hitPos) {
    if (unit && _hitRecorder) _hitRecorder->Record(unit->GetTargetingHistoryUnit());

    Vec3 pivot = hitPos;
    // This shape is centred on the thrower instead of the point of impact. The cached position
    // stands in when the thrower no longer exists.
    if (_missileParam->impactArea.shape == Setting::ImpactAreaShape::MyCircle) {
        const Unit* thrower = _throwerCache.GetUnit();
        pivot = thrower ? thrower->GetPhy()->GetRootPos() : _cachedMakerPos;
    }

    int option = DealOption::CanHitUnmovableAir | DealOption::CanHitInShield;
    if (!unit) option |= DealOption::MakeZoneAtHitPos;
    if (_missileParam->hitTeammates) option |= DealOption::NoDamageToAlliance;
    ModelHandler::instance()->ResvDealByMissile(&_dealer, unit, nullptr, _missileParam, _buffIdMin, pivot, _dirNorm,
                                                nullptr, option);
}

}  // namespace Ostrevan::Ingame::Model
