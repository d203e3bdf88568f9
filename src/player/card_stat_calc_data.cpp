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
        if ((*item)->card_id != cardDotId) continue;
        add((*item)->statId(), (*item)->statValue());
        for (const auto& [stat, value] : (*item)->secondaryStats()) add(stat, value);
    }
}

}  // namespace

CardStatCalcData::CardStatCalcData(const User* user, const DbUnit_Record* dbUnit, DbStatType dbStatType,
                                   float abilValue, float itemValue)
    : _dbStatType(dbStatType),
      _abilValue(abilValue),
      _itemValue(itemValue),
      _talentValue(GetTalentValue(user, dbStatType)) {
    SetUnitStatParam(dbUnit);
}

float CardStatCalcData::GetStat(int level) const {
    return GetStat(_dbStatType, level, _baseStat, _levelUpStat, _levelAddStat, _abilValue, _itemValue, _talentValue);
}

float CardStatCalcData::GetAbilItemTalentStat(float baseStat) const {
    return GetStat(_dbStatType, 0, baseStat, 0, 0, _abilValue, _itemValue, _talentValue);
}

void CardStatCalcData::SetUnitStatParam(const DbUnit_Record* dbUnit) {
    TryGetUnitStatParam(dbUnit, _dbStatType, _baseStat, _levelUpStat, _levelAddStat);
}

float CardStatCalcData::GetStat(DbStatType dbStatType, int level, float baseStat, float levelUpStat, float levelAddStat,
                                float abilValue, float itemValue, float talentValue) {
    using enum DbStatType;
    const float steps = static_cast<float>(std::max(level, 1) - 1);
    const float growth = steps * levelUpStat;
    const float added = steps * levelAddStat;
    const float sum = added + (growth + baseStat + abilValue + itemValue + talentValue);
    switch (dbStatType) {
        case Hp:
        case Atk: return added + (growth + 1 + abilValue) * baseStat * (itemValue + 1) * (talentValue + 1);
        case MoveSpd:
        case IdleMoveSpd: return added + (growth + 1 + abilValue + itemValue + talentValue) * baseStat;
        case AtkSpd:
        case CriProb:
        case CriDamage:
        case AtkAbsorbHp:
        case Immune:
        case CriResist: return std::max(sum, 0.0f);
        default: return sum;
    }
}

float CardStatCalcData::GetStat(const User* user, int cardDotId, int uid, DbStatType dbStatType, int level) {
    float abilValue = 0;
    float itemValue = 0;
    TryGetAbilValue(user, cardDotId, dbStatType, abilValue);
    TryGetItemValue(user, cardDotId, dbStatType, itemValue);
    return CardStatCalcData(user, UnitRow(uid), dbStatType, abilValue, itemValue).GetStat(level);
}

std::vector<CardStatCalcData> CardStatCalcData::MakeDataArr(const User* user, int cardDotId, int uid) {
    const std::shared_ptr<Card> card = OwnedCard(user, cardDotId);
    const StatValues abil = MakeAbilValues(card.get(), card ? DbCard::instance()->GetRecord(card->card_id) : nullptr);
    const StatValues item = MakeItemValues(user, cardDotId);
    const DbUnit_Record* dbUnit = UnitRow(uid);

    std::vector<CardStatCalcData> stats;
    stats.reserve(kStatCount);
    for (int stat = 0; stat < kStatCount; ++stat)
        stats.emplace_back(user, dbUnit, static_cast<DbStatType>(stat), abil[stat], item[stat]);
    return stats;
}

