#pragma once

#include <map>

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbStageSprint,
            Ints(type, sprintType, mapType, level_unit, level_trap, level_boss, boss_skill1, boss_skill2, boss_skill3,
                 boss_skill4, boss_skill5),
            Floats(hp_ratio, atk_ratio), Bools(), Strs(scene), IntArrs(), Locals(name));

// One course.
class DbStageSprint_Record : public DbRecord<DbStageSprint_Columns> {
public:
    static constexpr std::array BossSkillIdFields{Int::boss_skill1, Int::boss_skill2, Int::boss_skill3,
                                                  Int::boss_skill4, Int::boss_skill5};

    std::vector<int> GetBossSkillIds() const { return GetInts(BossSkillIdFields); }
};

// The sprint race's courses: for each sprint type, one a map type.
class DbStageSprint : public DbTable<DbStageSprint, DbStageSprint_Record> {
public:
    // Five slots, 0 where unused; nothing for a missing row.
    std::vector<int> GetBossSkillIds(Row row) const { return row ? row->GetBossSkillIds() : std::vector<int>(); }

    static constexpr float Iron5EnemyTimeScale = 1.25f;
    static constexpr float Iron4EnemyTimeScale = 1.2f;
    static constexpr float Iron3EnemyTimeScale = 1.15f;
    static constexpr float Iron2EnemyTimeScale = 1.1f;
    static constexpr float Iron1EnemyTimeScale = 1.1f;
    static constexpr float RandomEnemyTimeScaleMin = 0.9f;
    static constexpr float RandomEnemyTimeScaleMax = 1.1f;

    int GetMinId() const { return FirstKeyOr(0); }
    // 0 when no course has both.
    int GetId(int sprintType, int mapType) const;
    using DbTable::GetRecord;
    const Record* GetRecord(int sprintType, int mapType) const { return GetRecord(GetId(sprintType, mapType)); }
    // Draws one of the sprint type's courses and tells its map type; both are 0 when it has none.
    int GetRandomId(int sprintType, int& mapType) const;
    const Record* GetRandomRecord(int sprintType, int& mapType) const {
        return GetRecord(GetRandomId(sprintType, mapType));
    }
    // Draws the factor on the playback of a rival's recorded run.
    static float GetEnemyTimeScale(int myTier);

private:
    // Map type to id.
    std::map<int, int> CoursesOf(int sprintType) const;
};

}  // namespace Ostrevan
