#pragma once

#include <map>

#include "core/tables/db_table.h"

namespace Ostrevan {

enum class DbTheme_StatType { None, TrapHp, TrapAtk, UnitHp, UnitAtk, BossHp, BossAtk, Size };

// A theme's factors on the stats: 1 plus its bonuses.
class DbTheme_Buff {
public:
    DbTheme_Buff(DbTheme_StatType type1, float value1, DbTheme_StatType type2, float value2);
    float GetBuffVal(DbTheme_StatType statType) const;

private:
    std::array<float, static_cast<size_t>(DbTheme_StatType::Size)> _buffVals;
};

OSV_COLUMNS(DbTheme, Ints(league_type, theme_type, cost, bonus1_type, bonus2_type), Floats(bonus1_value, bonus2_value),
            Bools(), Strs(), IntArrs(), Locals());

// One theme.
class DbTheme_Record : public DbRecord<DbTheme_Columns> {
public:
    const DbTheme_Buff* GetBuff() const;

private:
    mutable std::optional<DbTheme_Buff> _buff;
};

// The themes of defence maps. A theme that the table lacks reads as type 0, which takes the traps of type 1.
class DbTheme : public DbTable<DbTheme, DbTheme_Record> {
public:
    static constexpr int DefaultThemeId = 1;

    const std::vector<int>& GetAllTrapUids(int themeId) const;
    const std::map<int, int>& GetTrapUidToIdDic(int themeId) const;
    const std::map<int, int>& GetDefaultTrapUidToIdDic() const { return GetTrapUidToIdDic(DefaultThemeId); }
    const DbTheme_Buff* GetBuff(Row row) const { return row ? row->GetBuff() : nullptr; }
};

}  // namespace Ostrevan
