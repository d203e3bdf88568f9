/*
 * Picks one action per step for a unit by trying the choices in order of priority and stopping at
 * the first that takes hold. UpdateAi does this for a unit on its own; UpdateSquadAi does a
 * shorter round and returns whether the step is settled. Both pass through CanDecide, and while
 * that is false WaitOutPause is what remains. Nothing is stored in the class: the target, the
 * skills and the movement all live in the unit, so the order of the calls is what carries the
 * rules.
 */
#include "battle/model/control/ai_minion.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/control/user_input_cache.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_bodyguarding.h"
#include "battle/model/units/i_following_mode.h"
#include "battle/model/units/i_local_avoidance.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/i_move_to_input.h"
#include "battle/model/units/i_roaming.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

namespace {

bool IsSwitch(const Unit* unit) {
    return unit->IsFlagOn(UnitFlag::Inborn_Switch);
}

// A unit without this component yields false, so the caller simply goes on to its next choice.
bool TryOrderedMove(Unit* unit, bool ignoreEnemy) {
    return unit->GetMoveToInput() && unit->GetMoveToInput()->TryMove(ignoreEnemy);
}

bool TryRoam(Unit* unit) {
    return unit->GetRoaming() && unit->GetRoaming()->TryContinueRoaming();
}

// A defence battle has no attack button: a unit that the player sends by touch works the switch, or opens the gold
// box, that it stands beside.
void PressSwitchBeside(Unit* unit) {
    IModelHandler* model = ModelHandler::instance();
    if (unit->IsMyTeam() && model->IsDefenseMode()) model->TryPressSwitch(unit);
}

// A monster that waits for its group to advance stays where it is.
bool HuntsLeader(const Unit* unit) {
    // Knowing enemies is enough by itself. Otherwise a monster without a group hunts too, and one
    // with a group hunts only if the group allows the move without a trigger.
    const IMonsterGroup* group = unit->GetMonsterGroup();
    return unit->IsMonster() && (unit->DoesKnowEnemies() || !group || group->DoesTriggerlessMoveToLeader());
}

}  // namespace

void AiMinion::UpdateAi(Unit* unit) {
    if (!unit) return;
    IModelHandler* model = ModelHandler::instance();
    ISkillCtrl* skills = unit->GetSkillCtrl();

    if (unit->IsWyvel()) {
        if (ILocalAvoidance* avoidance = unit->GetLocalAvoidance()) avoidance->ClearOnAvoiding();
        // The team is tested first, so a Wyvel of the other side does not use up the player's
        // request. This runs before CanDecide, which then sees whether a skill is on.
        if (unit->IsMyTeam() && model->GetUserInputCache()->PopWyvelSkill()) skills->StartWyvelSkill();
    }

    // Taken once and used twice: it guards the wall and combat checks here, and further down it
    // cuts off everything except ordered moves and following.
    const bool canDecide = CanDecide(unit);
    if (canDecide && !IsSwitch(unit)) {
        if (model->TryAvoidHighWall(unit, false, false)) return;
        unit->GetTargeting()->UpdateCombatOrNot();
    }

    // Has to come before the ordered move, which may end the step.
    if (unit->GetMoveToInput()) PressSwitchBeside(unit);
    // The player's orders may interrupt a skill.
    if (TryOrderedMove(unit, /*ignoreEnemy=*/true)) return;
    if (unit->GetFollowingMode() && unit->GetFollowingMode()->TryFollow()) return;
    if (!canDecide) return WaitOutPause(unit);

    if (unit->GetBodyguarding() && unit->GetBodyguarding()->TryFollow()) return;
    // The skill is tried before the root is tested, so a rooted unit can still start one; it just
    // gets no further than this line.
    if (skills->TryStartAvailableSkill() || IsRooted(unit)) return;
    if (IsFixed(unit) || unit->IsNoAction()) {
        if (!TryRoam(unit)) Idle(unit);
        return;
    }
    if (!TryGoForDetectedTarget(unit)) DecideWithoutTarget(unit);
}

