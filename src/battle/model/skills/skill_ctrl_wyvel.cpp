// The Wyvel's button. The skill is the Wyvel's, but its cost and its cool-down are on the leader's first card.

#include "battle/model/common/model_handler.h"
#include "battle/model/skills/cool.h"
#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/targeting/targeting.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/sp.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/skill_data.h"
#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

using Setting::Deck;

// Without a cool-down object the answer is true, so a leader who has no such card cannot pay for
// the skill.
bool SkillCtrl::IsOnWyvelCool() const {
    const Cool* cool = GetSummonCool(Deck::WyvelCardIndex);
    return !cool || cool->IsOnCool();
}

void SkillCtrl::StartWyvelCool(float maxCool, bool forRespawn) {
    if (Cool* cool = GetSummonCool(Deck::WyvelCardIndex)) cool->Start(maxCool, forRespawn);
}

// A cool-down started by using the skill counts as zero here; only one started for a respawn is
// reported.
float SkillCtrl::GetWyvelRespawnCool() const {
    const Cool* cool = GetSummonCool(Deck::WyvelCardIndex);
    return cool && cool->IsOnCool() && cool->IsForRespawn() ? cool->GetCool() : 0;
}

void SkillCtrl::ClearWyvelRespawnCool() {
    if (Cool* cool = GetSummonCool(Deck::WyvelCardIndex)) cool->ClearForRespawn();
}

// PayForWyvelSkill and AimWyvelSkill use the owner and the button skill unchecked, so their
// callers must pass this test first.
bool SkillCtrl::HasWyvelButton() const {
    return _owner && _owner->IsWyvel() && _wyvelButtonSkill;
}

// Leaves _curSkill alone, so a skill that is already running goes on beside the events. Only death
// makes the Wyvel unready here, whereas TryStartWyvelButtonSkill also demands that it can act.
void SkillCtrl::StartWyvelSkill() {
    if (!HasWyvelButton()) return;
    Aim aim;
    const Unit* leader = PayForWyvelSkill(!_owner->IsFlagOn(UnitFlag::State_Die), aim);
    if (!leader) return;

    const Setting::SkillData& data = *_wyvelButtonSkill->GetSkillData();
    if (aim.target) {
        _owner->SetTarget(aim.target, false);
    } else if (!data.withoutTarget) {
        // The skill needs a target but the leader offers none, so it is sent to a point ahead of
        // him.
        AimAheadOf(*leader);
    }
    _owner->IgnoreTargetChange(true);
    _owner->TriggerWyvelSkillEvents(data.wyvelSkillEvent);
    _wyvelButtonSkill->IncUseCount();
}

bool SkillCtrl::TryStartWyvelButtonSkill() {
    // A repeated press during the button skill is turned down before anything is paid or any
    // message shown. Other running skills do not block it; starting this one ends them.
    if (!HasWyvelButton() || (!_canNextSpell && IsOnWyvelButtonSkill())) return false;
    Aim aim;
    const Unit* leader = PayForWyvelSkill(CanAct() && !_owner->IsFlagOn(UnitFlag::State_Vegetable), aim);
    if (!leader) return false;

    if (aim.target || _wyvelButtonSkill->GetSkillData()->withoutTarget) {
        StartUserSkill(*_wyvelButtonSkill, aim.target, aim.hasDist, aim.dist);
    } else {
        // StartUserSkill would set a null target first; starting directly leaves the point ahead
        // as the aim.
        AimAheadOf(*leader);
        StartSkill(_wyvelButtonSkill);
    }
    return true;
}

// Returns the leader that has paid, or none when the skill cannot be used.
Unit* SkillCtrl::PayForWyvelSkill(bool wyvelIsReady, Aim& aim) {
    IModelHandler& model = *ModelHandler::instance();
    const Team* team = model.GetTeam(_owner->GetTeamId());
    Unit* leader = team ? team->GetLeaderOrBoss() : nullptr;
    // A missing leader, SP, controller or card ends quietly. The message is kept for a button that
    // exists but cannot be used now.
    if (!leader || !leader->GetSp() || !leader->GetSkillCtrl()) return nullptr;
    ISkillCtrl& leaderSkills = *leader->GetSkillCtrl();
    const Deck::Card* card = leaderSkills.GetWyvelCard();
    if (!card) return nullptr;

    const bool leaderIsReady = !leaderSkills.IsOnWyvelCool() && leader->GetSp()->HasEnoughSp(card->summonSp);
    if (!leaderIsReady || !wyvelIsReady || !model.IsAiUpdateOn() || !GetSituation().Allows(*_wyvelButtonSkill)) {
        ShowMessage_CannotWyvelSkill();
        return nullptr;
    }

    // All refusals lie above this line, so nothing is charged for a skill that is not used. An
    // empty aim is no refusal: the leader pays and the caller chooses a point instead.
    aim = AimWyvelSkill(*leader);
    leader->GetSp()->AddSp(static_cast<float>(-card->summonSp));
    // The length comes from the Wyvel's skill, not from the card that carries the cool-down.
    leaderSkills.StartWyvelCool(_wyvelButtonSkill->GetSkillData()->cool, false);
    return leader;
}

// An attack goes where the leader is aiming, if both could hit that unit.
SkillCtrl::Aim SkillCtrl::AimWyvelSkill(Unit& leader) {
    const Setting::SkillData& data = *_wyvelButtonSkill->GetSkillData();
    if (data.withoutTarget) return {};
    if (Targeting::IsTeammateRule(data.targetingData)) return SelectTarget(data.targetingData);

    Unit* marked = leader.GetMarkedTarget();
    // The first test applies the skill's rule to the Wyvel, the second asks whether the leader
    // could target the unit under no particular rule.
    if (!MayAttack(marked, data.targetingData) || !Targeting::CanTargeting(&leader, marked, nullptr)) return {};
    // Measured from the leader with his own detection range; the Wyvel's distance plays no part.
    if (!Targeting::IsUnitInRange(marked, &leader, leader.GetPhy()->GetDetectRange(), nullptr)) return {};
    // Line of sight matters only if the leader has a default skill and its targeting does not
    // waive it.
    const bool needsLOS =
        leader.GetSkillCtrl()->GetDefaultSkill() && !leader.GetSkillSummary()->defaultTargetingWithoutLOS;
    if (needsLOS && !Targeting::HasTargetingLOS(&leader, marked)) return {};
    return {marked};
}

void SkillCtrl::AimAheadOf(const Unit& leader) {
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // Without the shared settings, the leader's shortest normal attack reach serves as the
    // distance.
    const float dist = shared ? shared->wyvelSkillDefaultDist : leader.GetSkillSummary()->minNormalAtkDistEnd;
    _owner->SetNullTargetPos(leader.GetNullTargetPos(dist));
}

bool SkillCtrl::IsCannotWyvelSkillFxOn() const {
    if (!HasWyvelButton() || _owner->IsFlagOn(UnitFlag::State_Die)) return false;
    // While the battle is halted PayForWyvelSkill refuses every press, so the effect is on
    // whatever the skill's state.
    if (!ModelHandler::instance()->IsAiUpdateOn()) return true;
    // The button already shows a running cool-down.
    return !_wyvelButtonSkill->IsOnCool() && !GetSituation().Allows(*_wyvelButtonSkill);
}

void SkillCtrl::ShowMessage_CannotWyvelSkill() {
    if (View::IViewHandler* view = View::ViewHandler::instance()) view->ShowMessage_CannotWyvelSkill();
}

}  // namespace Ostrevan::Ingame::Model
