#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbRune, Ints(sell_point, grade, statType, upgrade_point, unequip_cost, skill), Floats(statVal), Bools(),
            Strs(), IntArrs(), Locals());

// One rune.
class DbRune_Record : public DbRecord<DbRune_Columns> {};

// The runes, by rune id. The game does not load this table.
class DbRune : public DbTable<DbRune, DbRune_Record> {};

}  // namespace Ostrevan
