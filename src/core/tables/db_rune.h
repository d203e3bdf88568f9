#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbRune, Ints(sell_point, grade, statType, upgrade_point, unequip_cost, skill), Floats(statVal), Bools(),
            Strs(), IntArrs(), Locals());

// One rune.
class DbRune_Record : public DbRecord<DbRune_Columns> {};

// The runes, by rune id. A rune's next grade is the next id, of the same stat, one grade up.
class DbRune : public DbTable<DbRune, DbRune_Record> {};

}  // namespace Ostrevan
