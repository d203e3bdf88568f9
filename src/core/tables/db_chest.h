#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbChest,
            Ints(gold_min, gold_max, scroll_min, scroll_max, item_grade_min, item_grade_max, token_min, token_max,
                 wyvel_grade_min, wyvel_grade_max),
            Floats(gold_chance, scroll_chance, item_chance, token_chance, wyvel_chance), Bools(), Strs(), IntArrs(),
            Locals());

// One chest. It gives one kind of content, gold when no other is drawn.
class DbChest_Record : public DbRecord<DbChest_Columns> {};

// The random contents of chests, by chest id.
class DbChest : public DbTable<DbChest, DbChest_Record> {};

}  // namespace Ostrevan
