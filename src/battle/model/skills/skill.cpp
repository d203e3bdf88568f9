/*
 * Decides when a skill may start and which cool-down gates it. A skill begins without one and
 * counts as on cool until it is given its own or a card's; its own is pooled and destroyed with
 * the skill, while a card's is only pointed to. The calls that start a cool-down reach the skill's
 * own, so they do nothing for a skill gated by a card.
 */
#include "battle/model/skills/skill.h"

#include "battle/model/skills/cool.h"
#include "battle/model/skills/skill_random_start_ctrl.h"
#include "battle/model/units/i_skill_ctrl.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/skill_data.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

namespace {

float DrawStartTime(const Setting::SkillData& data, SkillRandomStartCtrl* randomStartCtrl) {
    constexpr float kMinSpread = 0.001f;
    const float spread = data.startTimeMax - data.startTime;
    if (spread <= kMinSpread) return data.startTime;
    if (!randomStartCtrl) return Random::Range(data.startTime, data.startTimeMax);

    // A wide spread leaves out its first second.
    const float ratio = randomStartCtrl->AssignStartTimeRatio();
    // Start 2 and maximum 6 with ratio 0.5 give 2 + 1 + 3 * 0.5 = 4.5; a maximum of 2.5 gives
    // 2.25.
    return spread > 1 ? data.startTime + 1 + (spread - 1) * ratio : data.startTime + spread * ratio;
}

}  // namespace

void Skill::Init(int skillIndex, const Setting::SkillData& skillData, SkillRandomStartCtrl* randomStartCtrl) {
    _skillIndex = skillIndex;
    _skillData = &skillData;
    DestroySkillCool();
    _useCount = 0;
    _allowedByZone = false;
    _startTime = skillData.startTimeOn ? DrawStartTime(skillData, randomStartCtrl) : 0;
}

void Skill::Destroy() {
    DestroySkillCool();
    _skillData = nullptr;
    ReturnToPool();
}

// The time and HP limits are inclusive: a combat time equal to the start or end time passes, as
// does an HP ratio right on a bound. The use count must be below its limit.
bool Skill::CanStartSkill(float combatTime, float age, float hpRatio, bool isBerserker) const {
    if (IsOnCool()) return false;
    const Setting::SkillData& data = *_skillData;
    if (isBerserker ? data.onlyByNonBerserker : data.onlyByBerserker) return false;
    if (data.onlyByZone && !_allowedByZone) return false;
    if (data.countOn && _useCount >= data.count) return false;
    if (data.summonTimeOn && age < data.summonTime) return false;
    if (data.startTimeOn && combatTime < _startTime) return false;
    if (data.endTimeOn && combatTime > data.endTime) return false;
    if (data.hpMaxOn && hpRatio > data.hpMax) return false;
    return !data.hpMinOn || hpRatio >= data.hpMin;
}

void Skill::IncUseCount() {
    ++_useCount;
    // Leave given by a zone is good for one use.
    _allowedByZone = false;
}

bool Skill::IsOnCool() const {
    return !_cool || _cool->IsOnCool();
}

void Skill::MakeSkillCool(float maxCool, LinkedListNodePool<Cool>& pool, const uint64_t* ticks) {
    DestroySkillCool();
    _cool = _skillCool = Cool::Make(pool);
    _cool->InitSkillCool(maxCool, ticks);
}

void Skill::SetSummonCool(Cool* cool) {
    // Null leaves the present cool-down in place.
    if (!cool) return;
    DestroySkillCool();
    _cool = cool;
}

void Skill::DestroySkillCool() {
    // A card's cool-down isn't the skill's to destroy, so only the pointer to it is dropped.
    if (_skillCool) _skillCool->Destroy();
    _cool = _skillCool = nullptr;
}

void Skill::ApplyAttackSpeed(float attackSpeed) {
    if (_cool) _cool->ApplyAttackSpeed(attackSpeed);
}

void Skill::StartCool() {
    if (_skillCool) _skillCool->Start();
}

void Skill::StartCool(float cool) {
    if (_skillCool) _skillCool->Start(cool);
}

void Skill::StartRandomCool() {
    if (_skillCool) _skillCool->StartRandom();
}

int GetRunningSkillIndex(const Unit& unit) {
    const Skill* skill = unit.GetSkillCtrl() ? unit.GetSkillCtrl()->GetCurSkill() : nullptr;
    return skill ? skill->GetSkillIndex() : -1;
}

}  // namespace Ostrevan::Ingame::Model
