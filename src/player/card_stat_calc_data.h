#pragma once

#include <array>
#include <vector>

#include "core/tables/card_stat.h"
#include "core/tables/db_stat.h"

namespace Ostrevan {

class Card;
class DbCard_Record;
class DbUnit_Record;
class User;

// One stat of one card, worked out from the profile that owns it.
class CardStatCalcData : public CardStat {
public:
    using StatValues = std::array<float, kStatCount>;

    CardStatCalcData(const User* user, const DbUnit_Record* dbUnit, DbStatType dbStatType, float abilValue,
                     float itemValue);

    using CardStat::GetStat;
    void SetUnitStatParam(const DbUnit_Record* dbUnit);
    void SetTalentValue(const User* user) { _talentValue = GetTalentValue(user, _dbStatType); }

    // `cardDotId` is a card's instance id, or -1.
    static float GetStat(const User* user, int cardDotId, int uid, DbStatType dbStatType, int level);
    // By DbStatType.
    static std::vector<CardStatCalcData> MakeDataArr(const User* user, int cardDotId, int uid);

    using CardStat::TryGetUnitStatParam;
    static bool TryGetUnitStatParam(int uid, DbStatType dbStatType, float& baseStat, float& levelUpStat,
                                    float& levelAddStat);
    // Of two abilities that raise one stat, only the one in the lower slot counts.
    static StatValues MakeAbilValues(const Card* card, const DbCard_Record* dbCard);
    static StatValues MakeItemValues(const User* user, int cardDotId);
    static bool TryGetAbilValueByAbilId(const User* user, int cardDotId, int abilId, float& value);
    static bool TryGetAbilValue(const User* user, int cardDotId, DbStatType dbStatType, float& value);
    static bool TryGetItemValue(const User* user, int cardDotId, DbStatType dbStatType, float& value);
    static float GetTalentValue(const User* user, DbStatType dbStatType);
};

}  // namespace Ostrevan
