// What the AI asks: whom to walk to, and whether there is a fight at all.

#include "battle/model/common/model_handler.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

// The defence mode fallback below is not stored in _moveTarget, so it runs again on each call that
// finds no target.
UnitId* Targeting::GetDetectedMoveTargetId(float& dist, bool& hasLOS) {
    if (!_owner) return Describe(nullptr, dist, hasLOS);
    const Candidate* target = GetDetectedMoveTarget(_owner->IsFlagOn(UnitFlag::Inborn_MoveOnlyToLeaderBoss));

    // In defence mode, a unit follows an enemy out of sight only if it was already fighting it.
    if (!target && ModelHandler::instance()->IsDefenseMode() && CanKeepLastValidTargetEnemy() && _candidates) {
        // CanKeepLastValidTargetEnemy returned true, so the enemy is not null, and a candidate
        // whose life has ended, which gives null, cannot match it.
        for (const Candidate& candidate : _candidates->unordered()) {
            if (candidate.GetUnit() == _owner->GetLastValidTargetEnemy()) target = &candidate;
        }
    }
    return Describe(target, dist, hasLOS);
}

// Enemies in sight come before those out of it, and within each, primary targets come first for those who care.
Candidate* Targeting::GetDetectedMoveTarget(bool onlyLeaderBoss) {
    // The stored answer does not tell which onlyLeaderBoss it was found with, so a caller that
    // asks with another value has to mark it bad again, as UpdateCombatOrNot does.
    if (!_badMoveTarget) return _moveTarget;
    SearchAllEnemies();
    _moveTarget = nullptr;
    // Set before the early return, so that finding nobody is remembered as well.
    _badMoveTarget = false;
    if (!_candidates) return nullptr;

    const bool primaryFirst =
        _hasPrimaryCandidates && _owner->IsFlagOn(UnitFlag::Inborn_PrimaryTargeting | UnitFlag::Inborn_Boss);
    // With primaryFirst, up to four passes run: primary in sight, others in sight, primary out of
    // sight, others out of sight. Only the first looks at every candidate; the later ones see just
    // those that the pass before set aside.
    const auto findAmong = [&](bool hasLOS, bool resetEligible) {
        if (!primaryFirst)
            return UpdateDetectedMoveTarget(hasLOS, PrimaryTargetField::Ignore, onlyLeaderBoss, resetEligible);
        return UpdateDetectedMoveTarget(hasLOS, PrimaryTargetField::True, onlyLeaderBoss, resetEligible) ||
               UpdateDetectedMoveTarget(hasLOS, PrimaryTargetField::False, onlyLeaderBoss, false);
    };
    if (findAmong(true, true)) return _moveTarget;
    if (!ModelHandler::instance()->IsDefenseMode() || _owner->GetSkillSummary()->defaultTargetingWithoutLOS)
        findAmong(false, false);
    return _moveTarget;
}

// A candidate that fails only on its primary state or its sight line is marked eligible for the
// next pass. One that is gone, excluded or out of reach loses its mark and is not tested again in
// this run.
bool Targeting::UpdateDetectedMoveTarget(bool hasLOS, PrimaryTargetField primaryTargetField, bool onlyLeaderBoss,
                                         bool resetEligible) {
    const SkillSummary& summary = *_owner->GetSkillSummary();
    const uint64_t excludedMask = (summary.hasAtkToObstacles ? 0 : UnitFlag::Inborn_Obstacle) |
                                  (summary.hasAtkToAirUnits ? 0 : UnitFlag::Mask_AirMover);

    for (int position = 0; position < _candidates->size(); ++position) {
        Candidate& candidate = _candidates->At(position);
        // The exchange stands first because the old mark must go even when resetEligible lets
        // everyone in. A pass that returns early leaves the marks behind its find untouched, so a
        // new run has to start with resetEligible.
        if (!std::exchange(candidate.eligible, false) && !resetEligible) continue;
        Unit* unit = candidate.GetUnit();
        if (!unit || unit->IsFlagOn(excludedMask) || (onlyLeaderBoss && !unit->IsLeaderOrBoss())) continue;

        // Matches is asked first, so a candidate of the wrong kind costs no line test in this
        // pass.
        if (!Matches(*unit, primaryTargetField) || HasLOS(candidate) != hasLOS) {
            candidate.eligible = true;
        } else if (CanReach(*unit)) {
            candidate.eligible = true;
            _moveTarget = &candidate;
            return true;
        }
    }
    return false;
}

