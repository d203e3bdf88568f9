// Which units a deal reaches, and in which role.

#include "battle/model/combat/area_bounds.h"
#include "battle/model/combat/deal.h"
#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/arc.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/geometry/rectangle.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;

// Turns the shape into a geometric area and starts the matching selection. Shapes that share a
// case differ in pivot or direction alone, which the setters have already settled.
void Deal::Apply() {
    if (!_dealer.id || !_impactData) return;

    const float radiusOrLength = _areaSize.radiusOrLength;
    const float angleOrWidth = _areaSize.angleOrWidth;
    const Vec3 dir = GeoMath::DirXZ(_areaDir);
    switch (_impactData->impactArea.shape) {
        case ImpactAreaShape::WholeArea: return ImpactWholeArea();
        case ImpactAreaShape::MyCircle:
        case ImpactAreaShape::TargetCircle: return ImpactArea(GeoMath::Circle(_pivotPos, radiusOrLength));
        case ImpactAreaShape::ArcToTarget:
        case ImpactAreaShape::ArcToForward:
            return ImpactArea(GeoMath::Arc(_pivotPos, dir, angleOrWidth, radiusOrLength));
        case ImpactAreaShape::RectangleToTarget:
        case ImpactAreaShape::RectangleToForward:
            return ImpactArea(GeoMath::Rectangle(_pivotPos, dir, angleOrWidth, radiusOrLength, true));
        case ImpactAreaShape::MyRectangle:
            return ImpactArea(GeoMath::Rectangle(_pivotPos, dir, angleOrWidth, radiusOrLength, false));
    }
}

template <class Area>
void Deal::ImpactArea(const Area& area) {
    IModelHandler& model = *ModelHandler::instance();
    // The dealer may be gone by now; its stored id and world mask keep the deal working, and the
    // null is passed on.
    Unit* dealerUnit = model.GetUnit(_dealer.id);
    const AreaBounds bounds(area.GetSector());

    const auto isNear = [&](const Unit& unit) { return bounds.MayTouch(*unit.GetPhy()); };
    const auto isReached = [&](Unit& unit) {
        UnitPhy& phy = *unit.GetPhy();
        if (!area.DoesOverlap(phy.GetHitColliders(), !unit.GetUnitData()->hasHitRadius)) return false;
        // The dealer needs no line of sight to itself, and `withoutLOS` drops that test for the
        // others too.
        if (_impactData->withoutLOS || unit.GetId() == _dealer.id) return true;
        ITrap* startTrap = dealerUnit ? dealerUnit->GetTrap() : nullptr;
        return model.HasLineOfSight(_dealer.worldMask, _pivotPos, phy.GetRootPos(), 0, startTrap, unit.GetTrap(), false,
                                    false);
    };
    const bool anyHit = ImpactTeams(dealerUnit, isNear, isReached);

    // A miss opens a zone just for a circle at the target whose data asks for it; a hit goes by
    // the deal's option instead.
    const bool opensOnMiss =
        _impactData->makeZoneWithoutTarget && _impactData->impactArea.shape == ImpactAreaShape::TargetCircle;
    if (anyHit ? _makeZoneAtHitPos : opensOnMiss) MakeZone(dealerUnit, nullptr);
}

void Deal::ImpactWholeArea() {
    Unit* dealerUnit = ModelHandler::instance()->GetUnit(_dealer.id);
    const auto anywhere = [](const Unit&) { return true; };
    // A scan over the teams is needed when a whole group is wanted. Caster, target and leader can
    // be looked up directly, so `_toTeamLeaderOrBoss` does not count here.
    const bool toWholeTeams = _toEnemies || _toTeammates || _toEnemyMapObjects || _toTeamMapObjects;
    const bool anyHit = toWholeTeams ? ImpactTeams(dealerUnit, anywhere, anywhere) : ImpactNamedUnits(dealerUnit);
    if (anyHit && _makeZoneAtHitPos) MakeZone(dealerUnit, nullptr);
}

