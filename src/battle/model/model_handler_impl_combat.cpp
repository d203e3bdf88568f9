// The facade passes on hits, buffs, orbs, missiles, zones and traps.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

// Combat requests are routed to the manager that handles them, such as those for deals, missiles,
// zones and traps. Hits take two steps: the ResvDeal family hands them to dealMngr, and ApplyDeals
// is the separate call that has it apply them. ApplyDamage and ApplyHeal go around that path and
// act through their own objects. The ResvDeal family drops its hits while the card summon tutorial
// is on, a check the other methods do not make. MakeMarbles is the one method that computes
// something before forwarding.
float ModelHandlerImpl::ApplyDamage(Unit* unit, float hpChange, bool isCri, bool isDot, int fromTeamId,
                                    bool ignoreShield) {
    return _mngrs->damage.Apply(unit, hpChange, isCri, isDot, fromTeamId, ignoreShield);
}

// The argument order differs from ApplyDamage: fromTeamId comes before the two bools. Since int
// and bool convert silently, passing true, false, 2 in the ApplyDamage order would compile and
// arrive as team 1, not critical, and dot.
void ModelHandlerImpl::ApplyHeal(Unit* unit, float hpChange, int fromTeamId, bool isCri, bool isDot) {
    _mngrs->heal.Apply(unit, hpChange, fromTeamId, isCri, isDot);
}

void ModelHandlerImpl::ResvDeal(Unit* dealer, Unit* target, const Setting::ImpactData* impactData, int64_t buffIdMin,
                                const Vec3& hitPos) {
    // The hit is discarded, not postponed, and the void return gives the caller no sign of it. The
    // other ResvDeal variants repeat this guard, so a new variant needs it as well.
    if (IsCardSummonTutorialOn()) return;
    _mngrs->dealMngr.ResvDeal(dealer, target, impactData, buffIdMin, hitPos);
}

// Takes the dealer both as a Unit and as a Dealer record, and passes on the two side by side.
void ModelHandlerImpl::ResvDealByHit(Unit* dealer, const Dealer* dealerInfo, Unit* target,
                                     const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& hitPos) {
    if (IsCardSummonTutorialOn()) return;
    _mngrs->dealMngr.ResvDealByHit(dealer, dealerInfo, target, impactData, buffIdMin, hitPos);
}

// The area form: a pivot, a direction and an optional changed size replace the single hit
// position.
void ModelHandlerImpl::ResvDeal(Unit* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) {
    if (IsCardSummonTutorialOn()) return;
    _mngrs->dealMngr.ResvDeal(dealer, target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir, changedAreaSize,
                              dealOption);
}

// The dealer is a const Dealer and not a Unit, so this path needs no pointer to the unit that
// dealt the hit.
void ModelHandlerImpl::ResvDealByMissile(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                         const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                         const Vec3& areaDir, const DealAreaSize* changedAreaSize, int dealOption) {
    if (IsCardSummonTutorialOn()) return;
    _mngrs->dealMngr.ResvDealByMissile(dealer, target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir,
                                       changedAreaSize, dealOption);
}

// Beyond the missile form, this carries a hit direction, a flag to force it and a trap range.
void ModelHandlerImpl::ResvDealByZone(const Dealer* dealer, Unit* target, HistoryRecorder* ignoreRecorder,
                                      const Setting::ImpactData* impactData, int64_t buffIdMin, const Vec3& pivotPos,
                                      const Vec3& areaDir, const DealAreaSize* changedAreaSize, const Vec3& hitDir,
                                      bool forceToHitDir, const PosRangeXZ* trapRange, int dealOption) {
    if (IsCardSummonTutorialOn()) return;
    _mngrs->dealMngr.ResvDealByZone(dealer, target, ignoreRecorder, impactData, buffIdMin, pivotPos, areaDir,
                                    changedAreaSize, hitDir, forceToHitDir, trapRange, dealOption);
}

// There is no tutorial check here, so deals accepted before the tutorial came on can still be
// applied.
void ModelHandlerImpl::ApplyDeals() {
    _mngrs->dealMngr.ApplyDeals();
}

// Goes straight to dealMngr without a reservation, and the tutorial does not block it.
void ModelHandlerImpl::ApplyBuff(Unit* unit, int64_t buffId, float buffVal, float duration,
                                 const Setting::IBuffData* buffData, bool withUI) {
    _mngrs->dealMngr.ApplyBuff(unit, buffId, buffVal, duration, buffData, withUI);
}

void ModelHandlerImpl::ResvDestroyTrapsAroungLeader(Unit* unit, int paramElem) {
    _mngrs->destroyTrapMngr.ResvDestroyTrapsAroundLeader(unit, paramElem);
}

void ModelHandlerImpl::ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target, int paramElem,
                                    bool buttonClickFx) {
    _mngrs->missileMngr.ThrowMissile(targetWorldMask, thrower, target, paramElem, buttonClickFx);
}

