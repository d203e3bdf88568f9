#pragma once

#include <array>
#include <optional>

#include "player/card_stat_calc_data.h"

namespace Ostrevan {

class DbCardSkill_Record;

// The battle stats and SP costs of one card of a profile. It points at the profile, so do not keep it.
class CardStatCalc {
public:
    using ItemSkillIds = std::array<int, 3>;

    // For a unit without a card.
    CardStatCalc(int uid, const User* user) : _uid(uid), _user(user) {}
    CardStatCalc(const Card* card, const User* user);

    static int ReadCardLevel(const Card* card);
    // The card's first unit; -1 without one.
    static int ReadUid(int cardDotCardId);

    float GetStat(DbStatType dbStatType, int level) const {
        return CardStatCalcData::GetStat(_user, _cardId, _uid, dbStatType, level);
    }
    float GetStat(DbStatType dbStatType) const { return GetStat(dbStatType, _level); }
    std::vector<CardStatCalcData> MakeDataArr() const { return CardStatCalcData::MakeDataArr(_user, _cardId, _uid); }

    bool TryGetAbilValueByAbilId(int abilId, float& value) const {
        return CardStatCalcData::TryGetAbilValueByAbilId(_user, _cardId, abilId, value);
    }
    bool TryGetAbilValue(DbStatType dbStatType, float& value) const {
        return CardStatCalcData::TryGetAbilValue(_user, _cardId, dbStatType, value);
    }
    bool TryGetItemValue(DbStatType dbStatType, float& value) const {
        return CardStatCalcData::TryGetItemValue(_user, _cardId, dbStatType, value);
    }

    // Talents lower a Wyvel skill's cost, and items a minion's.
    int GetWyvelSkillSpCost(const DbCardSkill_Record* skill) const;
    int GetSpCost(const Card* card) const;
    // The skills that the card's items grant, filled up with -1; none without a card or profile.
    std::optional<ItemSkillIds> MakeItemSkillIds() const;

private:
    int _cardId = -1;
    int _level = 1;
    int _uid;
    const User* _user;
};

// The skills whose icons a card shows.
class CardSkillIconFinder {
public:
    static constexpr int MaxSkillCount = 3;
    static constexpr int NullId = 0;

    explicit CardSkillIconFinder(int cardDotCardId) { SetCard(cardDotCardId, NullId); }
    explicit CardSkillIconFinder(const Card* card);

    void SetCard(int cardDotCardId, int cardSkill);
    void SetSkill(int index, int skillId);
    bool TryGetSkillId(int index, int& skillId) const;

private:
    std::array<int, MaxSkillCount> _skillIds{};
};

}  // namespace Ostrevan
