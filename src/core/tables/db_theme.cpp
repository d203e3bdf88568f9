/*
 * Turns a theme's two bonus columns into stat factors, and passes trap lookups on to the trap
 * table by the theme's type.
 */
#include "core/tables/db_theme.h"

#include "core/tables/db_trap.h"

namespace Ostrevan {
namespace {

bool IsStat(DbTheme_StatType type) {
    return type > DbTheme_StatType::None && type < DbTheme_StatType::Size;
}

}  // namespace

DbTheme_Buff::DbTheme_Buff(DbTheme_StatType type1, float value1, DbTheme_StatType type2, float value2) {
    // Starting from 1 leaves stats without a bonus unchanged. Bonuses on the same stat add up: 0.1
    // and 0.2 give 1.3, not 1.32.
    _buffVals.fill(1);
    if (IsStat(type1)) _buffVals[static_cast<size_t>(type1)] += value1;
    if (IsStat(type2)) _buffVals[static_cast<size_t>(type2)] += value2;
}

float DbTheme_Buff::GetBuffVal(DbTheme_StatType statType) const {
    return IsStat(statType) ? _buffVals[static_cast<size_t>(statType)] : 1.0f;
}

const DbTheme_Buff* DbTheme_Record::GetBuff() const {
    // Built on the first request and then kept, so the pointer stays good for as long as the
    // record does.
    if (!_buff) {
        _buff.emplace(static_cast<DbTheme_StatType>(GetInt(Int::bonus1_type)), GetFloat(Float::bonus1_value),
                      static_cast<DbTheme_StatType>(GetInt(Int::bonus2_type)), GetFloat(Float::bonus2_value));
    }
    return &*_buff;
}

const std::vector<int>& DbTheme::GetAllTrapUids(int themeId) const {
    return DbTrap::instance()->GetAllTrapUids(GetInt(themeId, Int::theme_type));
}

const std::map<int, int>& DbTheme::GetTrapUidToIdDic(int themeId) const {
    return DbTrap::instance()->GetTrapUidToIdDic(GetInt(themeId, Int::theme_type));
}

}  // namespace Ostrevan
