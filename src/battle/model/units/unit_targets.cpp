// Whom a unit aims at.

#include "battle/model/geometry/plane.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/targeting_history.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void Unit::ClearTargets() {
    // SetTarget and SetNullTargetPos return early while this flag is up, so it comes down here to
    // let a new target in.
    _animWork->ignoreTargetChange = false;
    ClearTarget();
    ClearMarkedTarget();
    ClearLastValidTargetEnemy();
}

void Unit::SetTarget(Unit* target, bool isKnownEnemy) {
    if (_animWork->ignoreTargetChange) return;
    _target.SetUnit(target);
    if (target) {
        if (_targetingHistoryRecorder) _targetingHistoryRecorder->Record(target->GetTargetingHistoryUnit());
        // A known enemy skips the alliance comparison; a target of the same alliance otherwise
        // leaves the last valid enemy as it was.
        if (isKnownEnemy || target->GetAllianceId() != GetAllianceId()) SetLastValidTargetEnemy(target);
    }
    UpdateTargetPos();
}

// The point holds only until UpdateTargetPos next runs without a target and puts the one straight
// ahead in its place.
void Unit::SetNullTargetPos(const Vec3& pos) {
    if (_animWork->ignoreTargetChange) return;
    ClearTarget();
    _targetPos = pos;
}

// From root (2, 0, 3), facing (0, 0, 1), a distance of 5 gives (2, 0, 8).
Vec3 Unit::GetNullTargetPos(float atkDist) const {
    return _phy.GetRootPos() + _phy.GetRootForwardXZNorm() * atkDist;
}

void Unit::UpdateTargetPos() {
    if (const Unit* target = GetTarget()) {
        _targetPos = target->GetPhy()->GetRootPos();
    } else {
        _targetPos = GetNullTargetPos(_skillSummary ? _skillSummary->minNormalAtkDistEnd : 0);
    }
}

void Unit::LookAtTarget(bool zeroDelay) {
    if (!GetTarget()) return;
    UpdateTargetPos();
    const Vec3 dir = GeoMath::DirXZ(_targetPos - _phy.GetRootPos());
    // A target with no horizontal offset gives no direction, so the unit keeps its facing.
    if (dir == kZero3) return;
    if (zeroDelay) {
        _phy.ResetRootForwardXZNorm(dir);
    } else {
        // Only the next facing is written; UpdateToNext makes it current.
        _phy.SetNextRootForwardXZNorm(dir);
    }
}

void Unit::SetMarkedTarget(Unit* markedTarget, bool noHUD) {
    _markedTarget.SetUnit(markedTarget);
    _view->ShowTarget(markedTarget ? markedTarget->GetView() : nullptr, noHUD);
    _markedTargetInRange = markedTarget && !noHUD;
}

void Unit::SetLastValidTargetEnemy(Unit* target) {
    // A null or dying target leaves the earlier enemy remembered.
    if (target && !target->IsFlagOn(UnitFlag::State_DieOrVegetable)) _lastValidTargetEnemy.SetUnit(target);
}

void Unit::SetTargetingHistoryItems(HistoryUnit* unit, HistoryRecorder* recorder) {
    if (_targetingHistoryUnit) _targetingHistoryUnit->Destroy();
    if (_targetingHistoryRecorder) _targetingHistoryRecorder->Destroy();
    _targetingHistoryUnit = unit;
    _targetingHistoryRecorder = recorder;
}

void Unit::ClearTargetingHistory() {
    if (!_targetingHistoryRecorder) return;
    _targetingHistoryRecorder->ClearRecord();
    // Targets are otherwise recorded only when set, so the one still held is entered again.
    if (const Unit* target = GetTarget()) _targetingHistoryRecorder->Record(target->GetTargetingHistoryUnit());
}

}  // namespace Ostrevan::Ingame::Model
