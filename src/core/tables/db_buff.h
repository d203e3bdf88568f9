#pragma once

#include "core/tables/db_table.h"
#include "core/tables/sprite_data.h"

namespace Ostrevan {

enum class UserBuffType { None, Atk, Atk_ad, Hp, Hp_ad };

OSV_COLUMNS(DbBuff, Ints(statType, time), Floats(statVal), Bools(), Strs(icon), IntArrs(), Locals(name, info));

// One buff; it lasts `time` seconds.
class DbBuff_Record : public DbRecord<DbBuff_Columns> {
public:
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override {
        atlas = SpriteData::FindAtlas(&SpriteData::buffAtlas);
        return GetStr(t);
    }
};

// The player's timed buffs, by UserBuffType.
class DbBuff : public DbTable<DbBuff, DbBuff_Record> {};

}  // namespace Ostrevan
