#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbStageType, Ints(stage_min, stage_max, stage_count, cost), Floats(), Bools(), Strs(), IntArrs(),
            Locals(name));

// One group; a play of it takes `cost` energy.
class DbStageType_Record : public DbRecord<DbStageType_Columns> {};

// The groups of stages, by stage type.
class DbStageType : public DbTable<DbStageType, DbStageType_Record> {};

}  // namespace Ostrevan
