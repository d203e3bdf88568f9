// Finding this step's candidates.

#include <typeinfo>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/geometry/hit_circle.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/i_detector_ctrl.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/spot_grid.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

namespace {

// Turns most of the battle away by root positions alone, before any collider is touched.
bool IsSurelyBeyond(const Vec3& rootPos, float boundingRadius, const Vec3& center, float range) {
    return SpotGrid::IsSurelyBeyond(rootPos.x, rootPos.z, boundingRadius, center, range);
}

bool IsSurelyBeyond(const Unit& unit, const Vec3& center, float range) {
    return IsSurelyBeyond(unit.GetPhy()->GetRootPos(), unit.GetPhy()->GetBoundingRadius(), center, range);
}

// The body when it is a single circle, as nearly every body is. The search measures it inline, without a virtual call,
// so that its loop keeps its values in registers.
const GeoMath::HitCircle* AsOnlyCircle(GeoMath::HitColliders colliders) {
    if (colliders.size() != 1 || !colliders[0] || typeid(*colliders[0]) != typeid(GeoMath::HitCircle)) return nullptr;
    return static_cast<const GeoMath::HitCircle*>(colliders[0]);
}

}  // namespace

bool Targeting::HistoryFilter::RejectsAll() const {
    return candidateRecorder && !candidateRecorder->HasRecorded();
}

bool Targeting::HistoryFilter::Rejects(const Unit& unit) const {
    const HistoryUnit* key = unit.GetTargetingHistoryUnit();
    return (candidateRecorder && !candidateRecorder->IsRecorded(key)) ||
           (ignoreRecorder && ignoreRecorder->IsRecorded(key));
}

void Targeting::Search(const Setting::TargetingData& targetingParam, HistoryFilter filter) {
    if (IsTeammateRule(targetingParam)) {
        SearchTeammates(filter);
    } else {
        SearchEnemies(filter);
    }
}

// The enemies in order of distance, with none left out for having been targeted before.
void Targeting::SearchAllEnemies() {
    if (_hasIgnoredCandidates) ClearCandidates();
    SearchEnemies({});
    SortCandidatesByDist();
}