// True means that the step is settled. False comes back for a null unit, for a member that has not
// joined, and for a joined one without a detected target. A member that has not joined starts no
// skill and looks for no target, but walls, pauses and roots still apply to it.
bool AiMinion::UpdateSquadAi(Unit* unit) {
    if (!unit) return false;
    PressSwitchBeside(unit);
    if (!CanDecide(unit)) {
        WaitOutPause(unit);
        return true;
    }

    const bool joined = unit->GetSquadMember() && unit->GetSquadMember()->IsJoined();
    if (!IsSwitch(unit)) {
        if (ModelHandler::instance()->TryAvoidHighWall(unit, false, false)) return true;
        if (joined) unit->GetTargeting()->UpdateCombatOrNot();
    }
    if ((joined && unit->GetSkillCtrl()->TryStartAvailableSkill()) || IsRooted(unit)) return true;
    if (IsFixed(unit) || unit->IsNoAction()) {
        Idle(unit);
        return true;
    }
    if (!joined) return false;
    if (TryGoForDetectedTarget(unit)) return true;
    unit->SetTarget(nullptr, false);
    return false;
}

bool AiMinion::CanDecide(Unit* unit) {
    return unit->GetActionCtrl()->CanChangePhyCtrl() && !IsAiPausedFor(unit) && !unit->GetSkillCtrl()->IsOnSkill();
}

// CanDecide can fail for other reasons than a pause. Only a pause gets a reaction here; a running
// skill or a root leaves the unit as it is.
void AiMinion::WaitOutPause(Unit* unit) {
    if (!IsAiPausedFor(unit) || unit->GetSkillCtrl()->IsOnSkill() || IsRooted(unit)) return;
    IsFixed(unit) ? Idle(unit) : FaceTarget(unit);
}

bool AiMinion::TryGoForDetectedTarget(Unit* unit) {
    IModelHandler* model = ModelHandler::instance();
    float dist = 0;
    bool hasLOS = false;
    // The call also fills dist and hasLOS, which are used below only once a target has been found.
    Unit* target = model->GetUnit(unit->GetTargeting()->GetDetectedMoveTargetId(dist, hasLOS));
    if (!target) return false;

    unit->SetTarget(target, true);
    // Both conditions must hold. With a stop distance of 5, a target at 4 behind cover is still
    // approached, and so is one at exactly 5 in plain sight.
    if (hasLOS && dist < unit->GetSkillSummary()->toTargetMoveStopDist) {
        UpdateAi_LocalAvoidanceOrLookTarget(unit);
    } else {
        model->StartMoveToUnit(unit, target, 1, nullptr);
    }
    return true;
}

void AiMinion::DecideWithoutTarget(Unit* unit) {
    // UpdateAi has already tried the order with ignoreEnemy set; this second try is reached only
    // when no target was detected.
    if (TryOrderedMove(unit, /*ignoreEnemy=*/false)) return;
    if (unit->GetBodyguarding() && unit->GetBodyguarding()->TryMoveToParentTarget()) return;
    if (TryRoam(unit)) return;

    // The old target is dropped only after orders, bodyguarding and roaming have all declined, so
    // these three still run with it in place.
    unit->SetTarget(nullptr, false);
    if (Unit* leader = HuntsLeader(unit) ? FindReachableLeader(unit) : nullptr) {
        return UpdateAi_MoveToTarget(unit, leader);
    }
    if (unit->GetFollowingMode() || !UpdateAi_LocalAvoidance(unit)) Idle(unit);
}

void AiMinion::UpdateAi_MoveToTarget(Unit* unit, Unit* target) {
    const float stopDist = unit->GetSkillSummary()->toTargetMoveStopDist;
    if (Targeting::IsUnitInRange(target, unit, stopDist, nullptr) && Targeting::HasTargetingLOS(unit, target)) {
        UpdateAi_LocalAvoidanceOrLookTarget(unit);
    } else {
        ModelHandler::instance()->StartMoveToUnit(unit, target, 1, nullptr);
    }
}

void AiMinion::UpdateAi_ZeroUpdate(Unit* unit) {
    Idle(unit);
}

void AiMinion::UpdateAi_LocalAvoidanceOrZeroUpdate(Unit* unit) {
    if (!UpdateAi_LocalAvoidance(unit)) Idle(unit);
}

void AiMinion::UpdateAi_LocalAvoidanceOrLookTarget(Unit* unit) {
    if (!UpdateAi_LocalAvoidance(unit)) FaceTarget(unit);
}

bool AiMinion::UpdateAi_LocalAvoidance(Unit* unit) {
    // False sends the callers to their fallback, idling or facing the target. Monsters that know
    // no enemies do not avoid at all.
    if (!unit || !unit->GetLocalAvoidance() || (unit->IsMonster() && !unit->DoesKnowEnemies())) return false;
    unit->GetLocalAvoidance()->StartAvoid();
    return true;
}

}  // namespace Ostrevan::Ingame::Model
