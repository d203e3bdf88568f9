#pragma once

#include "core/tables/reward_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbStageTower,
            Ints(type, level, tier, level_unit, level_trap, level_boss, limit_time, boss_skill1, boss_skill2,
                 boss_skill3, boss_skill4, boss_skill5),
            Floats(spRatio), Bools(), Strs(name, scene, firstReward), IntArrs(), Locals());

// One floor. Its `name` is plain text, not a text id.
class DbStageTower_Record : public RewardDbRecord<DbStageTower_Columns, DbStageTower_Str::firstReward> {
public:
    static constexpr std::array BossSkillIdFields{Int::boss_skill1, Int::boss_skill2, Int::boss_skill3,
                                                  Int::boss_skill4, Int::boss_skill5};

    std::vector<int> GetBossSkillIds() const { return GetInts(BossSkillIdFields); }
};

// The tower's floors, with consecutive ids.
class DbStageTower : public RewardDbTable<DbStageTower, DbStageTower_Record> {
public:
    // Five slots, 0 where unused; nothing for a missing row.
    std::vector<int> GetBossSkillIds(Row row) const { return row ? row->GetBossSkillIds() : std::vector<int>(); }
    int GetMinId() const { return FirstKeyOr(0); }
    // Levels count from 1.
    const Record* GetLevelRecord(int level) const { return GetRecord(level + GetMinId() - 1); }
};

}  // namespace Ostrevan
