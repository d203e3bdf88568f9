/*
 * Builds a unit's skills from its data, gives them their cool-downs and answers whether the unit
 * can start one now. SetUnit ties it to the unit, whose tick counter drives the skills' own
 * cool-downs and the two pause timers; MakeCool must follow before skills without a card can
 * start. Random starts and attack speed then act on those cool-downs. Destroy unhooks the unit and
 * returns the skills and this object to their pools.
 */
#include "battle/model/skills/skill_ctrl.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/skills/cool.h"
#include "battle/model/units/i_action_ctrl.h"
#include "battle/model/units/i_berserker.h"
#include "battle/model/units/skill_summary.h"
#include "battle/model/units/unit.h"
#include "battle/model/units/unit_list.h"
#include "battle/setup/records/skill_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void SkillCtrl::SetUnit(Unit& unit, LinkedListNodePool<Cool>& coolPool, LinkedListNodePool<Skill>& skillPool,
                        SkillRandomStartCtrl& randomStartCtrl) {
    _owner = &unit;
    _ticks = unit.GetSkillTicks();
    _coolPool = &coolPool;
    MakeSkills(skillPool, randomStartCtrl);
    _noSkillTimer.Clear();
    _noNormalAtkTimer.Clear();
    _hasTimers = true;
    _canNextSpell = true;
    ClearSkillWindows();
    unit.SetSkillCtrl(this);
}

void SkillCtrl::MakeSkills(LinkedListNodePool<Skill>& skillPool, SkillRandomStartCtrl& randomStartCtrl) {
    const std::vector<Setting::SkillData>* skillData = _owner->GetSkillData();
    if (!skillData) return;

    SkillRandomStartCtrl* spreader = _owner->IsFlagOn(UnitFlag::Inborn_NoMove) ? &randomStartCtrl : nullptr;
    for (int index = 0; index < std::ssize(*skillData); ++index) {
        Skill* skill = Skill::Make(skillPool);
        // The skill keeps this element's address, so the vector must stay put while the skill
        // lives.
        skill->Init(index, (*skillData)[index], spreader);
        _skillsHead.Add(skill);
    }
    const SkillSummary& summary = *_owner->GetSkillSummary();
    // An index of -1 falls back to skill 0 here, but finds no button skill below.
    _defaultSkill = GetSkill(std::max(summary.defaultSkillIndex, 0));
    _wyvelButtonSkill = GetSkill(summary.wyvelButtonSkillIndex);
}

void SkillCtrl::Destroy() {
    // A second call does nothing, so the object isn't pooled twice.
    if (!_owner) return;
    std::exchange(_owner, nullptr)->SetSkillCtrl(nullptr);
    while (Skill* skill = _skillsHead.PopHead()) skill->Destroy();
    _defaultSkill = _wyvelButtonSkill = _curSkill = nullptr;
    _noSkillTimer.Clear();
    _noNormalAtkTimer.Clear();
    // From here the timer queries say no and the setters do nothing, without reading the unit's
    // ticks.
    _hasTimers = false;
    _canAbsorbHp = _doubleAttack = false;
    DestroySummonCools();
    _cards = nullptr;
    ReturnToPool();
}

Skill* SkillCtrl::GetSkill(int skillIndex) const {
    for (Skill* skill : _skillsHead) {
        if (skill->GetSkillIndex() == skillIndex) return skill;
    }
    return nullptr;
}

void SkillCtrl::CountTimer(float elapsedTime) {
    if (!_owner) return;
    // The skills' own cool-downs and the two timers count on the owner's ticks, which it moves on for every step; a
    // leap of another length is taken at once.
    if (!StepCountdown::IsStep(elapsedTime)) {
        for (Skill* skill : _skillsHead) skill->CountTimer(elapsedTime);
        _noSkillTimer.CountBy(elapsedTime, *_ticks);
        _noNormalAtkTimer.CountBy(elapsedTime, *_ticks);
    }
    for (Cool* cool : LastToFirst(_summonCool)) cool->CountTimer(elapsedTime);
}

void SkillCtrl::UpdateView() {
    for (Cool* cool : LastToFirst(_summonCool)) cool->UpdateView(_owner->IsMyTeam());
}

