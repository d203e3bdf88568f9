/*
 * Turns the events of a unit's clips into calls on the model, on the unit's skill and alert
 * controllers or on its processors. RecvAnimEvent first drops what a unit out of control may not
 * do, then makes an attack key for events that start an attack, and last picks the call by type.
 * The longer cases have methods of their own, of which OnDeal and OnCameraFollow look up a record
 * by `paramElem` and do nothing when there is none.
 */
#include "battle/model/common/model_handler.h"
#include "battle/model/control/action_ctrl.h"
#include "battle/model/units/atk_success_sp_up_checker.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

using Setting::AnimEventType;

namespace {

// The events that would move the unit or lengthen its attack.
bool NeedsSelfControl(AnimEventType type) {
    using enum AnimEventType;
    return type == LeapAttack || type == LookingTarget || type == MoveFrontRear || type == Rush || type == TurnAttack ||
           type == Warp || type == ComboInputStart || type == LookAtTarget;
}

bool StartsAttack(AnimEventType type) {
    using enum AnimEventType;
    // Deal is left out on purpose of order: OnDeal makes the key itself once it has found its
    // record, so a deal without one makes no key.
    return type == LeapAttack || type == Missile || type == Rush || type == TurnAttack || type == Zone;
}

}  // namespace

void ActionCtrl::RecvAnimEvent(AnimEventType type, int paramElem, float floatVal) {
    Unit* const unit = _owner;
    if (!unit) return;
    // Stands before the attack key, so a leap or rush dropped here makes none. Deal, Missile and
    // Zone still pass.
    if (NeedsSelfControl(type) && unit->IsFlagOn(UnitFlag::State_OutOfControl)) return;
    if (StartsAttack(type)) MakeAttackKey();

    IModelHandler* const model = ModelHandler::instance();
    ISkillCtrl* const skills = unit->GetSkillCtrl();
    const int world = unit->GetWorldMask();
    const auto forwardTo = [&](IUnitProcessor* proc) {
        if (proc) proc->RecvAnimEvent(type, paramElem, floatVal);
    };

    switch (type) {
        using enum AnimEventType;
        case Deal: return OnDeal(paramElem);
        case LeapAttack: return model->StartLeapAttack(unit, paramElem);
        case LookingTarget: return model->StartLookingTarget(unit, paramElem);
        case Missile: return model->ThrowMissile(world, unit, unit->GetTarget(), paramElem, skills->PopButtonClickFx());
        case MoveFrontRear: return model->StartMoveFrontRear(unit, paramElem);
        case Rush: return model->StartRush(unit, paramElem);
        case StartAlert: return unit->GetAlertCtrl()->StartAlert(paramElem);
        case StopAlert: return unit->GetAlertCtrl()->StopAlert(paramElem);
        case SummonUnit: return model->ResvSummonByParam(unit, paramElem);
        case TargetUpdate:
            // Outside a skill the event leaves the target as it is.
            if (skills->IsOnSkill()) unit->GetTargeting()->UpdateTarget(paramElem);
            return;
        case TileUpDown: return model->StartTileUpDown(world, unit, unit->GetTarget(), paramElem);
        case TurnAttack: return model->StartTurnAttack(unit, paramElem);
        case Warp: return model->ResvWarpToTargetBack(unit);
        case Zone: return model->MakeZone(world, unit, unit->GetTarget(), paramElem, false, 0);
        case DestroyTrap: return model->ResvDestroyTrapsAroungLeader(unit, paramElem);

        case ActionEnd: return skills->StopSkill(/*byCastingFail=*/false, /*canDoubleAttack=*/true);
        case CanNextSpell: return skills->EnableNextSpell();
        case CastingEnd: return skills->SetCasting(false);
        case CastingStart: return skills->SetCasting(true);
        case ComboInputEnd: return skills->SetComboRecver(false);
        case ComboInputStart: return skills->SetComboRecver(true);

        case DieEnd: return forwardTo(GetProc(ActionType::Die));
        // An action that has the motion gets the event and decides what to do with it; only
        // without one is the unit turned directly.
        case LookAtTarget: return _phyCtrl ? forwardTo(_phyCtrl) : unit->LookAtTarget(/*zeroDelay=*/true);
        // Both kinds of move hear of the step's end, and an empty slot is passed over. The second
        // slot is read only after the first processor has handled the event, which may have
        // changed the slots.
        case MoveOneStepEnd: forwardTo(GetProc(ActionType::Move)); return forwardTo(GetProc(ActionType::MoveIntoField));
        // A `paramElem` of 1 turns no-action on, and 0 turns it off again.
        case NoAction: return unit->SetNoAction(paramElem > 0);
        case Suicide: return model->StartDie(unit, unit->GetTeamId(), false, false, false, false);
        case SummonActionEnd: return OnSummonActionEnd();
        case SummonMove: return model->StartFreefall(unit);
        case BossGaugeOn: return unit->SetSummoningUndetected(false);

        case KillNormalMonster: return model->KillNormalMonsters(world);
        case NoMoreSummon: return model->NoMoreSummon(world, /*byUnitEvent=*/true);
        case PauseAiUpdate: return model->SetAiUpdateOnOff(false);
        case ResumeAiUpdate: return model->SetAiUpdateOnOff(true);
        case ShowDefeatResult:
            // On any unit but the player's leader the event does nothing. The win below asks for
            // the boss in the same way.
            if (unit->IsMyLeader()) model->ShowResult(false, nullptr);
            return;
        case ShowWinResult:
            if (unit->IsMyBoss()) model->ShowResult(true, nullptr);
            return;
        case TimeScale: return model->SetTimeScale(floatVal);
        case CameraFollow: return OnCameraFollow(paramElem);
        default: return;  // The view's.
    }
}

