/*
 * Builds a talent's description in two table lookups, from the kind to its stat and from the stat
 * to a name and value pattern.
 */
#pragma once

#include "core/tables/db_stat.h"
#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbTalentType, Ints(stat), Floats(), Bools(), Strs(icon), IntArrs(), Locals(title, info));

// One kind. Its `info` takes the stat's name and the formatted value.
class DbTalentType_Record : public DbRecord<DbTalentType_Columns> {
public:
    std::string GetTalentInfoLocal(float statValue) const {
        const DbStat_Record* stat = DbStat::instance()->GetRecord(GetInt(Int::stat));
        // Without the stat there is neither a name nor a pattern to insert, so the whole text is
        // dropped.
        if (!stat) return {};
        // The argument order is fixed by the `info` texts: name first, then the value, already
        // formatted by the stat's own expression.
        return FormatText(GetLocalStr(Local::info), stat->GetLocalStr(DbStat_Local::name),
                          stat->GetStatValue(statValue));
    }

    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::talentAtlas);
        return GetStr(t);
    }
};

// The kinds of talent.
class DbTalentType : public DbTable<DbTalentType, DbTalentType_Record> {
public:
    std::string GetTalentInfoLocal(Row row, float statValue) const {
        return row ? row->GetTalentInfoLocal(statValue) : "";
    }
};

}  // namespace Ostrevan