bool SkillCtrl::IsNoSkillTime() const {
    return _hasTimers && _noSkillTimer.IsOnCount(*_ticks);
}

bool SkillCtrl::IsNoNormalAtkTime() const {
    return _hasTimers && _noNormalAtkTimer.IsOnCount(*_ticks);
}

void SkillCtrl::SetNoSkillTime(float time) {
    if (_hasTimers) _noSkillTimer.Start(time, *_ticks);
}

void SkillCtrl::SetNoNormalAtkTime(float time) {
    if (_hasTimers) _noNormalAtkTimer.Start(time, *_ticks);
}

void SkillCtrl::CastingFail() {
    if (_onCasting) StopSkill(true, false);
}

void SkillCtrl::SetComboRecver(bool onOff) {
    _canCombo = onOff;
    // Runs when the window opens or closes: a click held back by Combo becomes due now, and one
    // not yet popped is kept.
    _buttonClickFx |= std::exchange(_buttonClickFxResvd, false);
}

void SkillCtrl::Combo(bool buttonClickFx) {
    if (!_owner || !_canCombo) return;
    // One combo per window: further calls are ignored until it is opened again.
    _canCombo = false;
    _buttonClickFxResvd = buttonClickFx;
    _owner->GetView()->Combo();
}

bool SkillCtrl::PopButtonClickFx() {
    return std::exchange(_buttonClickFx, false);
}

void SkillCtrl::ClearSkillWindows() {
    _canCombo = _buttonClickFx = _buttonClickFxResvd = _onCasting = false;
}

void SkillCtrl::MakeCool() {
    for (Skill* skill : _skillsHead) {
        // Skips skills gated by a card and those already done, so a repeated call resets nothing.
        if (skill->HasCool()) continue;
        // The button skill's cool-down runs on the leader's Wyvel card instead.
        skill->MakeSkillCool(skill == _wyvelButtonSkill ? 0 : skill->GetSkillData()->cool, *_coolPool, _ticks);
    }
}

void SkillCtrl::StartRandomCool() {
    for (Skill* skill : _skillsHead) {
        const Setting::SkillData& data = *skill->GetSkillData();
        // Acts on own cool-downs only, so it has no effect before MakeCool or on skills gated by a
        // card.
        if (skill != _wyvelButtonSkill && !data.normalAtk && !data.passiveSkill) skill->StartRandomCool();
    }
}

void SkillCtrl::ApplyAttackSpeed() {
    if (!_owner) return;
    const float attackSpeed = _owner->GetStat()->GetCurrent(StatType::AttackSpeed);
    // Each maximum is worked out from its authored value, so repeated calls don't compound. A
    // cool-down made later runs at normal speed until the next call.
    for (Skill* skill : _skillsHead) skill->ApplyAttackSpeed(attackSpeed);
}

void SkillCtrl::SetAllowedByZone(int skillIndex) {
    if (Skill* skill = GetSkill(skillIndex)) skill->SetAllowedByZone();
}

SkillCtrl::Situation SkillCtrl::GetSituation() const {
    const IBerserker* berserker = _owner->GetBerserker();
    // The same order in which CanStartSkill takes them; a unit without a berserker part counts as
    // not activated.
    return {_owner->GetCombatTime(), _owner->GetAge(), _owner->GetStat()->GetHpRatio(),
            berserker && berserker->IsActivated()};
}

bool SkillCtrl::CanAct() const {
    return !_owner->IsNoAction() && _owner->GetActionCtrl() && _owner->GetActionCtrl()->CanChangePhyCtrl();
}

bool SkillCtrl::CanStartAnySkill() const {
    // The owner is tested first because CanAct relies on it.
    return _owner && _canNextSpell && CanAct() && !_owner->IsFlagOn(UnitFlag::State_Vegetable) &&
           ModelHandler::instance()->IsAiUpdateOn();
}

bool SkillCtrl::IsPaused(const Skill& skill) const {
    // Normal attacks and other skills are held back by separate timers, so one kind can go on
    // while the other waits.
    return skill.GetSkillData()->normalAtk ? IsNoNormalAtkTime() : IsNoSkillTime();
}

}  // namespace Ostrevan::Ingame::Model
