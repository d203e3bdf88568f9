/*
 * Lets a unit step sideways out of a crowd on its way to a target. StartAvoid fixes the left side
 * and asks for a round of avoidance, AddForce then takes one vote for each neighbour that
 * overlaps, and ApplyAvoidDelta uses up the result. It returns the step so that the caller can
 * press on other units from where this one will be.
 */
#include "battle/model/processors/local_avoidance.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

void LocalAvoidance::SetUnit(Unit* unit) {
    _owner = unit;
    _onAvoiding = false;
    _toLeftXZNorm = kZero3;
    _forceDirFactor = 0;
    unit->SetLocalAvoidance(this);
}

void LocalAvoidance::StartAvoid() {
    if (!_owner) return;
    const UnitPhy* phy = _owner->GetPhy();
    _toLeftXZNorm =
        GeoMath::LeftOf(GeoMath::DirXZ(_owner->GetTargetPos() - phy->GetRootPos(), phy->GetRootForwardXZNorm()));
    _fullOverlap = false;
    _forceDirFactor = 0;
    _onAvoiding = true;
    ModelHandler::instance()->TriggerAvoidance();
}

void LocalAvoidance::AddForce(const Vec3& forceCenter, float forceRadius) {
    if (!_owner) return;
    const Vec3 away = FlatXZ(_owner->GetPhy()->GetRootPos() - forceCenter);
    // The squared length is compared, so this means closer than 0.01. Such a neighbour lies on
    // neither side and casts no vote.
    if (SqrLength(away) < FloatToler) {
        _fullOverlap = true;
        return;
    }
    const float contact = _owner->GetPhy()->GetNavRadius() + forceRadius;
    if (SqrLength(away) >= contact * contact) return;

    // Equals four times the dot product of left and `away`. With left (-1, 0, 0) and `away` (-0.5,
    // 0, 0) it is 2.25 - 0.25 = 2: the neighbour is on the right, which votes for left. One
    // straight ahead or behind gives 0 and no vote.
    const float towardLeft = SqrLength(-_toLeftXZNorm - away) - SqrLength(_toLeftXZNorm - away);
    if (std::abs(towardLeft) > FloatToler) _forceDirFactor += towardLeft > 0.0f ? 1 : -1;
}

Vec3 LocalAvoidance::ApplyAvoidDelta(float interval) {
    // Clears the flag, so a second call gives no step until StartAvoid is called again.
    if (!_owner || !std::exchange(_onAvoiding, false)) return kZero3;
    IModelHandler* model = ModelHandler::instance();
    if (_forceDirFactor != 0 || _fullOverlap) {
        // Chance decides only when the votes are even and some neighbour overlaps fully. Even
        // votes without that lead to no step.
        const bool toLeft = _forceDirFactor != 0 ? _forceDirFactor > 0 : Random::Range(0, 2) == 0;
        const Vec3 dir = toLeft ? _toLeftXZNorm : -_toLeftXZNorm;
        const Vec3 delta = dir * (_owner->GetMoveSpeed() * interval);
        if (!WouldLeaveTargetTrap(delta)) {
            model->StartMoveByDir(_owner, dir, nullptr);
            return delta;
        }
    }
    if (!_owner->GetActionCtrl()->ResvPausePhyCtrl()) model->StartLookTarget(_owner);
    return kZero3;
}

// An attacker stays in front of the face of the building that it is striking.
bool LocalAvoidance::WouldLeaveTargetTrap(const Vec3& delta) const {
    const Unit* target = _owner->GetTarget();
    const ITrap* trap = target ? target->GetTrap() : nullptr;
    if (!trap) return false;
    const Vec3& pos = _owner->GetPhy()->GetRootPos();
    const float radius = _owner->GetPhy()->GetBodyRadius();
    // Each axis counts only if the unit is within the trap's extent on it now and would not be
    // after the step.
    return (trap->DoesCoverUnitPosX(pos.x, radius) && !trap->DoesCoverUnitPosX(pos.x + delta.x, radius)) ||
           (trap->DoesCoverUnitPosZ(pos.z, radius) && !trap->DoesCoverUnitPosZ(pos.z + delta.z, radius));
}

void LocalAvoidance::Destroy() {
    Unit* owner = std::exchange(_owner, nullptr);
    // The link is cleared only if it still points here, so a controller set later keeps its place.
    if (owner && owner->GetLocalAvoidance() == this) owner->SetLocalAvoidance(nullptr);
    ReturnToPool();
}

}  // namespace Ostrevan::Ingame::Model
