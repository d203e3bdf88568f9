#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvUser, Ints(exp, energy, gem), Floats(), Bools(), Strs(), IntArrs(), Locals());

// The experience that fills a level, and what leaving it grants.
class DbLvUser_Record : public DbRecord<DbLvUser_Columns> {};

// The player's levels.
class DbLvUser : public DbTable<DbLvUser, DbLvUser_Record> {};

}  // namespace Ostrevan
