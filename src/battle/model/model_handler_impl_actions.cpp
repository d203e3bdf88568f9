// The facade starts the actions of units.

#include "battle/model/model_handler_impl.h"
#include "battle/model/model_mngrs.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

// Requests to start a unit's action go, with their arguments unchanged, to the manager for that
// action, reached through the shared _mngrs. The plain forwards check nothing and return nothing,
// so a caller cannot learn from them whether the action began. TryAvoidHighWall is different: it
// filters the unit, asks the tile map for a way out, and only then starts an airborne or ground
// move and reports true.
void ModelHandlerImpl::StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                                     const Vec3& forceDir, UnitId* makerId) {
    _mngrs->airborneMngr.Start(target, impactParam, forcePos, forceDir, makerId);
}

// With no force position or maker to pass, the caller must have worked out forceDir already.
void ModelHandlerImpl::StartAirborne(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                                     const PosRangeXZ* ignoreWallRange) {
    _mngrs->airborneMngr.Start(target, impactParam, forceDir, ignoreWallRange);
}

// The four bools are matched by position alone, so swapping two of them here or at a call site
// still compiles.
void ModelHandlerImpl::StartDie(Unit* unit, int dealerTeamId, bool deathFall, bool instant, bool canActivateBerserker,
                                bool toHideGoldBox) {
    _mngrs->dieMngr.Start(unit, dealerTeamId, deathFall, instant, canActivateBerserker, toHideGoldBox);
}

// Delayed and immediate deaths share dieMngr, but this one takes a UnitId pointer instead of a
// Unit pointer.
void ModelHandlerImpl::ResvDie(UnitId* id, int dealerTeamId, float delay) {
    _mngrs->dieMngr.Resv(id, dealerTeamId, delay);
}

void ModelHandlerImpl::StartFreefall(Unit* unit) {
    _mngrs->freefallMngr.Start(unit);
}

void ModelHandlerImpl::StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forcePos,
                                      const Vec3& forceDir, UnitId* makerId) {
    _mngrs->knockbackMngr.Start(target, impactParam, forcePos, forceDir, makerId);
}

void ModelHandlerImpl::StartKnockback(Unit* target, const Setting::ImpactParam* impactParam, const Vec3& forceDir,
                                      const PosRangeXZ* ignoreWallRange) {
    _mngrs->knockbackMngr.Start(target, impactParam, forceDir, ignoreWallRange);
}

// paramElem goes through without a range check, as it does for the other starts that take one.
void ModelHandlerImpl::StartLeapAttack(Unit* unit, int paramElem) {
    _mngrs->leapAttackMngr.Start(unit, paramElem);
}

// Not the same as StartLookTarget below: each has its own manager, and only this one takes a
// paramElem.
void ModelHandlerImpl::StartLookingTarget(Unit* unit, int paramElem) {
    _mngrs->lookingTargetMngr.Start(unit, paramElem);
}

void ModelHandlerImpl::StartLookTarget(Unit* unit) {
    _mngrs->lookTargetMngr.Start(unit);
}

// The ByDir, ToPos, ToUnit, ToUnitOffset and ToSquad starts share one moveMngr, while front-rear
// and into-field moves have managers of their own. The caller pointer is untyped and is never
// dereferenced here.
void ModelHandlerImpl::StartMoveByDir(Unit* mover, const Vec3& dir, const void* caller) {
    _mngrs->moveMngr.StartByDir(mover, dir, caller);
}

void ModelHandlerImpl::StartMoveToPos(Unit* mover, const Vec3& pos, const void* caller) {
    _mngrs->moveMngr.StartToPos(mover, pos, caller);
}

void ModelHandlerImpl::StartMoveToUnit(Unit* mover, Unit* target, float moveSpeedScale, const void* caller) {
    _mngrs->moveMngr.StartToUnit(mover, target, moveSpeedScale, caller);
}

void ModelHandlerImpl::StartMoveToUnitOffset(Unit* mover, Unit* target, const Vec3& offset, float moveSpeedScale,
                                             const void* caller) {
    _mngrs->moveMngr.StartToUnitOffset(mover, target, offset, moveSpeedScale, caller);
}

// No squad is passed, so the mover is the only handle given for finding one.
void ModelHandlerImpl::StartMoveToSquad(Unit* mover, const void* caller) {
    _mngrs->moveMngr.StartToSquad(mover, caller);
}

void ModelHandlerImpl::StartMoveFrontRear(Unit* unit, int paramElem) {
    _mngrs->moveFrontRearMngr.Start(unit, paramElem);
}

// This is the same start that TryAvoidHighWall uses for its ground move, but called directly it
// skips that method's checks.
void ModelHandlerImpl::StartMoveIntoField(Unit* unit, const Vec3& dir, float dist) {
    _mngrs->moveIntoFieldMngr.Start(unit, dir, dist);
}