bool CardStatCalcData::TryGetUnitStatParam(const DbUnit_Record* dbUnit, DbStatType dbStatType, float& baseStat,
                                           float& levelUpStat, float& levelAddStat) {
    baseStat = levelUpStat = levelAddStat = 0;
    if (!dbUnit || dbStatType <= DbStatType::None || dbStatType >= DbStatType::Size) return false;

    using Column = DbUnit_Float;
    const auto whole = [&](DbUnit_Int base, Column up) {
        baseStat = static_cast<float>(dbUnit->GetInt(base));
        levelUpStat = dbUnit->GetFloat(up);
    };
    const auto fraction = [&](Column base, Column up) {
        baseStat = dbUnit->GetFloat(base);
        levelUpStat = dbUnit->GetFloat(up);
    };
    switch (dbStatType) {
        case DbStatType::Hp: whole(DbUnit_Int::hp, Column::hp_up); break;
        case DbStatType::Atk: whole(DbUnit_Int::atk, Column::atk_up); break;
        case DbStatType::AtkSpd: baseStat = 1; break;
        case DbStatType::CriProb: fraction(Column::cri, Column::cri_up); break;
        case DbStatType::CriDamage: fraction(Column::criDmg, Column::criDmg_up); break;
        case DbStatType::Immune: fraction(Column::immune, Column::immune_up); break;
        case DbStatType::CriResist: fraction(Column::criResist, Column::criResist_up); break;
        case DbStatType::AtkRange:
            baseStat =
                DbCardSkill::instance()->GetFloat(dbUnit->GetInt(DbUnit_Int::skill_1), DbCardSkill_Float::distEnd);
            break;
        case DbStatType::MoveSpd:
            fraction(Column::moveSpd, Column::moveSpd_up);
            levelAddStat = dbUnit->GetFloat(Column::moveSpd_sum);
            break;
        case DbStatType::IdleMoveSpd:
            fraction(Column::idleMoveSpd, Column::idleMoveSpd_up);
            levelAddStat = dbUnit->GetFloat(Column::idleMoveSpd_sum);
            break;
        default: break;
    }
    return true;
}

bool CardStatCalcData::TryGetUnitStatParam(int uid, DbStatType dbStatType, float& baseStat, float& levelUpStat,
                                           float& levelAddStat) {
    return TryGetUnitStatParam(UnitRow(uid), dbStatType, baseStat, levelUpStat, levelAddStat);
}

CardStatCalcData::StatValues CardStatCalcData::MakeAbilValues(const Card* card, const DbCard_Record* dbCard) {
    StatValues values{};
    if (!card || !dbCard) return values;
    for (int slot = Card::kAbilityCount - 1; slot >= 0; --slot) {
        const int level = card->GetAbilLevel(slot);
        const DbAbility_Record* ability = DbAbility::instance()->GetRecord(dbCard->GetAbilId(slot));
        if (level <= 0 || !ability) continue;
        if (const int stat = ability->GetInt(DbAbility_Int::stat); IsStat(stat)) values[stat] = ability->GetStat(level);
    }
    values[kIdleMoveSpd] = values[kMoveSpd];
    return values;
}

CardStatCalcData::StatValues CardStatCalcData::MakeItemValues(const User* user, int cardDotId) {
    StatValues values{};
    ForEachItemStat(user, cardDotId, [&](int stat, float value) {
        if (IsStat(stat)) values[stat] += value;
    });
    values[kIdleMoveSpd] = values[kMoveSpd];
    return values;
}

bool CardStatCalcData::TryGetAbilValueByAbilId(const User* user, int cardDotId, int abilId, float& value) {
    value = 0;
    const std::shared_ptr<Card> card = OwnedCard(user, cardDotId);
    int slot = 0;
    if (!card || !DbCard::instance()->TryGetAbilNumber(card->card_id, abilId, slot)) return false;
    const int level = card->GetAbilLevel(slot);
    if (level <= 0) return false;
    value = DbAbility::instance()->GetStat(abilId, level);
    return true;
}

bool CardStatCalcData::TryGetAbilValue(const User* user, int cardDotId, DbStatType dbStatType, float& value) {
    value = 0;
    int abilId = 0;
    return DbAbility::instance()->TryGetAbilId(BonusStat(dbStatType), abilId) &&
           TryGetAbilValueByAbilId(user, cardDotId, abilId, value);
}

bool CardStatCalcData::TryGetItemValue(const User* user, int cardDotId, DbStatType dbStatType, float& value) {
    value = 0;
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
    return user && user->TryGetTalentStatValue(BonusStat(dbStatType), value) ? value : 0;
}

}  // namespace Ostrevan