// A unit sees what its circle and arcs reach, the enemy it last fought and, in the boss room, the whole room. A leader
// that sees nothing takes the nearest enemy wherever it is.
void Targeting::SearchEnemies(HistoryFilter filter) {
    if (!_badCandidates) return;
    _badCandidates = false;
    if (_owner) _owner->SetTargetingInUse();
    _candidatesSortedByDist = true;
    if (!_owner || _owner->IsFlagOn(UnitFlag::State_Vegetable)) return;
    _hasIgnoredCandidates = filter.RejectsAll();
    if (_hasIgnoredCandidates) return;
    if (_ownCandidates) _ownCandidates->FetchForAdds();

    UpdateDetectArea();
    const Vec3 center = _owner->GetPhy()->GetRootPos();
    const float range = _owner->GetPhy()->GetDetectRange();
    const uint64_t untargetableMask = GetUntargetableMask(*_owner, nullptr);
    const Unit* lastEnemy = _owner->GetLastValidTargetEnemy();
    const bool inBossRoom = _owner->GetPhy()->IsInBossRoom();
    const bool filtered = filter.IsSet();
    const bool onlyCircleMatters = !inBossRoom && !filtered && _detectArcs.empty();
    const bool ownerIsBoss = _owner->IsBoss();

    bool leaderFallback = _owner->IsLeader();
    Unit* closestUnseen = nullptr;
    float closestUnseenDist = kFloatMax;
    int mostFound = 0;
    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (!(team->GetWorldMask() & _owner->GetWorldMask()) || team->GetAllianceId() == _owner->GetAllianceId())
            continue;
        // The team's spots spare a visit to each unit that is far away.
        // Nothing that the loop calls changes the team, so its units are read through a plain pointer.
        const std::vector<Unit*>& unitList = team->GetUnits();
        Unit* const* units = unitList.data();
        mostFound += static_cast<int>(unitList.size());
        if (_candidateRoom) _candidateRoom->Expect(mostFound);
        const Team::Spot* spots = onlyCircleMatters ? team->GetSpots().data() : nullptr;
        const Team::SpotRefs* spotRefs = spots ? team->GetSpotRefs().data() : nullptr;
        // Fresh spots hold each slot's unit, so the last enemy stands in this slot or in none of the team's.
        const UnitId* lastId = lastEnemy ? lastEnemy->GetId() : nullptr;
        const int lastSlot = lastId && lastId->recordId >= 0 && lastId->recordId < std::ssize(unitList) &&
                                     units[lastId->recordId] == lastEnemy
                                 ? lastId->recordId
                                 : -1;
        // Away from the leader's fallback, the team's grid hands over the slots that the spots could keep, in the order
        // of the scan: those that its own test of the spots' distance does not turn away, which is the scan's first.
        SpotGrid::Walk walk(nullptr, static_cast<int>(unitList.size()));
        if (spots && !leaderFallback) walk = team->SlotsInReach(center, range, lastSlot);
        // Inlined into both walks below, so that the scan of a whole team stays the plain loop it was.
        const auto visit = [&](int slot) __attribute__((always_inline)) {
            Unit* unit = units[slot];
            if (spots && !leaderFallback &&
                IsSurelyBeyond(Vec3(spots[slot].x, 0, spots[slot].z), spots[slot].boundingRadius, center, range) &&
                unit != lastEnemy)
                return;
            if (!unit) return;
            if (unit->IsFlagOn(untargetableMask) || (inBossRoom && !unit->GetPhy()->IsInBossRoom())) return;
            if ((ownerIsBoss || unit->IsBoss()) && !IsBossFightOpen(*unit)) return;
            if (filtered && filter.Rejects(*unit)) {
                _hasIgnoredCandidates = true;
                leaderFallback = false;
                return;
            }

            const bool known = inBossRoom || unit == lastEnemy;
            const bool evenIfUnseen = known || leaderFallback;
            // The spot knows the unit's body and data without a visit to them; the colliders are asked for still,
            // as that places them, but their list is read only where the body is not a lone circle, so that the
            // loop does not carry it.
            UnitPhy& phy = *unit->GetPhy();
            const GeoMath::HitCircle* circle = nullptr;
            if (spots) {
                phy.GetHitColliders();
                circle = spotRefs[slot].circle;
            } else {
                circle = AsOnlyCircle(phy.GetHitColliders());
            }
            const bool zeroRadius = spots ? spotRefs[slot].zeroRadius : !unit->GetUnitData()->hasHitRadius;
            bool detected = false;
            float dist = kFloatMax;
            if (circle) {
                // What the loop in Measure works out for one collider.
                const float circleDist = circle->GetDistXZFrom(center, zeroRadius);
                detected = circleDist < range || IsInDetectArcs(circle, zeroRadius);
                if (detected || evenIfUnseen) dist = std::min(dist, circleDist);
            } else {
                dist = Measure(phy.GetHitColliders(), zeroRadius, center, range, evenIfUnseen, detected);
            }
            if (known || detected) {
                MakeCandidate(*unit, dist);
                leaderFallback = false;
            } else if (dist < closestUnseenDist) {
                closestUnseen = unit;
                closestUnseenDist = dist;
            }
        };
        // The usual search, by a unit that is neither a leader nor a boss out on the field, asks only the spots and the
        // circles, and keeps its extremes in registers.
        if (spots && !leaderFallback && !ownerIsBoss) {
            DistExtreme dist;
            DistExtreme distLeaderOrBoss;
            bool hasPrimary = false;
            const auto visitSpot = [&](int slot) __attribute__((always_inline)) {
                // The spot is all that is read of a slot that is out of reach or may not be taken.
                const Team::Spot& spot = spots[slot];
                const bool known = slot == lastSlot;
                const Vec3 rootPos(spot.x, 0, spot.z);
                if (IsSurelyBeyond(rootPos, spot.boundingRadius, center, range) && !known) return;
                // The spot's flags spare a visit to each unit that may not be taken.
                if (!spot.id || spot.flags.IsOn(untargetableMask)) return;
                if (spot.flags.IsOn(UnitFlag::Inborn_Boss) && !IsBossFightOpen(*spotRefs[slot].unit)) return;
                bool detected = false;
                float found = kFloatMax;
                const auto measureCircle = [&](float circleDist) __attribute__((always_inline)) {
                    detected = circleDist < range;
                    if (detected || known) found = std::min(found, circleDist);
                };
                // A circle over the root is where the spot says, placed or not, so the body is left unvisited: it is
                // placed when it is next read, from the same root.
                if (spot.HasRootCircle()) {
                    measureCircle(GeoMath::HitCircle::DistXZFrom(rootPos, spot.rootCircleRadius, center, false));
                } else if (const GeoMath::HitCircle* circle = spotRefs[slot].circle) {
                    units[slot]->GetPhy()->GetHitColliders();
                    measureCircle(circle->GetDistXZFrom(center, spotRefs[slot].zeroRadius));
                } else {
                    found = Measure(units[slot]->GetPhy()->GetHitColliders(), spotRefs[slot].zeroRadius, center, range,
                                    known, detected);
                }
                if (!known && !detected) return;
                if (!_candidates) _candidates = Own(_ownCandidates);
                _candidates->Add(spot.id, found);
                dist.Update(found);
                if (spot.flags.IsOn(UnitFlag::Inborn_LeaderOrBoss)) distLeaderOrBoss.Update(found);
                hasPrimary |= spot.flags.IsOn(UnitFlag::Inborn_PrimaryTarget);
            };
            if (walk.IsWhole()) {
                for (int slot = static_cast<int>(unitList.size()) - 1; slot >= 0; --slot) visitSpot(slot);
            } else {
                for (int word = walk.WordCount() - 1; word >= 0; --word) {
                    for (uint64_t bits = walk.Word(word); bits;) visitSpot(SpotGrid::Walk::PopHighest(bits, word));
                }
            }
            _dist.Merge(dist);
            _distLeaderOrBoss.Merge(distLeaderOrBoss);
            _hasPrimaryCandidates |= hasPrimary;
            continue;
        }
        if (walk.IsWhole()) {
            for (int slot = static_cast<int>(unitList.size()) - 1; slot >= 0; --slot) visit(slot);
            continue;
        }
        for (int word = walk.WordCount() - 1; word >= 0; --word) {
            for (uint64_t bits = walk.Word(word); bits;) visit(SpotGrid::Walk::PopHighest(bits, word));
        }
    }
    if (leaderFallback && closestUnseen) MakeCandidate(*closestUnseen, closestUnseenDist);
}

