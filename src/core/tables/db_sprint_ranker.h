#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbSprintRanker, Ints(reward), Floats(), Bools(), Strs(icon), IntArrs(), Locals());

// One rank.
class DbSprintRanker_Record : public DbRecord<DbSprintRanker_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::tierAtlasEx);
        return GetStr(t);
    }
};

// The gems for the best ranks of a sprint season, by rank.
class DbSprintRanker : public DbTable<DbSprintRanker, DbSprintRanker_Record> {};

}  // namespace Ostrevan