// hasTargetPos is fixed to true, so targetPos counts as given whatever it holds; a zero vector
// means the origin, not "no position".
void ModelHandlerImpl::ThrowMissile(int targetWorldMask, Unit* thrower, Unit* target,
                                    const Setting::MissileParam* missileParam, const Vec3& targetPos,
                                    bool buttonClickFx) {
    _mngrs->missileMngr.ThrowMissile(targetWorldMask, thrower, target, missileParam, /*hasTargetPos=*/true, targetPos,
                                     buttonClickFx);
}

// The flag and the count are forwarded as a pair, and the count is sent even when the flag is
// false.
void ModelHandlerImpl::MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem,
                                bool withSurvivalCardCount, int survivalCardCount) {
    _mngrs->zoneMngr.MakeZone(targetWorldMask, maker, target, paramElem, withSurvivalCardCount, survivalCardCount);
}

// A zone with an explicit position carries no survival card count: the flag is fixed to false and
// the count to 0.
void ModelHandlerImpl::MakeZone(int targetWorldMask, Unit* maker, Unit* target, int paramElem, const Vec3& targetPos) {
    _mngrs->zoneMngr.MakeZone(targetWorldMask, maker, target, paramElem, targetPos, /*withSurvivalCardCount=*/false, 0);
}

void ModelHandlerImpl::MakeZone(int targetWorldMask, Unit* maker, Unit* target, const Setting::ZoneParam* zoneParam,
                                const Vec3& targetPos) {
    _mngrs->zoneMngr.MakeZone(targetWorldMask, maker, target, zoneParam, targetPos, /*withSurvivalCardCount=*/false, 0);
}

void ModelHandlerImpl::StartTileUpDown(int targetWorldMask, Unit* caster, Unit* target, int paramElem) {
    _mngrs->tileUpDownMngr.StartTileUpDown(targetWorldMask, caster, target, paramElem);
}

// Works from data alone, for tile changes that have no caster or target unit.
void ModelHandlerImpl::StartTileUpDown(int worldMask, const Setting::TileUpDownData* data) {
    _mngrs->tileUpDownMngr.StartTileUpDown(worldMask, data);
}

void ModelHandlerImpl::MakeTrap(Unit* unit, bool changeGroundToWall) {
    _mngrs->trapMngr.Make(unit, changeGroundToWall);
}

void ModelHandlerImpl::MakeBarricade(Unit* unit) {
    _mngrs->barricadeMngr.Make(unit);
}

// Shield questions go to zoneMngr, the same manager that makes zones.
bool ModelHandlerImpl::IsUnitInEnemyShield(Unit* unit) {
    return _mngrs->zoneMngr.IsUnitInEnemyShield(unit);
}

// Takes a plain position, radius and alliance id, so a caller can test a spot without a missile
// object.
bool ModelHandlerImpl::IsMissileInEnemyShield(int worldMask, int missileAllianceId, const Vec3& pos, float radius) {
    return _mngrs->zoneMngr.IsMissileInEnemyShield(worldMask, missileAllianceId, pos, radius);
}

// Tests a path from start along delta instead of one spot. hitRatio is filled by the manager
// through the reference; nothing here sets it, so use it only when the result is true.
bool ModelHandlerImpl::TryGetHitEnemyShield(int worldMask, int allianceId, const Vec3& start, const Vec3& delta,
                                            float hitRadius, bool isMissile, float& hitRatio) {
    return _mngrs->zoneMngr.TryGetHitEnemyShield(worldMask, allianceId, start, delta, hitRadius, isMissile, hitRatio);
}

void ModelHandlerImpl::TriggerAvoidance() {
    _mngrs->localAvoidanceMngr.TriggerAvoidance();
}

// Each amount is a flat value plus a share of the leader's maximum. With hp 10, hpRatio 0.25 and a
// maximum of 400, the marbles get 10 + 100 = 110. hp and sp are by-value copies, so the caller's
// variables stay as they were.
void ModelHandlerImpl::MakeMarbles(int worldMask, int hp, int sp, float hpRatio, float spRatio, const Vec3& pos) {
    // Without a leader the ratios add nothing, but the flat amounts are still used.
    if (const Unit* leader = _mngrs->unitMngr.GetMyLeader()) {
        // A ratio at or below the tolerance is skipped, so a negative one never lowers the flat
        // amount.
        if (hpRatio > FloatToler) hp += ToInt(leader->GetStat()->GetMaxHp() * hpRatio);
        // A leader may have no sp object, hence the extra test before reading its maximum.
        if (spRatio > FloatToler && leader->GetSp()) sp += ToInt(leader->GetSp()->GetMaxSp() * spRatio);
    }
    // Runs even when both totals are zero.
    _mngrs->marbleMngr.MakeMarbles(worldMask, hp, sp, pos);
}

}  // namespace Ostrevan::Ingame::Model
