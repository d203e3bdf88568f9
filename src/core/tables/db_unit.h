#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

class DbCardSkill_Record;

OSV_COLUMNS(DbUnit,
            Ints(deadHitCount, dmgType, hp, atk, mHp, mSp, skill_1, skill_2, skill_3, skill_4, skill_5, skill_6,
                 skill_7, skill_8, skill_9, skill_10),
            Floats(dmgPwr0, dmgPwr1, dmgPwr2, dmgPwr3, dmgPwr4, cri, criResist, criDmg, immune, moveSpd, idleMoveSpd,
                   detectRange, initDetectRange, respawnCool, hp_up, atk_up, cri_up, criResist_up, criDmg_up, immune_up,
                   moveSpd_up, idleMoveSpd_up, moveSpd_sum, idleMoveSpd_sum),
            Bools(isPrimary, primaryTarget, primaryTargeting, moveToLB, attackLB, bodyguard, air, pusher, moveOnestep,
                  isSwitch, hasBonus, mapObject, obstacle, barricade, avoidTargeter, avoidDealer, hasDeadHitCount,
                  immuneCC),
            Strs(), IntArrs(), Locals(name));

// One unit. Its list of skills ends at the first 0.
class DbUnit_Record : public DbRecord<DbUnit_Columns> {
public:
    static constexpr std::array SkillIdFields{Int::skill_1, Int::skill_2, Int::skill_3, Int::skill_4, Int::skill_5,
                                              Int::skill_6, Int::skill_7, Int::skill_8, Int::skill_9, Int::skill_10};

    // The first skill that is cast with the Wyvel button.
    const DbCardSkill_Record* GetUserWyvelSkillData() const;
};

// Everything that stands or fights on a map, by unit id.
class DbUnit : public DbTable<DbUnit, DbUnit_Record> {
public:
    const DbCardSkill_Record* GetUserWyvelSkillData(Row row) const {
        return row ? row->GetUserWyvelSkillData() : nullptr;
    }
};

}  // namespace Ostrevan
