#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

OSV_COLUMNS(DbQuestType, Ints(tab, category, card_id, card_abilNum, item_type, item_grade), Floats(), Bools(),
            Strs(icon), IntArrs(), Locals(local));

// One line; its `category` decides what it counts.
class DbQuestType_Record : public DbRecord<DbQuestType_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::questAtlas);
        return GetStr(t);
    }
};

// The quest lines, by quest type.
class DbQuestType : public DbTable<DbQuestType, DbQuestType_Record> {};

}  // namespace Ostrevan
