// Choosing the target of a skill.

#include "battle/model/targeting/targeting.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

using Setting::TargetingData;

// A null rule gives a null id and kFloatMax as the distance; whether the sight line is known is
// dropped here.
UnitId* Targeting::SelectTarget(const TargetingData* targetingParam, float& distToTarget) {
    bool hasLOS = false;
    return Describe(targetingParam ? SelectTarget(*targetingParam) : nullptr, distToTarget, hasLOS);
}

// A candidate whose unit can no longer be found is described just like no candidate: null id,
// kFloatMax, no sight. Both outputs are written on every path.
UnitId* Targeting::Describe(const Candidate* candidate, float& dist, bool& hasLOS) {
    const Unit* unit = candidate ? candidate->GetUnit() : nullptr;
    dist = unit ? candidate->dist : kFloatMax;
    hasLOS = unit && candidate->HasKnownSight();
    return unit ? unit->GetId() : nullptr;
}

bool Targeting::CanSelectTarget(const TargetingData* targetingParam) {
    if (!targetingParam) return false;
    const TargetingData& rule = *targetingParam;
    Search(rule, {});
    if (!HasCandidatesInRange(rule)) return false;
    // With no kind of unit barred and no line to test, the range check above settles the answer
    // without a walk through the list.
    if (rule.canToObstacles && rule.canToAirUnits && rule.withoutLOS && !rule.needStraightMoveLine) return true;
    if (IsTeammateRule(rule)) return SelectMinHpRatioTeammateTarget(rule) != nullptr;
    // Any hit will do, so the list is not sorted for this. The flag tells the pass whether it may
    // stop at the first candidate that is too far.
    return GetFirstEligible(*_candidates, 0, _candidates->size(), _candidatesSortedByDist, rule,
                            PrimaryTargetField::Ignore, true) != nullptr;
}

Candidate* Targeting::SelectTarget(const TargetingData& targetingParam) {
    // Does nothing while the list is still good, so a filtered search made just before by
    // ChangeToNewTarget stays in force.
    Search(targetingParam, {});
    // The selectors below dereference their list unchecked and rely on this test.
    if (!HasCandidatesInRange(targetingParam)) return nullptr;
    if (targetingParam.onlyToFriendlyLeaderOrBoss) return SelectFriendlyLeaderOrBoss(targetingParam);
    if (targetingParam.toMinHpRatioTeammate) return SelectMinHpRatioTeammateTarget(targetingParam);
    if (targetingParam.toMostCrowded) return SelectMostCrowdedTarget(targetingParam);
    return targetingParam.randomTarget ? SelectRandomTarget(targetingParam) : SelectMinDistTarget(targetingParam);
}

// For an owner with primary targeting, a primary target wins over a nearer ordinary one: with an
// ordinary enemy at 3 and a primary one at 5, the latter is taken if it passes the rule. Otherwise
// the second pass, without a reset, looks only at those the first left marked.
Candidate* Targeting::SelectMinDistTarget(const TargetingData& targetingParam) {
    SortCandidatesByDist();
    const auto pass = [&](PrimaryTargetField field, bool resetEligible) {
        return GetFirstEligible(*_candidates, 0, _candidates->size(), true, targetingParam, field, resetEligible);
    };
    if (!_hasPrimaryCandidates || !_owner->IsFlagOn(UnitFlag::Inborn_PrimaryTargeting))
        return pass(PrimaryTargetField::Ignore, true);
    Candidate* primary = pass(PrimaryTargetField::True, true);
    return primary ? primary : pass(PrimaryTargetField::False, false);
}

Candidate* Targeting::SelectRandomTarget(const TargetingData& targetingParam) {
    SortCandidatesByDist();
    const auto pass = [&](int start, int end) {
        return GetFirstEligible(*_candidates, start, end, true, targetingParam, PrimaryTargetField::Ignore, true);
    };
    // Starts at a random position and wraps round. With 5 candidates and a start of 3, it tries 3
    // and 4, then 0, 1 and 2. The wrap also matters because the first part stops at the first
    // candidate out of range, while nearer ones stand before the start.
    const int start = Random::Range(0, _candidates->size());
    Candidate* found = pass(start, _candidates->size());
    return found ? found : pass(0, start);
}

