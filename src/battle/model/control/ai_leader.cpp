/*
 * Turns the player's cached input, or the lack of it, into one action of a leader per update.
 * ReadInput gathers it into an Intent for the player's own team; a leader of another team goes on
 * with a default one. UpdateAi then tries cards, wall avoidance, attack and movement in turn, and
 * the first that succeeds ends the update. The marked target is what attacks are aimed at, and it
 * outlives the current target, which is cleared whenever no attack goes on.
 */
#include "battle/model/control/ai_leader.h"

#include <algorithm>
#include <optional>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/control/user_input_cache.h"
#include "battle/model/skills/skill.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_followed_mode.h"
#include "battle/model/units/i_move_to_input.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/skill_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

namespace {

bool TryAvoidHighWall(Unit* unit) {
    return ModelHandler::instance()->TryAvoidHighWall(unit, false, false);
}

// Only a normal attack gives way to the player; a skill plays out.
bool TryCancelAttack(ISkillCtrl* skills, bool hasUserAtkCancel) {
    // Reads the current skill without a check, so callers must first make sure that there is one.
    if (!hasUserAtkCancel || !skills->GetCurSkill()->GetSkillData()->normalAtk) return false;
    skills->StopSkill(false, false);
    return true;
}

}  // namespace

void AiLeader::UpdateAi(Unit* unit) {
    if (!unit) return;
    IModelHandler* model = ModelHandler::instance();

    Intent intent;
    if (unit->IsMyTeam()) {
        DropImpossibleWyvelSkill(unit);
        intent = ReadInput(unit);
        // Cards come before the motion check below, so the player can still play them while the
        // leader is stunned or thrown.
        if (intent.cardOrder && TryPlayCards(unit, intent.cardOrder)) return;
    }

    if (!unit->GetActionCtrl()->CanChangePhyCtrl()) return;
    // While a skill runs, walls are left to TryAttack and ContinueCurrentAction, which look at
    // them only once the attack has been cancelled.
    if (!unit->GetSkillCtrl()->GetCurSkill() && TryAvoidHighWall(unit)) return;
    if (IsAiPausedFor(unit)) {
        return ContinueCurrentAction(unit, intent.hasUserAtk, intent.isUserAtkStart, intent.hasUserAtkCancel);
    }

    if (intent.hasAttackInput && model->TryPressSwitch(unit)) {
        intent.hasUserAtk = intent.isUserAtkStart = false;
        // Pressing a switch uses up the attack input. Turned into a cancel, it stops a running
        // normal attack and starts no new one in this update.
        intent.hasUserAtkCancel = true;
    }
    if (TryAttack(unit, intent)) return;

    unit->GetTargeting()->UpdateCombatOrNot();
    UpdateMarkedTarget(unit);
    unit->SetTarget(nullptr, false);
    if (IsRooted(unit)) return;

    IMoveToInput* ordered = unit->GetMoveToInput();
    // An ordered move goes before the player's direction. It is tried first without regard to
    // enemies and then with it.
    if (ordered && (ordered->TryMove(/*ignoreEnemy=*/true) || ordered->TryMove(/*ignoreEnemy=*/false))) return;
    if (intent.hasUserMove) return model->StartMoveByDir(unit, intent.moveDir, nullptr);
    Idle(unit);
}

void AiLeader::DropImpossibleWyvelSkill(Unit* unit) {
    IModelHandler* model = ModelHandler::instance();
    UserInputCache* input = model->GetUserInputCache();
    if (!input->HasWyvelSkill() || !IsDead(model->GetTeam(unit->GetTeamId())->GetWyvel())) return;

    input->PopWyvelSkill();
    if (auto* view = View::ViewHandler::instance()) view->ShowMessage_CannotWyvelSkill();
}

AiLeader::Intent AiLeader::ReadInput(Unit* unit) {
    UserInputCache* input = ModelHandler::instance()->GetUserInputCache();
    ISkillCtrl* skills = unit->GetSkillCtrl();
    Intent intent;
    bool hasMove = false;
    std::optional<bool> follow;

    if (input->HasInputToLeader()) {
        hasMove = input->HasMove();
        intent.moveDir = input->GetMoveDir();
        // A rooted leader whose player holds a direction has `hasMove` but not `hasUserMove`, so
        // it neither walks nor starts the attack that standing still brings.
        intent.hasUserMove = hasMove && !unit->IsNoAction() && !IsRooted(unit) && !GeoMath::IsZero(intent.moveDir);
        intent.hasUserAtkCancel = input->PopHasAtkCancel();
        intent.hasAttackInput = input->PopHasAttack();
        intent.cardOrder = input->PopSummonOrder();
        // During a no-skill time the order is taken out of the intent and answered with a message,
        // so UpdateAi does not try to play it.
        if (skills->IsNoSkillTime()) ShowMessage_CannotSummonCard(std::exchange(intent.cardOrder, nullptr));
        if (input->HasFollow()) follow = input->PopFollowOnOff();
    }

    IFollowedMode* mode = unit->GetFollowedMode();
    if (!hasMove) {
        // Without a move the leader attacks by itself, even if there was no input at all. In
        // follow mode this happens only if the shared settings allow it; otherwise a running
        // normal attack is cancelled.
        if (mode && mode->IsActivated() && !Setting::SharedSystemData::instance()->leaderAtkOnFollowMode) {
            intent.hasUserAtkCancel = true;
        } else {
            intent.hasUserAtk = !intent.hasUserAtkCancel && !skills->IsNoNormalAtkTime();
            intent.isUserAtkStart = true;
        }
    }
    // Switched last, so the test above still sees the old mode and the change tells from the next
    // update on.
    if (mode && follow) mode->Activate(*follow);
    return intent;
}

