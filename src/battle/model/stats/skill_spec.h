#pragma once

#include "battle/model/common/model_fwd.h"

namespace Ostrevan {
class CardStat;
class DbCardSkill_Record;
class DbTrapSkill_Record;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Model {

// A row of the card-skill table, which it writes into a unit's skill entry and effect parameters.
// Without a row it writes nothing.
class CardSkillSpec {
public:
    static CardSkillSpec Make(int skillId);

    // Whether the skill has a row for each level, under consecutive ids.
    bool HaveSkillLevel() const;
    void WriteSkillData(Setting::SkillData* skillData, Setting::ModelEventParam* p, const CardStat* atkRangeCalcData,
                        const Setting::TutorialData* tutorialData) const;

private:
    const DbCardSkill_Record* _dbCardSkill = nullptr;
};

// The same for a row of the trap-skill table.
class TrapSkillSpec {
public:
    static TrapSkillSpec Make(int skillId);

    void WriteSkillData(Setting::SkillData* skillData, Setting::ModelEventParam* p,
                        const Setting::TutorialData* tutorialData) const;

private:
    const DbTrapSkill_Record* _dbTrapSkill = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