void ActionCtrl::MakeAttackKey() {
    if (AtkSuccessSpUpChecker* checker = _owner->GetAtkSucSpUpChecker()) checker->MakeKey();
}

void ActionCtrl::OnDeal(int paramElem) {
    const Setting::DealParam* param = _owner->GetModelEventParam()->GetDealParam(paramElem);
    if (!param) return;
    MakeAttackKey();

    IModelHandler* model = ModelHandler::instance();
    // The pop stands first so that it happens on every deal that has a record. The other way
    // round, a deal made with the button up would leave the click effect unpopped.
    if (_owner->GetSkillCtrl()->PopButtonClickFx() && model->IsPressingAttackButton()) {
        if (auto* view = View::ViewHandler::instance()) view->PlayAttackPressedFx();
    }
    const int64_t buffIdMin = _buffIdMaker->AssignId(static_cast<int>(param->impacts.size()));
    // The target and its position are read at the event and handed over with the request.
    model->ResvDeal(_owner, _owner->GetTarget(), param, buffIdMin, _owner->GetTargetPos());
}

void ActionCtrl::OnSummonActionEnd() {
    IModelHandler* model = ModelHandler::instance();
    _owner->SetSummoning(false);
    if (_owner->IsWyvel()) {
        const Team* team = model->GetTeam(_owner->GetTeamId());
        // The wyvel's respawn cooldown is cleared through the leader's skill controller, not its
        // own, hence the detour by the team. A team that is missing or has no leader skips it.
        if (Unit* leader = team ? team->GetLeaderOrBoss() : nullptr) leader->GetSkillCtrl()->ClearWyvelRespawnCool();
    }
    model->CheckDeathFall(_owner);
}

void ActionCtrl::OnCameraFollow(int paramElem) {
    const Setting::CameraFollowParam* param = _owner->GetModelEventParam()->GetCameraFollowParam(paramElem);
    auto* view = View::ViewHandler::instance();
    // The AI pauses only if the view has accepted the new target, and for the same duration: a
    // camera move of 2 seconds holds it for 2, a refused one not at all.
    if (param && view && view->SetCameraTempTarget(param->target, param->duration, param->damping)) {
        ModelHandler::instance()->PauseAiUpdateForCam(param->duration);
    }
}

}  // namespace Ostrevan::Ingame::Model
