#include "battle/model/targeting/targeting.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void Targeting::SetUnit(Unit& unit, LinkedListNodePool<CandidateList>& candidatePool,
                        CandidateList::Room& candidateRoom) {
    _owner = &unit;
    _candidatePool = &candidatePool;
    _candidateRoom = &candidateRoom;
    _detectArcs.resize(unit.GetUnitData()->detectArcs.size());
    _excludedDetectArcs.resize(_detectArcs.size());
    _hasDetectArcs = _badDetectArcs = !_detectArcs.empty();
    unit.SetTargeting(this);
}

void Targeting::SetSkillTargetingData(const Setting::SkillData* skillData) {
    _targetingData = skillData ? &skillData->targetingData : nullptr;
}

void Targeting::CountTimer(float) {
    _badDetectArcs = _hasDetectArcs;
    ClearCandidates();
    ClearTeammates();
}

void Targeting::Destroy() {
    if (_owner) std::exchange(_owner, nullptr)->SetTargeting(nullptr);
    _targetingData = nullptr;
    ClearCandidates();
    ClearTeammates();
    ReturnToPool();
}

void Targeting::ClearCandidates() {
    if (_badCandidates) return;
    Release(_candidates);
    _dist.Clear();
    _distLeaderOrBoss.Clear();
    _moveTarget = _closestEnemy = nullptr;
    _hasPrimaryCandidates = _candidatesSortedByDist = _hasIgnoredCandidates = false;
    _badCandidates = _badMoveTarget = _badClosestEnemy = true;
}

void Targeting::ClearTeammates() {
    if (_badTeammates) return;
    Release(_teammates);
    _distTeammates.Clear();
    _distTeammateLeaderOrBoss.Clear();
    _hasIgnoredTeammates = false;
    _badTeammates = true;
}

void Targeting::Release(CandidateList*& list) {
    if (!list) return;
    std::exchange(list, nullptr)->Clear();
}

// A unit keeps the lists it was given for as long as it lives and into the next life of its targeting; shared lists
// would each have to grow again for every crowded unit they serve. A crowd larger than a list holds borrows the
// battle's room for the step.
CandidateList* Targeting::Own(CandidateList*& list) {
    if (!list) list = _candidatePool->MakeItem();
    list->SetRoom(_candidateRoom);
    return list;
}

bool Targeting::DistExtreme::HasCandidates(const Setting::TargetingData& targetingParam) const {
    return min < targetingParam.distEnd && (targetingParam.distStart < FloatToler || max > targetingParam.distStart);
}

}  // namespace Ostrevan::Ingame::Model
