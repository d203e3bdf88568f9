/*
 * Rushes a unit toward where its target stood at the start and hits the units it passes. UpdatePhy
 * moves the unit, and CountTimer then sweeps the ground covered since the last sweep, so fast
 * steps do not skip anyone. The hit recorder lets each unit be hit once per rush. A wall, a shield
 * or the target can end the clock early, and CountTimer stops the processor once it is off.
 */
#include "battle/model/processors/rush.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/circle.h"
#include "battle/model/geometry/line.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/dealer.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/targeting_history.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;

void Rush::SetUnit(Unit* unit, const Setting::RushParam* rushParam, BuffIdMaker& buffIdMaker) {
    _owner = unit;
    _rushParam = rushParam;
    // Asks for as many ids as the rush has impacts; the result goes along with every deal.
    _buffIdMin = buffIdMaker.AssignId(static_cast<int>(rushParam->impacts.size()));
    _clock.Start(rushParam->duration);
    _lastDealPos = unit->GetPhy()->GetRootPos();
    _dirXZNorm = GeoMath::DirXZ(unit->GetTargetPos() - _lastDealPos);
    // False when the unit starts right at its target position; the rush then has no way to go.
    _hasDirXZNorm = !GeoMath::IsZero(_dirXZNorm);
    _badLookDir = true;
    _hitRecorder = ModelHandler::instance()->MakeTargetingHistoryRecorder();
    // Last, since without an action controller this destroys the processor and releases the
    // recorder taken above.
    AddToOwner();
}

void Rush::ResumePhyCtrl() {
    if (_owner) _owner->GetView()->StopMoveTrailFx();
}

void Rush::UpdatePhy(float interval) {
    if (!_owner || !_clock.IsOn()) return;
    float moveTime = _clock.TakeStep(_owner, interval);
    // The clock has already stepped, so a rush without a direction stands still but still runs
    // out.
    if (!_hasDirXZNorm) return;
    // The facing is set once, on the first step that moves.
    if (std::exchange(_badLookDir, false)) _owner->GetPhy()->SetNextRootForwardXZNorm(_dirXZNorm);

    _clock.StopAtEnemyShield(_owner, _dirXZNorm, _rushParam->speed, moveTime);
    bool hitWall;
    ModelHandler::instance()->UpdateMoveByDir(_owner, _dirXZNorm, _rushParam->speed, moveTime, false, hitWall);
    if (hitWall) _clock.End();
}

// The unit has just taken the position of its last step, so a rush sweeps its final stretch before it stops.
void Rush::CountTimer(float) {
    if (!_owner) return Stop();
    // Sweep first, then move the start of the strip: the other order would leave a strip of no
    // length. The clock is read last because a hit may end it.
    ImpactMovedArea();
    _lastDealPos = _owner->GetPhy()->GetRootPos();
    if (!_clock.IsOn()) Stop();
}

void Rush::ImpactMovedArea() {
    const UnitPhy* phy = _owner->GetPhy();
    // The strip runs from the last swept position to the present one and takes half the width: a
    // hitWidth of 2 reaches 1 to each side.
    const GeoMath::Line strip(_lastDealPos, phy->GetRootPos() - _lastDealPos, _rushParam->hitWidth * 0.5f);
    const GeoMath::Circle body(phy->GetRootPos(), phy->GetBodyRadius());
    // The chosen target is tested without the world and alliance checks below; a null target is
    // dropped in TryHit.
    if (_rushParam->onlyHitTarget) return TryHit(_owner->GetTarget(), strip, body);

    for (Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        // Skips teams that share no world with the unit and those of its own alliance.
        if (!(team->GetWorldMask() & _owner->GetWorldMask()) || team->GetAllianceId() == _owner->GetAllianceId())
            continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) TryHit(unit, strip, body);
    }
}

void Rush::TryHit(Unit* unit, const GeoMath::Line& strip, const GeoMath::Circle& body) {
    if (IsIgnoredUnit(unit)) return;
    UnitPhy* phy = unit->GetPhy();
    const bool zeroRadius = !unit->GetUnitData()->hasHitRadius;
    // A coarse test ahead of the colliders: a unit is dropped when its sectors meet neither strip
    // nor body. Units without a hit radius, or without a sector sum, go straight to the exact
    // test.
    if (!zeroRadius && phy->HasBodySectorSum() && !strip.GetSector().DoesOverlap(phy->GetBodyDeltaSectorSum()) &&
        !body.GetSector().DoesOverlap(phy->GetBodySectorSum())) {
        return;
    }
    const GeoMath::HitColliders colliders = phy->GetHitColliderDeltas();
    if (!strip.DoesHitOnDelta(colliders, zeroRadius) && !body.DoesOverlap(colliders, zeroRadius)) return;

    Deal(unit);
    // Ends only the clock, so other units in the same sweep are still hit before CountTimer stops
    // the rush.
    if (_rushParam->stopIfTarget && unit == _owner->GetTarget()) _clock.End();
}

bool Rush::IsIgnoredUnit(Unit* unit) const {
    return !unit || unit->IsFlagOn(UnpushedMask) || _hitRecorder->IsRecorded(unit->GetTargetingHistoryUnit());
}

void Rush::Deal(Unit* unit) {
    // Recorded at once, so a unit that stays in reach is passed over in later sweeps.
    _hitRecorder->Record(unit->GetTargetingHistoryUnit());
    Vec3 pivot = unit->GetPhy()->GetRootPos();
    // Without a rush direction the unit's facing serves instead.
    Vec3 dir = _hasDirXZNorm ? _dirXZNorm : _owner->GetPhy()->GetRootForwardXZNorm();
    switch (_rushParam->impactArea.shape) {
        case ImpactAreaShape::TargetCircle:
        case ImpactAreaShape::ArcToTarget:
        case ImpactAreaShape::RectangleToTarget:
            // Points from the start of the swept stretch to the victim, unless both are at the
            // same place: from (0, 0, 0) to (3, 0, 4) gives (3, 0, 4), which is not scaled to
            // length 1.
            if (!GeoMath::IsZero(pivot - _lastDealPos)) dir = pivot - _lastDealPos;
            break;
        case ImpactAreaShape::WholeArea:
        case ImpactAreaShape::MyCircle:
        // These areas are centred on the rushing unit instead of the victim.
        case ImpactAreaShape::MyRectangle: pivot = _owner->GetPhy()->GetRootPos(); break;
        case ImpactAreaShape::ArcToForward:
        case ImpactAreaShape::RectangleToForward: break;
        default: return;
    }
    ModelHandler::instance()->ResvDeal(_owner, unit, nullptr, _rushParam, _buffIdMin, pivot, dir, nullptr,
                                       _clock.IsInEnemyShield() ? DealOption::CanHitInShield : DealOption::None);
}

void Rush::OnStopped(Unit& owner) {
    owner.GetView()->StopRush();
    if (IAlertCtrl* alertCtrl = owner.GetAlertCtrl()) alertCtrl->StopAllAlerts();
}

void Rush::Release() {
    _rushParam = nullptr;
    // The recorder belongs to this rush and is given up on every Destroy, including one without
    // OnStopped.
    if (HistoryRecorder* recorder = std::exchange(_hitRecorder, nullptr)) recorder->Destroy();
}

void RushMngr::Start(Unit* unit, int paramElem) {
    if (!CanAct(unit)) return;
    if (const auto* param = unit->GetModelEventParam()->GetRushParam(paramElem))
        Take()->SetUnit(unit, param, _buffIdMaker);
}

}  // namespace Ostrevan::Ingame::Model
