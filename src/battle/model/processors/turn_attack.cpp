/*
 * Runs an attack in which a unit spins, moves or both while a bat sweeps around it and hits
 * enemies. `SetUnit` plans the times and directions once. Each `UpdatePhy` then turns and moves
 * the owner and updates the bat, and `CountTimer` tests the area between the bat's old and new
 * places and stops the attack when it is over. Hits pass through `DealToCandidates`, which picks
 * the units, and `Deal`, which records and reserves the damage.
 */
#include "battle/model/processors/turn_attack.h"

#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/line.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/geometry/quadrangle.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

using namespace GeoMath;

namespace {

constexpr float kFullTurn = 360;
constexpr float kBatLineRadius = 0.01f;

// The angle between the directions has no sign, so the cross product's y supplies it: from +z to
// +x gives +90.
float SignedYaw(const Vec3& from, const Vec3& to) {
    return AngleBetween(from, to) * Sign(Cross(from, to).y);
}

}  // namespace

// `rotSpeed` must not be zero. An end angle that already lies behind, seen along the turn, is
// moved on by whole turns. From 90 to 0 at speed 90 with one extra turn, the end becomes 360 and
// the time (360 + 360 - 90) / 90 = 7 s. From 0 to 90 at speed -90 with no extra turn, it becomes
// -270, which takes 3 s.
float TurnAttack::GetTurnDuration(const Setting::TurnAtkParam& param, float initAngle, float rotSpeed) {
    const float way = Sign(rotSpeed);
    float endAngle = param.bodyTurnEndAngle;
    const float behind = way * (initAngle - endAngle);
    if (behind > 0) endAngle += way * kFullTurn * std::ceil(behind / kFullTurn);
    return (way * kFullTurn * param.bodyTurnCount + endAngle - initAngle) / rotSpeed;
}

void TurnAttack::SetUnit(Unit* unit, const Setting::TurnAtkParam* turnAtkParam, BuffIdMaker& buffIdMaker) {
    _owner = unit;
    _turnAtkParam = turnAtkParam;
    _bat.Clear();
    // Without a parameter record the attack still joins its owner, but stays off, and the next
    // `CountTimer` stops it.
    _on = turnAtkParam != nullptr;
    if (_on) {
        // Ids are requested once per attack, and every hit passes on the same `_buffIdMin`.
        _buffIdMin = buffIdMaker.AssignId(static_cast<int>(turnAtkParam->impacts.size()));
        if (!turnAtkParam->canHitAgain) _hitRecorder = ModelHandler::instance()->MakeTargetingHistoryRecorder();
        PlanMotion();
    }
    AddToOwner();
}

void TurnAttack::PlanMotion() {
    const Setting::TurnAtkParam& param = *_turnAtkParam;
    const Vec3& facing = _owner->GetPhy()->GetRootForwardXZNorm();
    const Vec3 lookDir = DirXZ(_owner->GetTargetPos() - _owner->GetPhy()->GetRootPos(), facing);
    const float initAngle = param.hasInitBodyTurn ? param.initBodyTurn : SignedYaw(facing, lookDir);

    _restTime = param.duration;
    _hasRot = std::abs(param.bodyTurnSpeed) > FloatToler;
    if (_hasRot && param.endByBodyTurn) {
        const float spinTime = GetTurnDuration(param, initAngle, param.bodyTurnSpeed);
        // The spin sets the length if no duration is given or if it ends sooner: 5 s with a 3 s
        // spin lasts 3 s, and 0 with a 7 s spin lasts 7 s.
        if (param.duration <= FloatToler || spinTime < _restTime) _restTime = spinTime;
    }

    _dirXZNorm.reset();
    // Fixed from the look direction at the start, so the spin does not bend the path.
    if (param.moveSpeed > FloatToler && !IsZeroXZ(param.moveDir))
        _dirXZNorm = FromBodyFrame(DirXZ(param.moveDir), lookDir);
    _initLookDir.reset();
    if (param.hasInitBodyTurn) _initLookDir = AngleAxis(initAngle, kUp) * lookDir;

    if (param.animBaseDuration > FloatToler && _restTime > FloatToler) {
        // Fits the animation to the attack: a 2 s animation over 4 s plays at 0.5.
        _owner->GetView()->SetTurnAtkSpeedMultiplier(param.animBaseDuration / _restTime);
    }
}

void TurnAttack::OnStopped(Unit& unit) {
    unit.GetView()->StopTurnAttack();
    if (IAlertCtrl* alerts = unit.GetAlertCtrl()) alerts->StopAllAlerts();
}

void TurnAttack::Release() {
    _turnAtkParam = nullptr;
    // The pointer must be cleared, because `SetUnit` leaves it alone when units can be hit again,
    // and a leftover recorder would then block hits.
    if (_hitRecorder) std::exchange(_hitRecorder, nullptr)->Destroy();
}

