#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbScroll, Ints(price), Floats(), Bools(), Strs(icon), IntArrs(), Locals(name));

// One kind of scroll.
class DbScroll_Record : public DbRecord<DbScroll_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::scrollAtlas);
        return GetStr(t);
    }
};

// The scrolls that level items up, by the ItemType that they serve.
class DbScroll : public DbTable<DbScroll, DbScroll_Record> {};

}  // namespace Ostrevan
