#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

enum class BoxType { CommonBox = 2, BigBox, MegaBox };

OSV_COLUMNS(DbBox, Ints(), Floats(), Bools(), Strs(icon_001, icon_002), IntArrs(), Locals());

// One box.
class DbBox_Record : public DbRecord<DbBox_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::boxAtlas);
        return GetStr(t);
    }
};

// The looks of reward boxes, by BoxType.
class DbBox : public DbTable<DbBox, DbBox_Record> {
public:
    // -1 for a box that keys do not open.
    static int GetKeyCost(BoxType type) {
        switch (type) {
            case BoxType::CommonBox: return 100;
            case BoxType::BigBox: return 10;
            default: return -1;
        }
    }
};

}  // namespace Ostrevan
