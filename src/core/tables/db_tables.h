#pragma once

#include <vector>

namespace Ostrevan {

class DbTableBase;

// The list of the game's tables, apart from the text table.
class DbTables {
public:
    // Those that the game loads, in loading order.
    static std::vector<DbTableBase*> Client();
    // Every table that the bake writes: the same list.
    static std::vector<DbTableBase*> All();
    // Also the text table.
    static void ClearAll();
};

}  // namespace Ostrevan