void TurnAttack::UpdatePhy(float interval) {
    // A shock returns before the time is counted, so it suspends the attack rather than using it
    // up.
    if (!_owner || !_on || _owner->IsFlagOn(UnitFlag::State_Shock)) return;
    UnitPhy* phy = _owner->GetPhy();
    // Applied once, ahead of the turn below, which starts from the new direction.
    if (_initLookDir) phy->ResetRootForward(*std::exchange(_initLookDir, std::nullopt));

    _restTime -= interval;
    _on = _restTime > 0;
    // Only the time left counts in the last step: 0.01 s left of a 0.03 s step gives 0.01 to the
    // turn, the move and the bat.
    const float stepTime = _on ? interval : interval + _restTime;

    if (_hasRot) {
        phy->SetNextRootForwardXZNorm(AngleAxis(stepTime * _turnAtkParam->bodyTurnSpeed, kUp) *
                                      phy->GetRootForwardXZNorm());
    }
    if (_dirXZNorm) {
        bool hitWall = false;
        ModelHandler::instance()->UpdateMoveByDir(_owner, *_dirXZNorm, _turnAtkParam->moveSpeed, stepTime,
                                                  /*canTurnAtWall=*/false, hitWall);
        // The bat is still updated below, so the step that met the wall can hit.
        if (hitWall) _on = false;
    }
    _bat.UpdateBat(*_turnAtkParam, *phy, stepTime);
}

void TurnAttack::CountTimer(float /*elapsedTime*/) {
    // Hits come before the stop, so that the last step's sweep counts. The owner is tested again
    // afterwards, as dealing may have changed the state.
    if (_owner && _bat.IsPlaced()) ImpactBatArea();
    if (!_owner || !_on) Stop();
}

bool TurnAttack::IsIgnoredUnit(const Unit* unit) const {
    return !unit || unit->IsFlagOn(UnhitMask) ||
           (_hitRecorder && _hitRecorder->IsRecorded(unit->GetTargetingHistoryUnit()));
}

// `isHit` takes a candidate's physics state, and whether the candidate counts as a mere point.
template <class Test>
void TurnAttack::DealToCandidates(Test isHit) {
    const auto tryUnit = [&](Unit* unit) {
        // The ignore test must run first, as it also catches a null unit, such as a missing
        // target.
        if (!IsIgnoredUnit(unit) && isHit(*unit->GetPhy(), !unit->GetUnitData()->hasHitRadius)) Deal(unit);
    };
    // The target alone is tried here, without the world and alliance tests below.
    if (_turnAtkParam->onlyHitTarget) return tryUnit(_owner->GetTarget());

    for (const Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (!team->SharesWorld(_owner->GetWorldMask()) || team->GetAllianceId() == _owner->GetAllianceId()) continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) tryUnit(unit);
    }
}

void TurnAttack::ImpactBatArea() {
    // The corners go around the swept area: along the old bat, over to the new one's end and back
    // to its start.
    const Quadrangle swept(_bat.GetStartPos(), _bat.GetEndPos(), _bat.GetNextEndPos(), _bat.GetNextStartPos());
    if (!swept.IsValid()) return ImpactBatLine();
    DealToCandidates([&](UnitPhy& phy, bool zeroRadius) {
        // A cheap test on bounds spares most far units the exact one; mere points and units
        // without bounds go straight to it.
        if (!zeroRadius && phy.HasBodySectorSum() && !swept.GetSector().DoesOverlap(phy.GetBodySectorSum()))
            return false;
        return swept.DoesOverlap(phy.GetHitColliders(), zeroRadius);
    });
}

// A bat that was thrust, or lay still, sweeps no area.
void TurnAttack::ImpactBatLine() {
    // From the old start to the new end, so a bat thrust from 0..1 to 1..2 is tested over 0..2.
    const Line line(_bat.GetStartPos(), _bat.GetNextEndPos() - _bat.GetStartPos(), kBatLineRadius);
    DealToCandidates([&](UnitPhy& phy, bool zeroRadius) {
        if (!zeroRadius && phy.HasBodySectorSum() && !line.GetSector().DoesOverlap(phy.GetBodyDeltaSectorSum()))
            return false;
        return line.DoesHitOnDelta(phy.GetHitColliderDeltas(), zeroRadius);
    });
}

void TurnAttack::Deal(Unit* unit) {
    // Records the same history unit that `IsIgnoredUnit` looks up; a different key would let the
    // unit be hit again.
    if (_hitRecorder) _hitRecorder->Record(unit->GetTargetingHistoryUnit());

    const Vec3& ownPos = _owner->GetPhy()->GetRootPos();
    Vec3 pos = unit->GetPhy()->GetRootPos();
    Vec3 dir = _owner->GetPhy()->GetRootForwardXZNorm();
    switch (_turnAtkParam->impactArea.shape) {
        using enum Setting::ImpactAreaShape;
        case TargetCircle:
        case ArcToTarget:
        case RectangleToTarget:
            // The direction is not normalised: from the origin to a unit at (3, 0, 4) it has
            // length 5. If both stand on one spot, the owner's forward direction stays.
            if (!IsZero(pos - ownPos)) dir = pos - ownPos;
            break;
        case WholeArea:
        case MyCircle:
        case MyRectangle: pos = ownPos; break;
        case ArcToForward:
        case RectangleToForward: break;
        default: return;
    }
    ModelHandler::instance()->ResvDeal(_owner, unit, nullptr, _turnAtkParam, _buffIdMin, pos, dir, nullptr,
                                       DealOption::CanHitInShield);
}

}  // namespace Ostrevan::Ingame::Model
