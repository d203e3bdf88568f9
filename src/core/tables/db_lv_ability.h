#pragma once

#include <algorithm>
#include <limits>

#include "core/tables/db_table.h"
#include "core/tables/db_token_level_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvAbility, Ints(token, gold), Floats(), Bools(), Strs(), IntArrs(), Locals());

// The step from one level to the next.
class DbLvAbility_Record : public DbRecord<DbLvAbility_Columns> {};

// What an ability pays to level up, by ability level.
class DbLvAbility : public DbTokenLevelTable<DbLvAbility, DbLvAbility_Record> {
public:
    static constexpr int CardAbilCount = 5;
    static constexpr std::array<int, CardAbilCount> CardAbilOpenLevels{1, 10, 20, 30, 40};

    // The card level at which a slot opens. A slot that does not exist never does.
    static int GetAbilOpenLevel(int abilNumber) {
        if (abilNumber < 0 || abilNumber >= CardAbilCount) return std::numeric_limits<int>::max();
        return CardAbilOpenLevels[abilNumber];
    }

    // The slot that opens at a card level.
    static bool TryGetAbilOpenNumber(int nextAbilLevel, int& abilNumber) {
        const auto slot = std::ranges::find(CardAbilOpenLevels, nextAbilLevel);
        const bool opens = slot != CardAbilOpenLevels.end();
        abilNumber = opens ? static_cast<int>(slot - CardAbilOpenLevels.begin()) : 0;
        return opens;
    }

    static bool IsLocked(int level) { return level < 1; }
};

}  // namespace Ostrevan