template <class IsNear, class IsReached>
bool Deal::ImpactTeams(Unit* dealerUnit, IsNear isNear, IsReached isReached) {
    bool anyHit = false;
    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        bool isEnemyTeam = false;
        if (IsIgnoredTeam(*team, isEnemyTeam)) continue;

        for (Unit* unit : LastToFirst(team->GetUnits())) {
            DealedUnitType unitType{};
            if (!isNear(*unit) || IsIgnoredUnit(*unit, isEnemyTeam, unitType)) continue;
            const bool hitBefore = WasHitBefore(*unit);
            // A recorded unit is skipped before the costly test. With `_keepImpactsOnlyInArea` it
            // is tested again, and `hitBefore` then limits it to the persisting impacts: the first
            // hit applies the full set, later ones renew.
            if ((hitBefore && !_keepImpactsOnlyInArea) || !isReached(*unit)) continue;

            if (_ignoreRecorder) _ignoreRecorder->Record(unit->GetTargetingHistoryUnit());
            ApplyImpactData(*unit, unitType, dealerUnit, hitBefore);
            anyHit = true;
        }
        ApplyBuffSum(team);
    }
    return anyHit;
}

// The target, the caster and the side's leader or boss, each at most once.
bool Deal::ImpactNamedUnits(Unit* dealerUnit) {
    IModelHandler& model = *ModelHandler::instance();
    bool anyHit = false;
    bool leaderOrBossNamed = false;
    const auto hitOwnSide = [&](Unit* unit, DealedUnitType unitType) {
        // Set even when the hit below fails, so a leader who is caster or target gets no second
        // try as teammate.
        leaderOrBossNamed |= unit && unit->IsLeaderOrBoss();
        anyHit |= ImpactSingleUnit(unit, unitType, dealerUnit, true);
    };

    // When both ids match, one call covers both roles; two calls could hit the same unit twice.
    if (_targetId == _dealer.id) {
        if (_toTarget || _toMe) hitOwnSide(dealerUnit, DealedUnitType::CasterAndTarget);
    } else {
        if (_toTarget && _targetId) {
            Unit* target = model.GetUnit(_targetId);
            if (_targetId->teamId == _dealer.id->teamId) {
                hitOwnSide(target, DealedUnitType::TargetTeammate);
            } else {
                // Unlike a unit of the dealer's own team, this target stays out of reach while it
                // is in State_SummoningUndetected.
                anyHit |= ImpactSingleUnit(target, DealedUnitType::Target, dealerUnit, false);
            }
        }
        if (_toMe) hitOwnSide(dealerUnit, DealedUnitType::Caster);
    }

    if (_toTeamLeaderOrBoss && !leaderOrBossNamed) {
        if (Team* team = model.GetTeam(_dealer.id->teamId))
            hitOwnSide(team->GetLeaderOrBoss(), DealedUnitType::Teammate);
    }
    return anyHit;
}

bool Deal::ImpactSingleUnit(Unit* unit, DealedUnitType unitType, Unit* dealerUnit, bool canHitUndetectable) {
    if (!unit) return false;
    const bool hit = DoImpactSingleUnit(*unit, unitType, dealerUnit, canHitUndetectable);
    ApplyBuffSum(ModelHandler::instance()->GetTeam(unit->GetTeamId()));
    return hit;
}

// Checks world, state and history, but no area or line of sight, since the unit was named
// directly.
bool Deal::DoImpactSingleUnit(Unit& unit, DealedUnitType unitType, Unit* dealerUnit, bool canHitUndetectable) {
    uint64_t unhitMask = UnitFlag::State_Die | UnitFlag::State_Freefall | UnitFlag::Inborn_NoHit;
    if (!_canHitUnmovableAir) unhitMask |= UnitFlag::State_UnmovableAir;
    if (!canHitUndetectable) unhitMask |= UnitFlag::State_SummoningUndetected;
    // The world masks need one common bit: 1 and 3 meet, 1 and 2 do not.
    if (!(unit.GetWorldMask() & _dealer.worldMask) || unit.IsFlagOn(unhitMask)) return false;

    const bool hitBefore = WasHitBefore(unit);
    if (hitBefore && !_keepImpactsOnlyInArea) return false;
    if (_ignoreRecorder) _ignoreRecorder->Record(unit.GetTargetingHistoryUnit());
    ApplyImpactData(unit, unitType, dealerUnit, hitBefore);
    return true;
}

