/*
 * Answers questions about a trap type's levels from an index of row keys, which the first lookup
 * builds and ClearKeys drops.
 */
#include "core/tables/db_lv_trap.h"

#include <algorithm>

namespace Ostrevan {

int DbLvTrap::ConvertTrapTypeToTrap5Level(int trap5Level, int trapType) const {
    const TrapTypeInfo* info = FindInfo(trapType);
    const TrapTypeInfo* pivot = FindInfo(PivotTrapType);
    if (!info || !pivot || info->maxLevel() == 0 || pivot->maxLevel() == 0) return 1;

    // With 30 pivot levels against 10, three pivot levels make one of this type, rounded up: level
    // 7 gives 7 / 3 = 2, plus 1 for the remainder, so 3. The floor of 1 prevents a division by
    // zero when this type has more levels than the pivot.
    const int toPivotTypeLevel = std::max(pivot->maxLevel() / info->maxLevel(), 1);
    const int level = trap5Level / toPivotTypeLevel + (trap5Level % toPivotTypeLevel > 0 ? 1 : 0);
    return std::min(level, info->maxLevel());
}

bool DbLvTrap::HasNextTrapTypeLevel(int trapType, int curLevel) const {
    const TrapTypeInfo* info = FindInfo(trapType);
    return info && curLevel < info->maxLevel();
}

int DbLvTrap::GetTrapTypeLevelValue(int trapType, int level, Int field) const {
    const TrapTypeInfo* info = FindInfo(trapType);
    if (!info || level < 1 || level > info->maxLevel()) return 0;
    return GetInt(info->keyByLevel[level - 1], field);
}

void DbLvTrap::UpdateTrapTypeInfoDic() const {
    if (!_trapTypeInfoDic.empty()) return;
    for (int key : GetKeysInFileOrder()) {
        TrapTypeInfo& info = _trapTypeInfoDic[GetInt(key, Int::type)];
        // Only the next expected level is taken, so index level - 1 holds that level's key;
        // repeated or out-of-order rows are skipped.
        if (GetInt(key, Int::level) == info.maxLevel() + 1) info.keyByLevel.push_back(key);
    }
}

void DbLvTrap::ClearKeys() {
    DbTable::ClearKeys();
    _trapTypeInfoDic.clear();
}

const DbLvTrap::TrapTypeInfo* DbLvTrap::FindInfo(int trapType) const {
    UpdateTrapTypeInfoDic();
    const auto info = _trapTypeInfoDic.find(trapType);
    return info == _trapTypeInfoDic.end() ? nullptr : &info->second;
}

}  // namespace Ostrevan
