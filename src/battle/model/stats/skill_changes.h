#pragma once

#include "battle/model/common/model_fwd.h"

// What the change types of the tables stand for. Each writes `v` to one place among a unit's effect parameters or in
// the skill's own entry; an unknown type changes nothing.
namespace Ostrevan::Ingame::Model {

// The `changeSkillType` columns of `DbCardSkill`.
void WriteCardSkillChange(int changeType, float v, Setting::SkillData* skillData, Setting::ModelEventParam* p);
// The `changeTrapType` columns of `DbTrapSkill`.
void WriteTrapSkillChange(int changeType, float v, Setting::SkillData* skillData, Setting::ModelEventParam* p);
// The `changeSkillType` column of `DbAbility`.
void WriteAbilSkillEventParam(Setting::ModelEventParam* p, int changeType, float v);

}  // namespace Ostrevan::Ingame::Model
