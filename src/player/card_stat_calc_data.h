#pragma once

#include <array>
#include <vector>

#include "core/tables/db_stat.h"

namespace Ostrevan {

class Card;
class DbCard_Record;
class DbUnit_Record;
class User;

// One stat of one card, for any level: the unit's base and growth, raised by abilities, items and talents.
class CardStatCalcData {
public:
    static constexpr int kStatCount = static_cast<int>(DbStatType::Size);
    using StatValues = std::array<float, kStatCount>;

    CardStatCalcData(const User* user, const DbUnit_Record* dbUnit, DbStatType dbStatType, float abilValue,
                     float itemValue);

    float GetStat(int level) const;
    // Another base value under the card's abilities, items and talents, with no growth.
    float GetAbilItemTalentStat(float baseStat) const;
    void SetUnitStatParam(const DbUnit_Record* dbUnit);
    void SetTalentValue(const User* user) { _talentValue = GetTalentValue(user, _dbStatType); }

    static float GetStat(DbStatType dbStatType, int level, float baseStat, float levelUpStat, float levelAddStat,
                         float abilValue, float itemValue, float talentValue);

    // `cardDotId` is a card's instance id, or -1.
    static float GetStat(const User* user, int cardDotId, int uid, DbStatType dbStatType, int level);
    // By DbStatType.
    static std::vector<CardStatCalcData> MakeDataArr(const User* user, int cardDotId, int uid);

    static bool TryGetUnitStatParam(const DbUnit_Record* dbUnit, DbStatType dbStatType, float& baseStat,
                                    float& levelUpStat, float& levelAddStat);
    static bool TryGetUnitStatParam(int uid, DbStatType dbStatType, float& baseStat, float& levelUpStat,
                                    float& levelAddStat);
    // Of two abilities that raise one stat, only the one in the lower slot counts.
    static StatValues MakeAbilValues(const Card* card, const DbCard_Record* dbCard);
    static StatValues MakeItemValues(const User* user, int cardDotId);
    static bool TryGetAbilValueByAbilId(const User* user, int cardDotId, int abilId, float& value);
    static bool TryGetAbilValue(const User* user, int cardDotId, DbStatType dbStatType, float& value);
    static bool TryGetItemValue(const User* user, int cardDotId, DbStatType dbStatType, float& value);
    static float GetTalentValue(const User* user, DbStatType dbStatType);

private:
    DbStatType _dbStatType;
    float _baseStat = 0;
    float _levelUpStat = 0;
    float _levelAddStat = 0;
    float _abilValue;
    float _itemValue;
    float _talentValue;
};

}  // namespace Ostrevan