bool Deal::IsIgnoredTeam(const Team& team, bool& isEnemyTeam) const {
    isEnemyTeam = team.GetAllianceId() != _dealer.id->allianceId;
    if (!(team.GetWorldMask() & _dealer.worldMask)) return true;
    // The target may be among the enemies, so `_toTarget` alone keeps an enemy team in the scan;
    // IsIgnoredUnit then drops its other units.
    if (isEnemyTeam) return !(_toEnemies || _toTarget || _toEnemyMapObjects);

    // Allies of another team are never reached.
    if (team.GetTeamId() != _dealer.id->teamId) return true;
    if (_toTeammates || _toTeamLeaderOrBoss || _toMe || _toTeamMapObjects) return false;
    // With target impacts alone, the dealer's team is scanned just when the target belongs to it:
    // with the dealer on team 1 and the target on team 2, team 1 is skipped.
    return !(_toTarget && _targetId && _targetId->teamId == team.GetTeamId());
}

bool Deal::IsIgnoredUnit(const Unit& unit, bool isEnemyTeam, DealedUnitType& unitType) const {
    if (unit.IsFlagOn(UnhitMask)) return true;

    // Stores the role and answers whether to skip the unit. An unwanted role still passes for the
    // own side's leader or boss when `_toTeamLeaderOrBoss` is set: with `_toTeammates` false, the
    // leader is hit as Teammate while an ordinary teammate is skipped.
    const auto ignoredAs = [&](DealedUnitType role, bool wanted) {
        unitType = role;
        return !wanted && (isEnemyTeam || !_toTeamLeaderOrBoss || !unit.IsLeaderOrBoss());
    };
    // The target is tested ahead of the trap checks, so a trap that is the target counts as the
    // target and not as a map object.
    const bool isTarget = unit.GetId() == _targetId;
    if (isEnemyTeam) {
        if (isTarget) return ignoredAs(DealedUnitType::Target, _toTarget);
        if (unit.IsTrap()) return ignoredAs(DealedUnitType::EnemyMapObject, _toEnemyMapObjects);
        return ignoredAs(DealedUnitType::Enemy, _toEnemies);
    }

    const bool isCaster = unit.GetId() == _dealer.id;
    // Tested before the single roles, since either of those would match as well and lose the other
    // half.
    if (isTarget && isCaster) return ignoredAs(DealedUnitType::CasterAndTarget, _toTarget || _toMe);
    if (isTarget) return ignoredAs(DealedUnitType::TargetTeammate, _toTarget);
    if (isCaster) return ignoredAs(DealedUnitType::Caster, _toMe);
    if (unit.IsTrap()) return ignoredAs(DealedUnitType::TeamMapObject, _toTeamMapObjects);
    return ignoredAs(DealedUnitType::Teammate, _toTeammates);
}

// Without a recorder nothing counts as hit before.
bool Deal::WasHitBefore(const Unit& unit) const {
    return _ignoreRecorder && _ignoreRecorder->IsRecorded(unit.GetTargetingHistoryUnit());
}

// A missing dealer or a negative zone index opens nothing.
void Deal::MakeZone(Unit* dealerUnit, Unit* target) const {
    if (!dealerUnit || _impactData->zoneIndex < 0) return;
    ModelHandler::instance()->MakeZone(_dealer.worldMask, dealerUnit, target, _impactData->zoneIndex, _pivotPos);
}

}  // namespace Ostrevan::Ingame::Model