Candidate* Targeting::SelectMostCrowdedTarget(const TargetingData& targetingParam) {
    SortCandidatesByCrowdedness();
    // The order is by distance to the centroid, not to the owner, so a candidate out of range says
    // nothing about those after it, hence the false.
    return GetFirstEligible(*_candidates, 0, _candidates->size(), false, targetingParam, PrimaryTargetField::Ignore,
                            true);
}

Candidate* Targeting::SelectMinHpRatioTeammateTarget(const TargetingData& targetingParam) {
    return GetFirstEligible(*_teammates, 0, _teammates->size(), false, targetingParam, PrimaryTargetField::Ignore,
                            true);
}

// The same pass: the rule itself leaves only leaders and bosses.
Candidate* Targeting::SelectFriendlyLeaderOrBoss(const TargetingData& targetingParam) {
    return SelectMinHpRatioTeammateTarget(targetingParam);
}

// A candidate that fails only on being, or not being, a primary target stays marked for a pass without a reset.
Candidate* Targeting::GetFirstEligible(CandidateList& list, int searchStart, int searchEnd, bool sortedByDist,
                                       const TargetingData& targetingParam, PrimaryTargetField primaryTargetField,
                                       bool resetEligible) {
    const bool onlyLeaderOrBoss = targetingParam.onlyToLeaderOrBoss || targetingParam.onlyToFriendlyLeaderOrBoss ||
                                  _owner->IsFlagOn(UnitFlag::Inborn_AttackOnlyLeaderBoss);
    const uint64_t excludedMask = (targetingParam.canToObstacles ? 0 : UnitFlag::Inborn_Obstacle) |
                                  (targetingParam.canToAirUnits ? 0 : UnitFlag::Mask_AirMover);

    for (int position = searchStart; position < searchEnd; ++position) {
        Candidate& candidate = list.At(position);
        // The mark is cleared before the tests, so every rejection below leaves it off unless it
        // is set again. With a reset, the old mark is ignored.
        if (!std::exchange(candidate.eligible, false) && !resetEligible) continue;
        const Unit* unit = candidate.GetUnit();
        if (!unit || unit->IsFlagOn(excludedMask) || (onlyLeaderOrBoss && !unit->IsLeaderOrBoss())) continue;
        if (!Matches(*unit, primaryTargetField)) {
            candidate.eligible = true;
            continue;
        }

        // The far end is exclusive. With distEnd 8 and sorted distances 3, 7 and 8, the walk ends
        // at 8; in an unsorted list it only skips that one.
        if (candidate.dist >= targetingParam.distEnd) {
            if (sortedByDist) break;
            continue;
        }
        // The near end is exclusive too, but a distStart within FloatToler counts as none.
        // Otherwise the owner, listed among its teammates at distance 0, would be turned away.
        if (targetingParam.distStart > FloatToler && candidate.dist <= targetingParam.distStart) continue;
        // The line tests come last, so they are made only for candidates that pass everything
        // else.
        if (targetingParam.needStraightMoveLine && !HasStraightMoveLine(candidate)) continue;
        if (!targetingParam.withoutLOS && !HasLOS(candidate)) continue;
        candidate.eligible = true;
        return &candidate;
    }
    return nullptr;
}

bool Targeting::Matches(const Unit& unit, PrimaryTargetField primaryTargetField) {
    return primaryTargetField == PrimaryTargetField::Ignore ||
           unit.IsFlagOn(UnitFlag::Inborn_PrimaryTarget) == (primaryTargetField == PrimaryTargetField::True);
}

// True only when the rule's list exists.
bool Targeting::HasCandidatesInRange(const TargetingData& targetingParam) const {
    // MakeTeammate creates the list before it updates these distances, so a match here means that
    // _teammates may be dereferenced.
    if (targetingParam.onlyToFriendlyLeaderOrBoss) return _distTeammateLeaderOrBoss.HasCandidates(targetingParam);
    if (targetingParam.toMinHpRatioTeammate) return _distTeammates.HasCandidates(targetingParam);
    if (!_candidates) return false;
    const bool onlyLeaderOrBoss =
        targetingParam.onlyToLeaderOrBoss || _owner->IsFlagOn(UnitFlag::Inborn_AttackOnlyLeaderBoss);
    // Leaders and bosses have distances of their own, so an ordinary enemy in range cannot pass
    // for one.
    return (onlyLeaderOrBoss ? _distLeaderOrBoss : _dist).HasCandidates(targetingParam);
}

