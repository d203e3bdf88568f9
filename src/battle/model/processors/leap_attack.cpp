/*
 * Flies a unit toward the place where its target stood at the start and deals the impacts on
 * landing. SetUnit fixes direction, reach and air time once, so the leap does not follow a target
 * that moves on. UpdatePhy then takes steps from the simulator, and CountTimer waits for that to
 * finish before it stops the action and reserves the deal. A leap stopped in any other way deals
 * nothing, as only CountTimer does so.
 */
#include "battle/model/processors/leap_attack.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/floor_info.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void LeapAttack::SetUnit(Unit* unit, const Setting::LeapAtkParam* leapAtkParam, BuffIdMaker& buffIdMaker) {
    _owner = unit;
    _targetCache.SetUnit(unit->GetTarget());
    _leapAtkParam = leapAtkParam;
    // Asks for as many ids as there are impacts; the result is kept for ResvDeal at the landing.
    _buffIdMin = buffIdMaker.AssignId(static_cast<int>(leapAtkParam->impacts.size()));
    _targetPosFloorInfo = ModelHandler::instance()->GetFloorInfo(unit->GetWorldMask(), unit->GetTargetPos());

    // Without a vertical speed the leap would never come down.
    const float airTime = leapAtkParam->ySpeed > 0.0f ? 2.0f * leapAtkParam->height / leapAtkParam->ySpeed : 0.0f;
    // A height of 2 at a vertical speed of 8 gives 2 * 2 / 8 = 0.5 for the way up and down. The
    // lower bound keeps the division by the duration below valid when the air time is 0.
    const Arch arch{FindCurve(leapAtkParam->curveId), leapAtkParam->height, std::max(airTime, FloatToler)};
    const Vec3 toTarget = unit->GetTargetPos() - unit->GetPhy()->GetRootPos();
    const Vec3 dir = GeoMath::DirXZ(toTarget);
    // A target 8 away with a maximum of 5 gives a reach of 5, at speed 10 for a duration of 0.5. A
    // nearer target lowers the speed, not the air time.
    const float reach = std::min(leapAtkParam->maxDist, LengthXZ(toTarget));
    Vec3 slide = dir * reach;
    if (DoesHitWall(slide)) {
        StartFlightToWall(arch, dir, slide);
    } else {
        StartFlight(arch, dir, reach / arch.duration);
    }
    AddToOwner();
}

bool LeapAttack::DoesHitWall(Vec3& delta) const {
    UnitPhy* phy = _owner->GetPhy();
    const Unit* target = _targetCache.GetUnit();
    return ModelHandler::instance()->DoesLeapAtkHitWall(
        _owner->GetWorldMask(), _owner->IsFlagOn(UnitFlag::Mask_AirMover), phy->GetRootPos(), phy->GetBodyRadius(),
        phy->DoesNeedKeepInBossRoom(), target ? target->GetTrap() : nullptr, delta,
        Setting::FloorInfo::GetHighFloorInfo(_targetPosFloorInfo, GetFloorLimit()));
}

void LeapAttack::ResumePhyCtrl() {
    if (_owner) _owner->GetView()->StopMoveTrailFx();
}

void LeapAttack::UpdatePhy(float interval) {
    if (!_owner) return;
    FaceSlideOnce(1.0f);
    if (!_simulator.IsOnMove()) return;

    const Vec3 last = _owner->GetPhy()->GetRootPos();
    Vec3 next = _simulator.SimulateNextPos(last, interval);
    Vec3 delta = next - last;
    // On a hit `delta` comes back cut to the free part; the slide then ends while the height curve
    // runs on.
    if (_simulator.HasDirXZ() && DoesHitWall(delta)) {
        next = last + delta;
        _simulator.ClearDirXZ();
    }
    FlyOrLand(next);
}

void LeapAttack::CountTimer(float) {
    Unit* owner = _owner;
    if (owner && _simulator.IsOnMove()) return;
    // Copied before Stop because Release clears the parameters, and the deal below still needs
    // them.
    const Setting::LeapAtkParam* leapAtkParam = _leapAtkParam;
    const int64_t buffIdMin = _buffIdMin;
    Stop();

    IModelHandler* model = ModelHandler::instance();
    // A unit for which the death fall check returns true does not strike.
    if (!owner || model->CheckDeathFall(owner)) return;
    ITargeting* targeting = owner->GetTargeting();
    // Read anew at the landing, not from _targetCache. Without a valid target the deal is still
    // reserved, with null as target and the landing position.
    Unit* target = targeting && targeting->HasValidSkillTarget() ? owner->GetTarget() : nullptr;
    model->ResvDeal(owner, target, leapAtkParam, buffIdMin, owner->GetPhy()->GetRootPos());
}

void LeapAttack::OnStopped(Unit& owner) {
    owner.GetView()->StopLeapAttack();
    if (IAlertCtrl* alertCtrl = owner.GetAlertCtrl()) alertCtrl->StopAllAlerts();
}

void LeapAttack::Release() {
    _targetCache.Clear();
    _leapAtkParam = nullptr;
    _targetPosFloorInfo = nullptr;
    _simulator.Reset();
}

void LeapAttackMngr::Start(Unit* unit, int paramElem) {
    if (!CanAct(unit)) return;
    const Setting::LeapAtkParam* param = unit->GetModelEventParam()->GetLeapAtkParam(paramElem);
    // Checked before anything is taken from the pool, since SetUnit relies on both the parameters
    // and their curve.
    if (param && FlightProcessor::FindCurve(param->curveId)) Take()->SetUnit(unit, param, _buffIdMaker);
}

}  // namespace Ostrevan::Ingame::Model
