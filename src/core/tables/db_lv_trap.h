#pragma once

#include "core/tables/db_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbLvTrap, Ints(type, level, cost, token), Floats(), Bools(), Strs(), IntArrs(), Locals());

// The step from one level to the next.
class DbLvTrap_Record : public DbRecord<DbLvTrap_Columns> {};

// What a trap pays to level up. A type's rows must stand in the file in the order of their levels, from 1.
class DbLvTrap : public DbTable<DbLvTrap, DbLvTrap_Record> {
public:
    static constexpr int PivotTrapType = 5;

    // The level of a trap of `trapType` that matches a level of the pivot type.
    int ConvertTrapTypeToTrap5Level(int trap5Level, int trapType) const;
    bool HasNextTrapTypeLevel(int trapType, int curLevel) const;
    int GetTrapTypeLevelValue(int trapType, int level, Int field) const;
    int GetTrapTypeLevelUpCost(int trapType, int level) const {
        return GetTrapTypeLevelValue(trapType, level, Int::cost);
    }
    int GetTrapTypeLevelUpTokenCount(int trapType, int level) const {
        return GetTrapTypeLevelValue(trapType, level, Int::token);
    }
    void UpdateTrapTypeInfoDic() const;

protected:
    void ClearKeys() override;

private:
    struct TrapTypeInfo {
        std::vector<int> keyByLevel;  // Level 1 first.

        int maxLevel() const { return static_cast<int>(keyByLevel.size()); }
    };

    const TrapTypeInfo* FindInfo(int trapType) const;

    mutable std::unordered_map<int, TrapTypeInfo> _trapTypeInfoDic;
};

}  // namespace Ostrevan