// The line is tested on first demand and the answer kept in the candidate, so further passes over
// the same list reuse it.
bool Targeting::HasLOS(Candidate& candidate) const {
    if (candidate.sight == Candidate::Line::Unknown)
        candidate.sight = Candidate::LineOf(HasTargetingLOS(_owner, candidate.GetUnit()));
    return candidate.sight == Candidate::Line::Clear;
}

bool Targeting::HasStraightMoveLine(Candidate& candidate) const {
    if (candidate.straightMove == Candidate::Line::Unknown)
        candidate.straightMove = Candidate::LineOf(HasStraightMoveLine(_owner, candidate.GetUnit()));
    return candidate.straightMove == Candidate::Line::Clear;
}

// Judges by the rule that UpdateTarget last stored; false while there is none.
bool Targeting::HasValidSkillTarget() {
    return _owner && _targetingData && HasTargetInRange(*_targetingData);
}

// Looks at the owner's present target, not at the candidate lists. The owner must exist, which
// both callers check.
bool Targeting::HasTargetInRange(const TargetingData& targetingParam) const {
    Unit* target = _owner->GetTarget();
    return CanTargeting(_owner, target, &targetingParam) &&
           IsUnitInRange(target, _owner, targetingParam.distEnd, &targetingParam);
}

void Targeting::UpdateTarget(int paramElem) {
    const Setting::TargetUpdateParam* param =
        _owner ? _owner->GetModelEventParam()->GetTargetUpdateParam(paramElem) : nullptr;
    if (!param) return;
    const TargetingData& rule = param->targetingData;
    // Kept as a pointer into the event record for HasValidSkillTarget, so the record must outlive
    // its use there.
    _targetingData = &rule;

    if (param->toNewTarget) {
        ChangeToNewTarget(rule);
    } else if (param->retargeting || IsTeammateRule(rule) || (param->toValidTarget && !HasTargetInRange(rule))) {
        // A teammate rule chooses anew each time, while toValidTarget alone keeps a target still
        // in range. If nothing is found, the target becomes null.
        ChangeTargetOnSkill(SelectTarget(rule));
    } else if (param->lookAtTarget) {
        _owner->UpdateTargetPos();
    }

    IActionCtrl* actions = _owner->GetActionCtrl();
    if (param->lookAtTarget && actions) actions->RecvAnimEvent(Setting::AnimEventType::LookAtTarget, 0, 0);
}

// Prefers a unit that this skill has not yet targeted, and falls back on those that it has.
void Targeting::ChangeToNewTarget(const TargetingData& targetingParam) {
    const bool toTeammate = IsTeammateRule(targetingParam);
    const auto clear = [&] { toTeammate ? ClearTeammates() : ClearCandidates(); };
    // Without the clear, Search would return early and ignore the filter. SelectTarget then
    // searches again with no filter, but finds the list fresh and uses it as it is.
    const auto selectAmong = [&](HistoryFilter filter) {
        clear();
        Search(targetingParam, filter);
        return SelectTarget(targetingParam);
    };

    HistoryRecorder* history = _owner->GetTargetingHistoryRecorder();
    const Candidate* target = selectAmong({.candidateRecorder = nullptr, .ignoreRecorder = history});
    // Worth a second try only if the first left someone out for its history. If both enemies in
    // reach are recorded, the first try finds none and the second admits just those two. With a
    // null history nothing is ever left out.
    if (!target && (toTeammate ? _hasIgnoredTeammates : _hasIgnoredCandidates)) {
        target = selectAmong({.candidateRecorder = history, .ignoreRecorder = nullptr});
    }
    // Must come before the clear, as the target points into the list. The clear then keeps later
    // searches from reusing a filtered list.
    ChangeTargetOnSkill(target);
    clear();
}

// A missing candidate, or one whose unit is gone, sets both targets to null.
void Targeting::ChangeTargetOnSkill(const Candidate* target) {
    Unit* unit = target ? target->GetUnit() : nullptr;
    _owner->SetTarget(unit, false);
    _owner->SetMarkedTarget(unit, false);
}

}  // namespace Ostrevan::Ingame::Model
