// Choosing, starting and ending skills.

#include "battle/model/common/model_handler.h"
#include "battle/model/skills/skill_ctrl.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_alert_ctrl.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/i_targeting.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/units/unit_view.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

using Setting::SkillData;

namespace {

constexpr float kDoubleAttackCool = 0.1f;

void ShowBossSkill(const Unit& unit, const std::string& name) {
    View::IViewHandler* view = View::ViewHandler::instance();
    if (view && unit.IsMyBoss()) view->ShowBossSkill(name);
}

}  // namespace

// Chooses first and aims second, so a skill whose target has gone by then starts nothing in this
// call.
bool SkillCtrl::TryStartAvailableSkill() {
    if (!CanStartAnySkill()) return false;
    Skill* skill = GetAvailableSkill();
    if (!skill) return false;
    // Here true does not mean that a skill has started: nothing is aimed, the choice is not kept,
    // and the next call chooses afresh.
    if (_owner->GetActionCtrl()->ResvPausePhyCtrl()) return true;

    if (!TryAimAvailableSkill(*skill->GetSkillData())) return false;
    StartSkill(skill);
    return true;
}

// The highest priority wins. Among equals, one pass gives each the chance of its share of their weights.
Skill* SkillCtrl::GetAvailableSkill() {
    // Taken once, so that every skill of this pass is judged against the same values.
    const Situation situation = GetSituation();
    Skill* best = nullptr;
    int bestPriority = -1;
    int totalWeight = 0;
    for (Skill* skill : _skillsHead) {
        const SkillData& data = *skill->GetSkillData();
        if (skill == _wyvelButtonSkill || data.passiveSkill || IsPaused(*skill)) continue;
        if (data.priority < bestPriority || !situation.Allows(*skill)) continue;
        // Targeting is asked last, and only for skills that could still win.
        if (!data.withoutTarget && !_owner->GetTargeting()->CanSelectTarget(&data.targetingData)) continue;

        // A higher priority discards the weights gathered so far, so that lower skills take no
        // share of the draw.
        if (!best || data.priority > bestPriority) {
            best = skill;
            bestPriority = data.priority;
            totalWeight = data.weight;
            continue;
        }
        // Weights 1, 2 and 3 at equal priority: the second replaces the first with chance 2/3, and
        // the third replaces the winner with chance 3/6. That leaves 1/6, 2/6 and 3/6. A total of
        // zero has no range to draw from, so the first skill found stays.
        totalWeight += data.weight;
        if (totalWeight > 0 && Random::Range(0, totalWeight) < data.weight) best = skill;
    }
    return best;
}

bool SkillCtrl::TryAimAvailableSkill(const SkillData& data) {
    if (data.withoutTarget) {
        // Drops the target of an earlier skill, which would otherwise remain set during this one.
        _owner->SetTarget(nullptr, false);
        return true;
    }
    Unit* target = SelectTarget(data.targetingData).target;
    if (!target) return false;

    const bool isEnemy = target->GetAllianceId() != _owner->GetAllianceId();
    _owner->SetTarget(target, isEnemy);
    // Aiming at another alliance puts the owner into combat and alerts its monster group; a skill
    // on an ally does neither.
    if (isEnemy) {
        _owner->Combat(true, nullptr);
        if (IMonsterGroup* group = _owner->GetMonsterGroup()) group->GroupAd(true);
    }
    if (data.lookAtTarget) _owner->LookAtTarget(true);
    return true;
}

// The distance is flagged as known even when no unit comes back, so test the target before using
// it.
SkillCtrl::Aim SkillCtrl::SelectTarget(const Setting::TargetingData& rule) {
    float dist = 0;
    UnitId* targetId = _owner->GetTargeting()->SelectTarget(&rule, dist);
    return {ModelHandler::instance()->GetUnit(targetId), true, dist};
}

