#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvLeader, Ints(spMax), Floats(spRecovery, spTick), Bools(), Strs(), IntArrs(), Locals());

// The SP of one level: `spRecovery` is gained every `spTick` seconds.
class DbLvLeader_Record : public DbRecord<DbLvLeader_Columns> {};

// The leader's SP, by leader level.
class DbLvLeader : public DbTable<DbLvLeader, DbLvLeader_Record> {};

}  // namespace Ostrevan
