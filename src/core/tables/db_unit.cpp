/*
 * Searches a unit's skill columns in order for a Wyvel button skill; an id without a row is passed
 * over, whereas a 0 ends the search.
 */
#include "core/tables/db_unit.h"

#include "core/tables/db_card_skill.h"

namespace Ostrevan {

const DbCardSkill_Record* DbUnit_Record::GetUserWyvelSkillData() const {
    for (Int field : SkillIdFields) {
        if (GetInt(field) == 0) break;
        const DbCardSkill_Record* skill = DbCardSkill::instance()->GetRecord(GetInt(field));
        if (skill && skill->GetBool(DbCardSkill_Bool::wyvelButtonSkill)) return skill;
    }
    return nullptr;
}

}  // namespace Ostrevan
