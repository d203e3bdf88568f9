#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbAttendanceReward, Ints(), Floats(), Bools(), Strs(icon), IntArrs(), Locals());

// One icon.
class DbAttendanceReward_Record : public DbRecord<DbAttendanceReward_Columns> {};

// Icons for attendance rewards. The table is loaded, but nothing looks at it.
class DbAttendanceReward : public DbTable<DbAttendanceReward, DbAttendanceReward_Record> {};

}  // namespace Ostrevan
