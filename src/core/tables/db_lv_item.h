#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvItem, Ints(grade, scroll, cost), Floats(), Bools(), Strs(), IntArrs(), Locals());

// The step from one level to the next.
class DbLvItem_Record : public DbRecord<DbLvItem_Columns> {};

// What an item pays to level up, by item level.
class DbLvItem : public DbTable<DbLvItem, DbLvItem_Record> {
public:
    // What an item of that level has cost so far; false at the lowest level.
    bool GetTotalCost(int level, int& scroll, int& gold) const {
        scroll = gold = 0;
        if (!HasData(level - 1)) return false;
        for (int key : GetKeys()) {
            if (key >= level) break;
            scroll += GetInt(key, Int::scroll);
            gold += GetInt(key, Int::cost);
        }
        return true;
    }

    bool GetDecomposeReward(int level, int& scroll, int& gold) const { return GetTotalCost(level, scroll, gold); }
};

}  // namespace Ostrevan
