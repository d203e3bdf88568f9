/*
 * Runs one decision of a boss as a chain of early returns, so the order of the checks is their
 * priority: a running skill, a wall to avoid, a paused AI, a new skill, and last the target to
 * face or walk to.
 */
#include "battle/model/control/ai_boss.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void AiBoss::UpdateAi(Unit* unit) {
    if (!unit || !unit->GetActionCtrl()->CanChangePhyCtrl()) return;
    IModelHandler* model = ModelHandler::instance();
    ISkillCtrl* skills = unit->GetSkillCtrl();
    if (skills->IsOnSkill() || model->TryAvoidHighWall(unit, false, false)) return;

    if (IsAiPausedFor(unit)) {
        if (!IsRooted(unit)) FaceTarget(unit);
        return;
    }
    // The skill is tried before the root check, so a rooted boss can still start one.
    if (skills->TryStartAvailableSkill() || IsRooted(unit)) return;
    if (unit->IsNoAction()) return Idle(unit);

    unit->GetTargeting()->UpdateCombatOrNot();
    float dist = 0;
    bool hasLOS = false;
    Unit* target = model->GetUnit(unit->GetTargeting()->GetDetectedMoveTargetId(dist, hasLOS));
    // Worked out before the fallback to the leader, who is therefore walked to at any distance.
    // With a stop distance of 5, a detected target at 4 is faced if in sight and approached if
    // not.
    const bool closeEnough = target && hasLOS && dist < unit->GetSkillSummary()->toTargetMoveStopDist;
    if (!target && (unit->DoesKnowEnemies() || model->IsDefenseMode())) target = FindReachableLeader(unit);

    unit->SetTarget(target, true);
    if (!target) return Idle(unit);
    if (closeEnough) return FaceTarget(unit);
    model->StartMoveToUnit(unit, target, 1, nullptr);
}

}  // namespace Ostrevan::Ingame::Model
