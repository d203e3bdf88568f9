/*
 * Collects what raises a card's stat: its unit's figures, its abilities, the items it wears and
 * the player's talents. GetStat does this for one stat, and MakeDataArr for all of them at once,
 * by filling arrays indexed by DbStatType. Both paths must agree on two rules: idle speed borrows
 * the bonuses of move speed, and a missing card, unit or profile is passed on as a null or
 * negative id, not treated as an error.
 */
#include "player/card_stat_calc_data.h"

#include <algorithm>

#include "core/tables/db_ability.h"
#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_unit.h"
#include "player/user.h"

namespace Ostrevan {

namespace {

constexpr int kMoveSpd = static_cast<int>(DbStatType::MoveSpd);
constexpr int kIdleMoveSpd = static_cast<int>(DbStatType::IdleMoveSpd);

// The idle speed has no bonuses of its own.
int BonusStat(DbStatType type) {
    return type == DbStatType::IdleMoveSpd ? kMoveSpd : static_cast<int>(type);
}

// Stat numbers from the ability table and from items are plain ints, so they are checked here
// before they index a StatValues array.
bool IsStat(int stat) {
    return stat >= 0 && stat < CardStatCalcData::kStatCount;
}

const DbUnit_Record* UnitRow(int uid) {
    return uid < 0 ? nullptr : DbUnit::instance()->GetRecord(uid);
}

std::shared_ptr<Card> OwnedCard(const User* user, int cardDotId) {
    return user && cardDotId >= 0 ? user->FindCard(cardDotId) : nullptr;
}

// Calls `add(stat, value)` for the main and secondary stats of all that the card wears.
void ForEachItemStat(const User* user, int cardDotId, const auto& add) {
    if (!user || cardDotId < 0) return;
    for (auto item = user->items.rbegin(); item != user->items.rend(); ++item) {
        // An item belongs to the card whose instance id it holds, so two copies of the same card
        // do not share items.
        if ((*item)->card_id != cardDotId) continue;
        add((*item)->statId(), (*item)->statValue());
        for (const auto& [stat, value] : (*item)->secondaryStats()) add(stat, value);
    }
}

}  // namespace

CardStatCalcData::CardStatCalcData(const User* user, const DbUnit_Record* dbUnit, DbStatType dbStatType,
                                   float abilValue, float itemValue)
    : CardStat(dbStatType, 0, 0, 0, abilValue, itemValue, GetTalentValue(user, dbStatType)) {
    // The base constructor has set _dbStatType by now, which this needs to pick the unit's figures
    // that were passed as zeros above.
    SetUnitStatParam(dbUnit);
}

void CardStatCalcData::SetUnitStatParam(const DbUnit_Record* dbUnit) {
    TryGetUnitStatParam(dbUnit, _dbStatType, _baseStat, _levelUpStat, _levelAddStat);
}

float CardStatCalcData::GetStat(const User* user, int cardDotId, int uid, DbStatType dbStatType, int level) {
    float abilValue = 0;
    float itemValue = 0;
    // The results of both calls can be ignored, because each sets its value to 0 before it looks
    // anything up.
    TryGetAbilValue(user, cardDotId, dbStatType, abilValue);
    TryGetItemValue(user, cardDotId, dbStatType, itemValue);
    return CardStatCalcData(user, UnitRow(uid), dbStatType, abilValue, itemValue).GetStat(level);
}

std::vector<CardStatCalcData> CardStatCalcData::MakeDataArr(const User* user, int cardDotId, int uid) {
    const std::shared_ptr<Card> card = OwnedCard(user, cardDotId);
    // Abilities and items are gathered once for the whole array, not once for each stat.
    const StatValues abil = MakeAbilValues(card.get(), card ? DbCard::instance()->GetRecord(card->card_id) : nullptr);
    const StatValues item = MakeItemValues(user, cardDotId);
    const DbUnit_Record* dbUnit = UnitRow(uid);

    std::vector<CardStatCalcData> stats;
    stats.reserve(kStatCount);
    for (int stat = 0; stat < kStatCount; ++stat)
        stats.emplace_back(user, dbUnit, static_cast<DbStatType>(stat), abil[stat], item[stat]);
    return stats;
}

bool CardStatCalcData::TryGetUnitStatParam(int uid, DbStatType dbStatType, float& baseStat, float& levelUpStat,
                                           float& levelAddStat) {
    return TryGetUnitStatParam(UnitRow(uid), dbStatType, baseStat, levelUpStat, levelAddStat);
}

CardStatCalcData::StatValues CardStatCalcData::MakeAbilValues(const Card* card, const DbCard_Record* dbCard) {
    StatValues values{};
    if (!card || !dbCard) return values;
    // Values are assigned, not added, so the slots must run downwards for the lowest to win: if
    // slot 3 gives 8 and slot 1 gives 5 to the same stat, the result is 5.
    for (int slot = Card::kAbilityCount - 1; slot >= 0; --slot) {
        const int level = card->GetAbilLevel(slot);
        const DbAbility_Record* ability = DbAbility::instance()->GetRecord(dbCard->GetAbilId(slot));
        if (level <= 0 || !ability) continue;
        if (const int stat = ability->GetInt(DbAbility_Int::stat); IsStat(stat)) values[stat] = ability->GetStat(level);
    }
    // Must follow the loop, when the move speed is final. It replaces anything stored for the idle
    // speed itself, which matches what BonusStat does for single lookups.
    values[kIdleMoveSpd] = values[kMoveSpd];
    return values;
}

CardStatCalcData::StatValues CardStatCalcData::MakeItemValues(const User* user, int cardDotId) {
    StatValues values{};
    ForEachItemStat(user, cardDotId, [&](int stat, float value) {
        // Items add up, unlike abilities: bonuses of 3 and 4 to one stat give 7.
        if (IsStat(stat)) values[stat] += value;
    });
    values[kIdleMoveSpd] = values[kMoveSpd];
    return values;
}

bool CardStatCalcData::TryGetAbilValueByAbilId(const User* user, int cardDotId, int abilId, float& value) {
    value = 0;
    const std::shared_ptr<Card> card = OwnedCard(user, cardDotId);
    int slot = 0;
    // TryGetAbilNumber turns the ability's id into the slot that GetAbilLevel expects, and fails
    // when this card does not have the ability.
    if (!card || !DbCard::instance()->TryGetAbilNumber(card->card_id, abilId, slot)) return false;
    const int level = card->GetAbilLevel(slot);
    if (level <= 0) return false;
    value = DbAbility::instance()->GetStat(abilId, level);
    return true;
}

bool CardStatCalcData::TryGetAbilValue(const User* user, int cardDotId, DbStatType dbStatType, float& value) {
    // Cleared here as well, because the second call below, which also clears it, is skipped when
    // no ability raises the stat.
    value = 0;
    int abilId = 0;
    return DbAbility::instance()->TryGetAbilId(BonusStat(dbStatType), abilId) &&
           TryGetAbilValueByAbilId(user, cardDotId, abilId, value);
}

bool CardStatCalcData::TryGetItemValue(const User* user, int cardDotId, DbStatType dbStatType, float& value) {
    value = 0;
    // Tells a card with no such bonus from one whose bonuses add up to 0; GetSpCost leaves the
    // cost untouched in the first case.
    bool found = false;
    ForEachItemStat(user, cardDotId, [&](int stat, float bonus) {
        if (stat != BonusStat(dbStatType)) return;
        value += bonus;
        found = true;
    });
    return found;
}

float CardStatCalcData::GetTalentValue(const User* user, DbStatType dbStatType) {
    float value = 0;
    // The value is used just when the lookup succeeds, so a player without the talent gets 0.
    return user && user->TryGetTalentStatValue(BonusStat(dbStatType), value) ? value : 0;
}

}  // namespace Ostrevan