bool Targeting::CanReach(Unit& unit) const {
    return CanMoveToAttack(_owner, &unit, _owner->IsCombat() || unit.GetTeamId() == _owner->GetTeamId());
}

// Not a plain question: an enemy found lost is also forgotten by the owner. The early return for
// State_Vegetable forgets nothing, so the enemy can be taken up again once that state ends.
bool Targeting::CanKeepLastValidTargetEnemy() {
    Unit* enemy = _owner->GetLastValidTargetEnemy();
    if (!enemy || _owner->IsFlagOn(UnitFlag::State_Vegetable)) return false;

    const bool lost = enemy->IsFlagOn(NotTargetedMask) ||
                      (enemy->IsTrap() && !_owner->GetSkillSummary()->hasSkillToObstacles) ||
                      (_owner->GetPhy()->IsInBossRoom() && !enemy->GetPhy()->IsInBossRoom()) || !CanReach(*enemy);
    if (lost) _owner->ClearLastValidTargetEnemy();
    return !lost;
}

void Targeting::UpdateCombatOrNot() {
    if (!_owner) return;
    bool combat = CanKeepLastValidTargetEnemy();
    if (!combat) {
        // Reached only when the last enemy cannot be kept, which spares the search otherwise.
        combat = GetDetectedMoveTarget(false) != nullptr;
        // Any enemy starts a fight, but such a unit must not walk to it.
        if (_owner->IsFlagOn(UnitFlag::Inborn_MoveOnlyToLeaderBoss)) {
            _moveTarget = nullptr;
            _badMoveTarget = true;
        }
    }
    _owner->Combat(combat, nullptr);
    if (combat && _owner->GetMonsterGroup()) _owner->GetMonsterGroup()->GroupAd(true);
}

Candidate* Targeting::GetClosestEnemy() {
    if (!_badClosestEnemy) return _closestEnemy;
    SearchAllEnemies();
    // The list is null while there are no enemies, so At(0) has a candidate to return.
    _closestEnemy = _candidates ? &_candidates->At(0) : nullptr;
    _badClosestEnemy = false;
    return _closestEnemy;
}

UnitId* Targeting::GetClosestEnemyId(float& dist, bool& hasLOS) {
    return Describe(GetClosestEnemy(), dist, hasLOS);
}

Vec3 Targeting::GetMyMenInitLookDir(const Vec3& myMenPos) {
    if (!_owner) return kForward;
    const Candidate* closest = GetClosestEnemy();
    const Unit* enemy = closest ? closest->GetUnit() : nullptr;
    // The direction towards the enemy keeps its full length, while the fallback is the owner's own
    // forward direction.
    return enemy ? enemy->GetPhy()->GetRootPos() - myMenPos : _owner->GetPhy()->GetRootForwardXZNorm();
}

// A monster walks through its own side's traps unharmed until it has closed in on a target. From then on it can be
// lured onto them.
void Targeting::UpdatePhy(float) {
    // Once the owner can be hit by these traps, nothing here takes it back and the tests below are
    // skipped.
    if (!_owner || !_owner->IsMonster() || !_owner->DoesKnowEnemies() || _owner->CanBeHitByAllianceTraps()) return;
    Unit* target = _owner->GetTarget();
    const UnitPhy& phy = *_owner->GetPhy();
    // CanTargeting refuses a null target, so the lines below may use it.
    if (!CanTargeting(_owner, target, nullptr) || !IsUnitInRange(target, _owner, phy.GetDetectRange(), nullptr)) return;

    const float reach = _owner->GetSkillSummary()->minNormalAtkDistEnd;
    // The target is already known to be within the detect range, so a reach at least that long
    // needs no second test: with a detect range of 5 and a reach of 6, the target is in reach.
    const bool inReach = phy.GetDetectRange() < reach + FloatToler || IsUnitInRange(target, _owner, reach, nullptr);
    const bool canStrike = inReach && ModelHandler::instance()->HasLineOfSight(
                                          _owner->GetWorldMask(), phy.GetRootPos(), target->GetPhy()->GetRootPos(),
                                          phy.GetBodyRadius(), _owner->GetTrap(), target->GetTrap(), false, false);
    if (canStrike || CanMoveToTrap(*_owner, *target)) _owner->SetCanBeHitByAllianceTraps();
}

}  // namespace Ostrevan::Ingame::Model
