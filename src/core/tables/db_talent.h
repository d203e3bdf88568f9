/*
 * Joins a talent to its kind: the row holds only a type and a value, and the describing sentence
 * comes from DbTalentType.
 */
#pragma once

#include "core/tables/db_table.h"
#include "core/tables/db_talent_type.h"

namespace Ostrevan {

OSV_COLUMNS(DbTalent, Ints(type, cost), Floats(value), Bools(), Strs(), IntArrs(), Locals());

// One talent.
class DbTalent_Record : public DbRecord<DbTalent_Columns> {
public:
    std::string GetTalentInfo() const {
        // The type is passed as a key, so a type without a row yields an empty text.
        return DbTalentType::instance()->GetTalentInfoLocal(GetInt(Int::type), GetFloat(Float::value));
    }
};

// The talents that a player learns, by talent id.
class DbTalent : public DbTable<DbTalent, DbTalent_Record> {
public:
    std::string GetTalentInfo(Row row) const { return row ? row->GetTalentInfo() : ""; }
    void SetTalentInfoLocalLabel(Label* label, Row row) const { DbLabelUtil::SetText(label, GetTalentInfo(row)); }
};

}  // namespace Ostrevan
