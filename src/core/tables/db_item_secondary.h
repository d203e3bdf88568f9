#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbItemSecondary, Ints(stat), Floats(value), Bools(), Strs(icon), IntArrs(), Locals(name));

// One secondary stat.
class DbItemSecondary_Record : public DbRecord<DbItemSecondary_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::itemAtlas);
        return GetStr(t);
    }
};

// The secondary stats that items roll, by id.
class DbItemSecondary : public DbTable<DbItemSecondary, DbItemSecondary_Record> {};

}  // namespace Ostrevan