bool AiLeader::TryPlayCards(Unit* unit, const std::vector<int>* cardOrder) {
    IModelHandler* model = ModelHandler::instance();
    bool summoned = false;
    const bool mayPlay = model->IsAiUpdateOn() || model->IsCardSummonTutorialOn();
    // True ends the leader's update. If playing is not allowed, `summoned` stays false and the
    // player gets the message; if cards were summoned but the call returned false, the update goes
    // on without one.
    if (mayPlay && unit->GetSkillCtrl()->TryStartUserCard(*cardOrder, summoned)) return true;
    if (!summoned) ShowMessage_CannotSummonCard(cardOrder);
    return false;
}

bool AiLeader::TryAttack(Unit* unit, const Intent& intent) {
    ISkillCtrl* skills = unit->GetSkillCtrl();
    const bool buttonClickFx = !intent.isUserAtkStart;
    if (skills->GetCurSkill()) {
        // A skill that is not cancelled takes up the whole update, with or without a combo, so the
        // leader does not walk out of it.
        if (!TryCancelAttack(skills, intent.hasUserAtkCancel)) {
            if (intent.hasUserAtk && FindMarkedTargetInRange(unit)) skills->Combo(buttonClickFx);
            return true;
        }
        if (TryAvoidHighWall(unit)) return true;
    }
    return intent.hasUserAtk && FindMarkedTargetInRange(unit) && skills->TryStartUserNormalAtk(buttonClickFx);
}

// Stands in for the rest of UpdateAi while the AI is paused. A running skill may go on and combo,
// but no attack is started and no new target is marked; a mark that is out of range is dropped.
void AiLeader::ContinueCurrentAction(Unit* unit, bool hasUserAtk, bool isUserAtkStart, bool hasUserAtkCancel) {
    const bool inRange = HasMarkedTargetInRange(unit);
    if (!inRange) {
        unit->SetMarkedTarget(nullptr, false);
        unit->SetTarget(nullptr, false);
    }

    ISkillCtrl* skills = unit->GetSkillCtrl();
    if (skills->GetCurSkill()) {
        if (!TryCancelAttack(skills, hasUserAtkCancel)) {
            if (inRange && hasUserAtk) skills->Combo(!isUserAtkStart);
            return;
        }
        if (TryAvoidHighWall(unit)) return;
    }

    if (inRange) unit->SetTarget(unit->GetMarkedTarget(), true);
    if (IsRooted(unit)) return;
    inRange ? FaceTarget(unit) : Idle(unit);
}

bool AiLeader::HasMarkedTargetInRange(Unit* unit) {
    Unit* marked = unit->GetMarkedTarget();
    // A mark counts only while it can be targeted, is within detection range and is in sight,
    // unless the unit's skills do without sight.
    return marked && Targeting::CanTargeting(unit, marked, nullptr) &&
           Targeting::IsUnitInRange(marked, unit, unit->GetPhy()->GetDetectRange(), nullptr) &&
           (unit->GetSkillSummary()->defaultTargetingWithoutLOS || Targeting::HasTargetingLOS(unit, marked));
}

void AiLeader::UpdateMarkedTarget(Unit* unit) {
    float dist = 0;
    bool hasLOS = false;
    Unit* closest = ModelHandler::instance()->GetUnit(unit->GetTargeting()->GetClosestEnemyId(dist, hasLOS));
    const bool canAim = hasLOS || unit->GetSkillSummary()->defaultTargetingWithoutLOS;
    // The closest enemy is marked even when it cannot be aimed at, but then without the HUD. With
    // a range of 10, an enemy in sight at 8 shows it and one at 12 does not.
    unit->SetMarkedTarget(closest, /*noHUD=*/!(canAim && dist < unit->GetPhy()->GetDetectRange()));
}

bool AiLeader::FindMarkedTargetInRange(Unit* unit) {
    // A mark that still holds is kept, so an attack does not jump to another enemy that has come
    // closer.
    if (HasMarkedTargetInRange(unit)) return true;
    UpdateMarkedTarget(unit);
    return HasMarkedTargetInRange(unit);
}

void AiLeader::ShowMessage_CannotSummonCard(const std::vector<int>* userCardOrder) {
    auto* view = View::ViewHandler::instance();
    if (!view || !userCardOrder) return;
    // Negative entries are not cards: an order of -1 and -1 shows nothing, while -1 and 3 shows
    // the message.
    if (std::ranges::any_of(*userCardOrder, [](int card) { return card >= 0; })) view->ShowMessage_CannotSummonCard();
}

}  // namespace Ostrevan::Ingame::Model
