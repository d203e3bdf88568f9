#pragma once

#include <string>
#include <string_view>

#include "bake/tables/formula.h"
#include "core/tables/db_schema.h"

namespace Ostrevan::Baking {

// Which of the rows that one source line stands for is being made.
struct PlaceInRange {
    int index;
    int count;
};

// The value of a source cell in one row: `a|b|c` gives each row its own entry, `=formula` is a number and `$(formula)`
// a number inside a text or list. Throws std::invalid_argument for a value that the game would misread.
std::string ExpandCell(std::string_view cell, DbKind kind, PlaceInRange place, const FormulaNames& names);

}  // namespace Ostrevan::Baking