// Starts driven by a buff share this argument order: target, buff data, duration, hit direction,
// maker. Panic, shock, stun, on-off buffs and levitation follow it too.
void ModelHandlerImpl::StartNoMove(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                   UnitId* makerId) {
    _mngrs->noMoveMngr.Start(target, buffData, duration, hitDir, makerId);
}

void ModelHandlerImpl::StartPanic(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                  UnitId* makerId) {
    _mngrs->panicMngr.Start(target, buffData, duration, hitDir, makerId);
}

void ModelHandlerImpl::StartRush(Unit* unit, int paramElem) {
    _mngrs->rushMngr.Start(unit, paramElem);
}

void ModelHandlerImpl::StartShock(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                  UnitId* makerId) {
    _mngrs->shockMngr.Start(target, buffData, duration, hitDir, makerId);
}

void ModelHandlerImpl::StartStun(Unit* target, const Setting::IBuffData* buffData, float duration, const Vec3& hitDir,
                                 UnitId* makerId) {
    _mngrs->stunMngr.Start(target, buffData, duration, hitDir, makerId);
}

// A stun without buff data or a hit direction; the shorter argument list picks the other Start
// overload of the same manager.
void ModelHandlerImpl::StartStun(Unit* target, float duration, UnitId* makerId) {
    _mngrs->stunMngr.Start(target, duration, makerId);
}

// duration is forwarded even when hasDuration is false, so the flag has to travel with it.
void ModelHandlerImpl::StartTurn(Unit* unit, bool hasDuration, float duration, float anglePerSec) {
    _mngrs->turnMngr.Start(unit, hasDuration, duration, anglePerSec);
}

void ModelHandlerImpl::StartTurnAttack(Unit* unit, int paramElem) {
    _mngrs->turnAttackMngr.Start(unit, paramElem);
}

void ModelHandlerImpl::StartZeroUpdate(Unit* unit) {
    _mngrs->zeroUpdateMngr.Start(unit);
}

void ModelHandlerImpl::StartBuffOnOff(Unit* target, const Setting::IBuffData* buffData, float duration,
                                      const Vec3& hitDir, UnitId* makerId) {
    _mngrs->buffOnOffMngr.Start(target, buffData, duration, hitDir, makerId);
}

void ModelHandlerImpl::StartLevitation(Unit* target, const Setting::IBuffData* buffData, float duration,
                                       const Vec3& hitDir, UnitId* makerId) {
    _mngrs->levitationMngr.Start(target, buffData, duration, hitDir, makerId);
}

// Returns true only after a start call has been made. An air mover may search over air in either
// mode; another unit may do so only when avoidByAirborne is set and NoAirborneToDeathFallMask is
// not on.
bool ModelHandlerImpl::TryAvoidHighWall(Unit* unit, bool avoidOnlyChangedTiles, bool avoidByAirborne) {
    // The null test must stay first because the other two conditions dereference unit.
    if (!unit || unit->IsFlagOn(AvoidHighWallIgnoreMask) || unit->GetUnitData()->moveFreely) return false;
    // A boss is refused only the airborne way out; with avoidByAirborne false it can still be
    // moved along the ground.
    if (avoidByAirborne && unit->IsBoss()) return false;

    // Lesser units may be thrown over a pit; a leader or mount always lands on ground.
    const bool overAir =
        unit->IsFlagOn(UnitFlag::Mask_AirMover) || (avoidByAirborne && !unit->IsFlagOn(NoAirborneToDeathFallMask));
    // A unit without a squad counts as unable to cross traps.
    const bool canMoveOverTrap = unit->GetSquad() && unit->GetSquad()->CanMoveOverTrap();
    // These are outputs of the search below and are read only once it succeeds.
    Vec3 avoidDir, ignoreWallMin, ignoreWallMax;
    float avoidDist = 0;
    // The search uses the body's root position and radius. When it finds no way out, the unit is
    // left alone and no action starts.
    if (!_mngrs->tileMap.TryGetAvoidDirFromHighWall(avoidOnlyChangedTiles, overAir, canMoveOverTrap,
                                                    unit->GetPhy()->GetRootPos(), unit->GetPhy()->GetBodyRadius(),
                                                    avoidDir, avoidDist, ignoreWallMin, ignoreWallMax)) {
        return false;
    }
    // Only the airborne start receives the ignore-wall bounds; the ground move gets just direction
    // and distance.
    if (avoidByAirborne) {
        _mngrs->airborneMngr.Start(unit, avoidDir, avoidDist, ignoreWallMin, ignoreWallMax);
    } else {
        _mngrs->moveIntoFieldMngr.Start(unit, avoidDir, avoidDist);
    }
    // Means a start was requested; neither manager's response is looked at.
    return true;
}

}  // namespace Ostrevan::Ingame::Model
