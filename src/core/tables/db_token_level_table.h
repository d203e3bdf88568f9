#pragma once

#include <algorithm>

#include "core/tables/db_table.h"

namespace Ostrevan {

// A table keyed by level whose `token` column is the price of the step to the next level.
template <class TTable, class TRecord>
class DbTokenLevelTable : public DbTable<TTable, TRecord> {
public:
    int GetMaxLevel() const { return this->LastKeyOr(0); }
    bool IsMaxLevel(int level) const { return level >= GetMaxLevel(); }

    // The tokens still needed to reach the top, less those held. The level comes from a saved profile and need not be a
    // key.
    int GetMaxRestToken(int level, int tokenStack) const {
        int needed = 0;
        for (int key : this->GetKeys()) {
            if (key >= std::max(level, 1)) needed += this->GetInt(key, TRecord::Int::token);
        }
        return std::max(needed - std::max(tokenStack, 0), 0);
    }
};

}  // namespace Ostrevan
