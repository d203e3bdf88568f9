/*
 * Moves units in one jump, on reservation. A request takes or works out its destination at once
 * and queues it; a later apply puts the body there, resets its physics and, for a portal, breaks
 * off its fight. Applied and discarded warps let go of their unit and go back to the pool for
 * reuse.
 */
#include "battle/model/processors/warp.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {
namespace {

// Whoever takes a portal leaves its fight behind.
void LeaveByPortal(Unit& unit) {
    if (ISkillCtrl* skillCtrl = unit.GetSkillCtrl()) skillCtrl->StopSkill(false, false);
    unit.SetTarget(nullptr, false);
    unit.SetMarkedTarget(nullptr, false);
    unit.Combat(false, nullptr);
    if (IActionCtrl* actionCtrl = unit.GetActionCtrl()) actionCtrl->PausePhyCtrl();
    unit.GetView()->PortalSound();
}

}  // namespace

void Warp::Set(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal) {
    _unitCache.SetUnit(unit);
    _toPos = toPos;
    _toForwardXZNorm = toForwardXZNorm;
    _byPortal = byPortal;
}

// With the unit at x = 0, the target at x = 10 and radii 1 and 2, the offset asked for is +3, past
// the target, and the unit then faces back along -x. For a trap it is -3, on the near side. The
// place is fixed here, so a target that moves before the apply isn't followed.
void Warp::SetToTargetBack(Unit* unit, Unit* target) {
    const UnitPhy* phy = unit->GetPhy();
    const Vec3& targetPos = target->GetPhy()->GetRootPos();
    const Vec3 beyond = GeoMath::DirXZ(targetPos - phy->GetRootPos(), phy->GetRootForwardXZNorm());
    const Vec3 side = target->GetTrap() ? -beyond : beyond;
    const Vec3 landing = ModelHandler::instance()->GetClosestLandablePos(
        unit->GetWorldMask(), unit->IsFlagOn(UnitFlag::Mask_AirMover), targetPos,
        side * (target->GetPhy()->GetBodyRadius() + phy->GetBodyRadius()), phy->GetBodyRadius(), target->GetTrap());
    Set(unit, FlatXZ(landing), GeoMath::DirXZ(targetPos - landing, -side), false);
}

void Warp::Apply() {
    Unit* unit = _unitCache.GetUnit();
    // The unit may have gone or died since the warp was reserved.
    if (!unit || unit->IsFlagOn(UnitFlag::State_Die)) return;
    UnitPhy* phy = unit->GetPhy();
    phy->ResetRootPos(_toPos);
    phy->ResetRootForwardXZNorm(_toForwardXZNorm);
    phy->ResetPhy();
    unit->GetView()->StopMoveTrailFx();
    if (_byPortal) LeaveByPortal(*unit);
}

void WarpMngr::ResvWarp(Unit* unit, const Vec3& toPos, const Vec3& toForwardXZNorm, bool byPortal) {
    if (!unit) return;
    Warp* warp = _pool.MakeItem();
    warp->Set(unit, toPos, toForwardXZNorm, byPortal);
    _list.Add(warp);
}

void WarpMngr::ResvWarpToTargetBack(Unit* unit) {
    Unit* target = unit ? unit->GetTarget() : nullptr;
    if (!target) return;
    Warp* warp = _pool.MakeItem();
    warp->SetToTargetBack(unit, target);
    _list.Add(warp);
}

// The list is taken first, so warps reserved on the way wait for the next step.
void WarpMngr::ApplyWarps() {
    Warp* warps = _list.PopAll();
    for (Warp* warp = warps; warp; warp = warp->nextNode) {
        warp->Apply();
        warp->Clear();
    }
    // The chain goes back only after the walk, which still reads each node's link.
    _pool.Add(warps);
}

void WarpMngr::ResetMngr() {
    for (Warp* warp : _list) warp->Clear();
    _pool.Add(_list.PopAll());
}

}  // namespace Ostrevan::Ingame::Model
