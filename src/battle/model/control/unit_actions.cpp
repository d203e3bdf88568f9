/*
 * Shared helpers that read a unit's flags and motion or pass simple orders to the model handler.
 * They keep no state, and only IsDead tests its unit for null.
 */
#include "battle/model/control/unit_actions.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/unit.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

void Idle(Unit* unit) {
    if (!unit->GetActionCtrl()->ResvPausePhyCtrl()) ModelHandler::instance()->StartZeroUpdate(unit);
}

void FaceTarget(Unit* unit) {
    if (!unit->GetActionCtrl()->ResvPausePhyCtrl()) ModelHandler::instance()->StartLookTarget(unit);
}

bool IsDead(const Unit* unit) {
    return !unit || unit->IsFlagOn(UnitFlag::State_Die);
}

bool IsRooted(const Unit* unit) {
    return unit->IsFlagOn(UnitFlag::State_NoMove);
}

bool IsFixed(const Unit* unit) {
    return unit->IsFlagOn(UnitFlag::Inborn_NoMove);
}

bool IsAiPausedFor(const Unit* unit) {
    // Either the AI as a whole is off, or this one unit is in the vegetable state.
    return !ModelHandler::instance()->IsAiUpdateOn() || unit->IsFlagOn(UnitFlag::State_Vegetable);
}

bool IsMovedBy(const Unit* unit, const void* caller) {
    IUnitProcessor* motion = unit->GetActionCtrl()->GetPhyCtrl();
    // Compares addresses only, so callers pass their own this pointer, as FollowingMode does; a
    // unit without a motion belongs to nobody.
    return motion && motion->GetCaller() == caller;
}

Unit* FindReachableLeader(Unit* unit) {
    Unit* leader = ModelHandler::instance()->GetLeader(unit->GetWorldMask());
    // Being allowed as a target is not enough: the leader must also be within the unit's means to
    // reach.
    if (!leader || !Targeting::CanTargeting(unit, leader, nullptr)) return nullptr;
    return Targeting::CanMoveToAttack(unit, leader, false) ? leader : nullptr;
}

float SqrDistXZ(const Unit* a, const Unit* b) {
    return SqrLengthXZ(a->GetPhy()->GetRootPos() - b->GetPhy()->GetRootPos());
}

// The result is level and carries no distance; callers multiply it by the range they want.
Vec3 RandomDirXZ() {
    const float x = Random::Value() - 0.5f;
    const float z = Random::Value() - 0.5f;
    return Normalized(Vec3(x, 0, z));
}

}  // namespace Ostrevan::Ingame::Model
