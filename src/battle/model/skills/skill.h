#pragma once

#include "battle/model/common/pooled.h"
#include "battle/model/skills/cool.h"

namespace Ostrevan::Ingame::Setting {
struct SkillData;
}

namespace Ostrevan::Ingame::Model {

class SkillRandomStartCtrl;
class Unit;

// One skill of one unit: its cool-down, its uses so far, and the conditions under which it may start.
class Skill : public Pooled<Skill> {
public:
    // Without a spreader, the start time is an ordinary random draw.
    void Init(int skillIndex, const Setting::SkillData& skillData, SkillRandomStartCtrl* randomStartCtrl);
    void Destroy();

    int GetSkillIndex() const { return _skillIndex; }
    const Setting::SkillData* GetSkillData() const { return _skillData; }

    bool CanStartSkill(float combatTime, float age, float hpRatio, bool isBerserker) const;
    void IncUseCount();
    void SetAllowedByZone() { _allowedByZone = true; }

    bool HasCool() const { return _cool != nullptr; }
    // Also true while the skill has no cool at all.
    bool IsOnCool() const;
    // The cool counts on these ticks of the unit's skills.
    void MakeSkillCool(float maxCool, LinkedListNodePool<Cool>& pool, const uint64_t* ticks);
    // A card's cool takes the place of the skill's own.
    void SetSummonCool(Cool* cool);
    void ApplyAttackSpeed(float attackSpeed);

    // These act on the skill's own cool only.
    void StartCool();
    void StartCool(float cool);
    void StartRandomCool();
    // A count of another length than a step's (the skill's own cool counts on its unit's ticks otherwise).
    void CountTimer(float elapsedTime) {
        if (_skillCool && _skillCool->IsOnCool()) _skillCool->CountTimer(elapsedTime);
    }

private:
    void DestroySkillCool();

    int _skillIndex = 0;
    const Setting::SkillData* _skillData = nullptr;
    Cool* _cool = nullptr;       // The one that gates the skill: its own, or that of its card.
    Cool* _skillCool = nullptr;  // Its own.
    int _useCount = 0;
    float _startTime = 0;
    bool _allowedByZone = false;
};

// The index of the skill that a unit is running, or -1. Effects that last as long as a skill watch this.
int GetRunningSkillIndex(const Unit& unit);

}  // namespace Ostrevan::Ingame::Model
