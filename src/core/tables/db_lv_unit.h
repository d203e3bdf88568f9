#pragma once

#include "core/tables/db_table.h"
#include "core/tables/db_token_level_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvUnit, Ints(token, gold), Floats(), Bools(), Strs(), IntArrs(), Locals());

// The step from one level to the next.
class DbLvUnit_Record : public DbRecord<DbLvUnit_Columns> {};

// What a card pays to level up, by card level.
class DbLvUnit : public DbTokenLevelTable<DbLvUnit, DbLvUnit_Record> {};

}  // namespace Ostrevan
