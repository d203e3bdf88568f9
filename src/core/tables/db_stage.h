#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbStage,
            Ints(type, level, tier, limit_Tower, limit_Unit, level_unit, level_trap, level_boss, limit_time,
                 boss_skill1, boss_skill2, boss_skill3, boss_skill4, boss_skill5, buff_startTime, buff_cool, buff1_type,
                 buff2_type, starTime),
            Floats(buff1_value, buff1_max, buff2_value, buff2_max, hp_ratio, atk_ratio), Bools(trap_select),
            Strs(scene, firstReward, baseReward, reward, starReward), IntArrs(), Locals(name));

// One stage.
class DbStage_Record : public DbRecord<DbStage_Columns> {
public:
    static constexpr std::array BossSkillIdFields{Int::boss_skill1, Int::boss_skill2, Int::boss_skill3,
                                                  Int::boss_skill4, Int::boss_skill5};

    std::vector<int> GetBossSkillIds() const { return GetInts(BossSkillIdFields); }
};

// The adventure's stages. Those of one type have consecutive ids, from the type's `stage_min`.
class DbStage : public DbTable<DbStage, DbStage_Record> {
public:
    // Five slots, 0 where unused; nothing for a missing row.
    std::vector<int> GetBossSkillIds(Row row) const { return row ? row->GetBossSkillIds() : std::vector<int>(); }
};

}  // namespace Ostrevan