// The distance to the nearest of the unit's colliders that is seen, or of them all. A collider is seen inside the
// detect circle around `center` or inside a detect arc.
float Targeting::Measure(GeoMath::HitColliders colliders, bool zeroRadius, const Vec3& center, float range,
                         bool evenIfUnseen, bool& detected) const {
    float minDist = kFloatMax;
    for (const GeoMath::IHitCollider* collider : colliders) {
        if (!collider) continue;
        const float dist = collider->GetDistXZFrom(center, zeroRadius);
        const bool seen = dist < range || IsInDetectArcs(collider, zeroRadius);
        if (seen || evenIfUnseen) minDist = std::min(minDist, dist);
        detected |= seen;
    }
    return minDist;
}

void Targeting::SearchTeammates(HistoryFilter filter) {
    if (!_badTeammates) return;
    _badTeammates = false;
    if (_owner) _owner->SetTargetingInUse();
    if (!_owner || _owner->IsFlagOn(UnitFlag::State_Vegetable)) return;
    const Team* team = ModelHandler::instance()->GetTeam(_owner->GetTeamId());
    if (!team) return;
    _hasIgnoredTeammates = filter.RejectsAll();
    if (_hasIgnoredTeammates) return;

    const Vec3 center = _owner->GetPhy()->GetRootPos();
    const float range = _owner->GetSkillSummary()->maxDistEndToTeammates;
    const GeoMath::Circle circle(center, range);
    const auto visit = [&](Unit * unit) __attribute__((always_inline)) {
        if (unit == _owner) return MakeTeammate(*unit, 0);
        if (!filter.IsSet() && IsSurelyBeyond(*unit, center, range)) return;
        if (!CanTargeting(_owner, unit, nullptr)) return;

        float dist = 0;
        if (filter.Rejects(*unit)) {
            _hasIgnoredTeammates = true;
        } else if (circle.DoesOverlap(unit->GetPhy()->GetHitColliders(), !unit->GetUnitData()->hasHitRadius, dist)) {
            MakeTeammate(*unit, dist);
        }
    };

    // Without a filter the team's grid spares the far ones, the owner always among those it hands over.
    const std::vector<Unit*>& units = team->GetUnits();
    if (_candidateRoom) _candidateRoom->Expect(static_cast<int>(units.size()));
    const UnitId* ownId = _owner->GetId();
    const int ownSlot =
        ownId && ownId->recordId >= 0 && ownId->recordId < std::ssize(units) && units[ownId->recordId] == _owner
            ? ownId->recordId
            : -1;
    const SpotGrid::Walk walk = filter.IsSet() ? SpotGrid::Walk(nullptr, 0) : team->SlotsNear(center, range, ownSlot);
    if (walk.IsWhole()) {
        for (Unit* unit : LastToFirst(units)) visit(unit);
        return;
    }
    for (int word = walk.WordCount() - 1; word >= 0; --word) {
        for (uint64_t bits = walk.Word(word); bits;) {
            if (Unit* unit = units[SpotGrid::Walk::PopHighest(bits, word)]) visit(unit);
        }
    }
}

