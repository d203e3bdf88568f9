#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbRacing,
            Ints(cost, cost_terrain, cost_trap, cost_bossTrap, spawnDelay, limit_sp, limit_time, maxUnit, limit_TrapLv,
                 buff_startTime, buff_cool, buff1_type, buff2_type, size_width, size_length),
            Floats(buff1_value, buff1_max, buff2_value, buff2_max), Bools(), Strs(scene), IntArrs(), Locals());

// One level.
class DbRacing_Record : public DbRecord<DbRacing_Columns> {};

// The levels of racing plays and of the wave base: a league tier is a racing level, and 0 the editor's tutorial.
class DbRacing : public DbTable<DbRacing, DbRacing_Record> {};

}  // namespace Ostrevan
