#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbAbility, Ints(stat, cardSkill, changeSkillType), Floats(basicValue, addValue), Bools(),
            Strs(icon, icon_off), IntArrs(), Locals(name, description));

// One ability.
class DbAbility_Record : public DbRecord<DbAbility_Columns> {
public:
    float GetStat(int abilLevel) const;
    void SetDescription(Label* label, int abilLevel) const;
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;
};

// The abilities in the slots of cards, by ability id.
class DbAbility : public DbTable<DbAbility, DbAbility_Record> {
public:
    // The ability that raises a stat; the last in the file when several do.
    bool TryGetAbilId(int dbStatType, int& abilId) const;
    float GetStat(Row row, int abilLevel) const { return row ? row->GetStat(abilLevel) : 0.0f; }
    void SetDescription(Label* label, Row row, int abilLevel) const;

protected:
    void ClearKeys() override;

private:
    mutable std::optional<std::unordered_map<int, int>> _dbStatTypeToAbilIdDic;
};

}  // namespace Ostrevan