inline void Targeting::MakeCandidate(Unit& unit, float dist) {
    if (!_candidates) _candidates = Own(_ownCandidates);
    _candidates->Add(unit.GetId(), dist);
    _dist.Update(dist);
    if (unit.IsLeaderOrBoss()) _distLeaderOrBoss.Update(dist);
    _hasPrimaryCandidates |= unit.IsFlagOn(UnitFlag::Inborn_PrimaryTarget);
}

void Targeting::MakeTeammate(Unit& unit, float dist) {
    if (!_teammates) _teammates = Own(_ownTeammates);
    _teammates->Add(unit.GetId(), dist, unit.GetStat()->GetHpRatio());
    _distTeammates.Update(dist);
    if (unit.IsLeaderOrBoss()) _distTeammateLeaderOrBoss.Update(dist);
}

void Targeting::SortCandidatesByDist() {
    if (!_candidates || _candidatesSortedByDist) return;
    _candidates->SortBy([](const Candidate& candidate) { return candidate.dist; });
    _candidatesSortedByDist = true;
}

// Nearest to the middle of them all first.
void Targeting::SortCandidatesByCrowdedness() {
    if (!_candidates || !_candidatesSortedByDist) return;
    _candidatesSortedByDist = false;

    Vec3 sum = kZero3;
    int count = 0;
    for (const Candidate& candidate : _candidates->unordered()) {
        const Unit* unit = candidate.GetUnit();
        if (!unit) continue;
        sum += unit->GetPhy()->GetRootPos();
        ++count;
    }
    if (count == 0) return;

    const Vec3 centroid = sum / static_cast<float>(count);
    _candidates->SortBy([&](const Candidate& candidate) {
        const Unit* unit = candidate.GetUnit();
        return unit ? SqrLengthXZ(unit->GetPhy()->GetRootPos() - centroid) : kFloatMax;
    });
}

void Targeting::UpdateDetectArea() {
    if (!_badDetectArcs) return;
    _badDetectArcs = false;
    _owner->SetTargetingInUse();

    const UnitPhy& phy = *_owner->GetPhy();
    Vec3 dir = phy.GetRootForwardXZNorm();
    const IDetectorCtrl* detector = _owner->GetDetectorCtrl();
    if (detector && detector->IsOnCtrl()) dir = GeoMath::FromBodyFrame(DirectionOfYaw(detector->GetNextAngle()), dir);

    for (size_t i = 0; i < _detectArcs.size(); ++i) {
        const Setting::UnitData::DetectArc& arc = _owner->GetUnitData()->detectArcs[i];
        const Vec3 pivot = phy.GetRootPos() + GeoMath::FromBodyFrame(arc.offset, dir);
        _detectArcs[i].Set(pivot, dir, arc.angle, arc.radius);
        if (arc.hasExcludedTri) _excludedDetectArcs[i].Set(pivot, dir, arc.angle, arc.excludedTriLength);
    }
}

bool Targeting::IsInDetectArcs(const GeoMath::IHitCollider* collider, bool zeroRadius) const {
    for (size_t i = 0; i < _detectArcs.size(); ++i) {
        if (!_detectArcs[i].DoesOverlap(collider, zeroRadius)) continue;
        const bool hasExcludedPart = _owner->GetUnitData()->detectArcs[i].hasExcludedTri;
        if (!hasExcludedPart || !_excludedDetectArcs[i].DoesOverlap(collider, zeroRadius)) return true;
    }
    return false;
}

}  // namespace Ostrevan::Ingame::Model
