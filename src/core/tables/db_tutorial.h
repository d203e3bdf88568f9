#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbTutorial, Ints(stage), Floats(), Bools(), Strs(reward), IntArrs(), Locals());

// The stage that a tutorial plays, and its reward.
class DbTutorial_Record : public DbRecord<DbTutorial_Columns> {};

// The tutorials, by id.
class DbTutorial : public DbTable<DbTutorial, DbTutorial_Record> {
public:
    bool TryGetIdMax(int& maxId) const {
        maxId = LastKeyOr(0);
        return !GetKeys().empty();
    }
};

}  // namespace Ostrevan
