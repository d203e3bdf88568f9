#pragma once

#include "core/tables/db_stat.h"

namespace Ostrevan {

class DbUnit_Record;

// One stat of a card's unit, for any level: the unit's base and growth, raised by abilities, items and talents.
class CardStat {
public:
    static constexpr int kStatCount = static_cast<int>(DbStatType::Size);

    CardStat(DbStatType dbStatType, float baseStat, float levelUpStat, float levelAddStat, float abilValue,
             float itemValue, float talentValue)
        : _dbStatType(dbStatType),
          _baseStat(baseStat),
          _levelUpStat(levelUpStat),
          _levelAddStat(levelAddStat),
          _abilValue(abilValue),
          _itemValue(itemValue),
          _talentValue(talentValue) {}

    float GetStat(int level) const;
    // Another base value under the card's abilities, items and talents, with no growth.
    float GetAbilItemTalentStat(float baseStat) const;

    static float GetStat(DbStatType dbStatType, int level, float baseStat, float levelUpStat, float levelAddStat,
                         float abilValue, float itemValue, float talentValue);
    // The unit's base and growth of a stat, from the unit table; all 0 when it has none.
    static bool TryGetUnitStatParam(const DbUnit_Record* dbUnit, DbStatType dbStatType, float& baseStat,
                                    float& levelUpStat, float& levelAddStat);

protected:
    DbStatType _dbStatType;
    float _baseStat = 0;
    float _levelUpStat = 0;
    float _levelAddStat = 0;
    float _abilValue;
    float _itemValue;
    float _talentValue;
};

}  // namespace Ostrevan
