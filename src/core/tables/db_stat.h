#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

// The stats that items, abilities and talents raise.
enum class DbStatType {
    None,
    Hp,
    Atk,
    AtkSpd,
    CriProb,
    MaxSpUp,
    WyvelSkillSpDown,
    MarbleSpUp,
    RecvTrapDamageDown,
    CriDamage,
    RecvDamageDown,
    AtkRange,
    MoveSpd,
    AtkAbsorbHp,
    SummonSpDown,
    Immune,
    Skill_16,
    Skill_17,
    Skill_18,
    Sp,
    HealUp,
    CriResist,
    IdleMoveSpd,
    Size
};

OSV_COLUMNS(DbStat, Ints(), Floats(), Bools(), Strs(icon, expression), IntArrs(), Locals(name, nameWithStat));

// One stat. Its `expression` is the pattern that formats a value.
class DbStat_Record : public DbRecord<DbStat_Columns> {
public:
    std::string GetStatValue(const FormatArg& value) const { return FormatText(GetStr(Str::expression), value); }

protected:
    std::string GetLocalLabelText(Local t) const override {
        return t == Local::nameWithStat ? GetLocalStr(Local::name) + GetStr(Str::expression) : GetLocalStr(t);
    }
};

// How each stat is named and shown, by DbStatType.
class DbStat : public DbTable<DbStat, DbStat_Record> {};

}  // namespace Ostrevan