void SkillCtrl::StartSkill(Skill* skill) {
    if (!_owner) return;
    // The running skill must end before the new state is written, because StopSkill resets the
    // speeds, the targeting data and _canNextSpell. It also starts the old skill's cool-down,
    // without a double attack. A null skill therefore amounts to a plain stop.
    StopSkill(false, false);
    if (!skill) return;

    const SkillData& data = *skill->GetSkillData();
    _curSkill = skill;
    _canAbsorbHp = data.canAbsorbHp;
    _owner->GetStat()->SetSkillCastingSpeed(data.castingSpeed);
    _owner->GetStat()->SetSkillActionSpeed(data.actionSpeed);
    _owner->SetNoAction(false);
    ClearSkillWindows();
    // A normal attack may be cut short by the next spell at once.
    _canNextSpell = data.normalAtk;

    _owner->ClearTargetingHistory();
    if (IAlertCtrl* alerts = _owner->GetAlertCtrl()) alerts->StopAllAlerts();
    if (IActionCtrl* actions = _owner->GetActionCtrl()) actions->PausePhyCtrl();
    if (ITargeting* targeting = _owner->GetTargeting()) targeting->SetSkillTargetingData(&data);

    skill->IncUseCount();
    _owner->GetView()->Skill(skill->GetSkillIndex());
    ShowBossSkill(*_owner, data.name);
}

void SkillCtrl::StopSkill(bool byCastingFail, bool canDoubleAttack) {
    // With no skill running this does nothing, so a second stop cannot restart the cool-down or
    // the pauses.
    if (!_owner || !_curSkill) return;
    Skill& skill = *_curSkill;
    if (IActionCtrl* actions = _owner->GetActionCtrl()) {
        if (IUnitProcessor* shock = actions->GetProc(ActionType::Shock)) shock->Stop();
    }

    // Cleared before the calls below, so that a nested StopSkill returns at its guard. The local
    // reference still serves for the cool-down.
    _curSkill = nullptr;
    _owner->GetStat()->ClearSkillCastingSpeed();
    _owner->GetStat()->ClearSkillActionSpeed();
    StartCoolAndPauses(skill, canDoubleAttack);
    _owner->SetNoAction(false);
    ClearSkillWindows();
    _canNextSpell = true;

    _owner->ClearTargetingHistory();
    if (ITargeting* targeting = _owner->GetTargeting()) targeting->ClearSkillTargetingData();
    if (IAlertCtrl* alerts = _owner->GetAlertCtrl()) alerts->StopAllAlerts();

    if (byCastingFail) {
        _owner->GetView()->CastingFail();
    } else {
        _owner->GetView()->StopSkill();
    }
    ShowBossSkill(*_owner, {});
}

void SkillCtrl::StartCoolAndPauses(Skill& skill, bool canDoubleAttack) {
    const SkillData& data = *skill.GetSkillData();
    // A double attack cannot follow a double attack: the flag left by the last one blocks the roll
    // and is reset here, so the next normal attack may roll again. With a doubleHitProb of 0.25, a
    // quarter of the eligible endings get the short cool-down.
    _doubleAttack =
        canDoubleAttack && !_doubleAttack && data.normalAtk && Random::Value() < _owner->GetUnitData()->doubleHitProb;
    if (_doubleAttack) {
        skill.StartCool(kDoubleAttackCool);
    } else {
        skill.StartCool();
    }

    SetNoSkillTime(Random::Range(data.noSkillTimeMin, data.noSkillTimeMax));
    // A skill without this pause must not overwrite one that an earlier skill has left running.
    if (data.noNormalAtkTimeMax > FloatToler)
        SetNoNormalAtkTime(Random::Range(data.noNormalAtkTimeMin, data.noNormalAtkTimeMax));
}

// Passive skills never become the current skill, so they neither interrupt one nor wait for it,
// and several can fire in one call.
void SkillCtrl::StartPassiveSkills(bool byDamaged) {
    if (!_owner || !_owner->GetSkillSummary()->hasPassiveSkills) return;

    const Situation situation = GetSituation();
    for (Skill* skill : _skillsHead) {
        const SkillData& data = *skill->GetSkillData();
        if (!data.passiveSkill || skill == _wyvelButtonSkill || data.passiveSkillOnDamaged != byDamaged) continue;
        if (!situation.Allows(*skill)) continue;
        // A chance of about zero means that no roll is made, not that the skill never fires: 0.3
        // passes about three times in ten, 0 passes whenever the conditions hold.
        const float chance = data.passiveSkillOnDamaged_prob;
        if (byDamaged && chance > FloatToler && Random::Value() > chance) continue;

        _owner->TriggerPassiveSkillEvents(data.passiveSkillEvent);
        skill->IncUseCount();
        skill->StartCool();
    }
}

}  // namespace Ostrevan::Ingame::Model
