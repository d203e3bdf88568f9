/*
 * Answers questions about cards from their rows and writes the results as label text. Stat texts
 * all go through FormatOf, which picks the number format for a stat, so plain, item and level-up
 * texts agree with each other. Lists of cards by type and the way from a unit to its card come
 * from an index that is built on first use and dropped with the keys.
 */
#include "core/tables/db_card.h"

#include "core/tables/db_unit.h"
#include "core/tables/json_helper.h"
#include "core/tables/stat_text.h"

namespace Ostrevan {
namespace {

// These bounds serve ids that have no row: 101 is the leader, other ids up to 1000 are normal
// cards, 1001 to 2000 are Wyvel cards and higher ones are bosses.
constexpr int kLeaderCardId = 101;
constexpr int kLastMinionCardId = 1000;
constexpr int kLastWyvelCardId = 2000;

StatFormat FormatOf(const DbCard& cards, int cardId, UnitStatType statType) {
    switch (statType) {
        case UnitStatType::Hp: return {StatFormat::Kind::Int};
        case UnitStatType::Atk: {
            float dpsDivision = 0;
            // Attack alone depends on the card. Without a usable divisor it falls back to the
            // default format, as an unlisted stat does.
            if (!cards.TryGetDpsDevision(cardId, dpsDivision)) return {};
            return {StatFormat::Kind::Int, dpsDivision};
        }
        case UnitStatType::AtkRange:
        case UnitStatType::MoveSpd:
        case UnitStatType::IdleMoveSpd: return {StatFormat::Kind::Float};
        case UnitStatType::Cri:
        case UnitStatType::CriDmg:
        case UnitStatType::Immune: return {StatFormat::Kind::Percent};
        default: return {};
    }
}

void SetNameAndText(Label* label, const DbCard_Record* card, int textId) {
    // A null card passes no name, and the choice of what to show is left to DbLabelUtil.
    DbLabelUtil::SetNameAndText(label, card ? std::optional(card->GetLocalStr(DbCard_Local::name)) : std::nullopt,
                                textId);
}

}  // namespace

std::optional<DbCard_Int> DbCard_Record::GetAbilIdField(int abilNumber) {
    if (abilNumber < 0 || abilNumber >= std::ssize(AbilIdFields)) return std::nullopt;
    return AbilIdFields[abilNumber];
}

int DbCard_Record::GetAbilId(int abilNumber) const {
    const std::optional<Int> field = GetAbilIdField(abilNumber);
    // A slot without a column gives 0, the same answer as a column that holds 0.
    return field ? GetInt(*field) : 0;
}

const std::vector<int>& DbCard_Record::GetSkillTypes() const {
    // The JSON is parsed on the first call and kept. An empty list is kept as well, so a blank or
    // "null" cell is not looked at again.
    if (!_skillTypes) {
        const std::string& json = GetStr(Str::skills);
        _skillTypes = json.empty() || json == "null" ? std::vector<int>() : JsonHelper::getJsonArray<int>(json);
    }
    return *_skillTypes;
}

void DbCard_Record::SetNameAndCardGet(Label* label) const {
    SetNameAndText(label, this, AcquisitionLocalId);
}

void DbCard_Record::SetNameAndLevelUp(Label* label) const {
    SetNameAndText(label, this, LevelUpLocalId);
}

std::string DbCard_Record::GetIntLabelText(Int t) const {
    // Only the sp column has a text of its own; the other whole-number columns give an empty one.
    return t == Int::sp ? GetSpStr(GetInt(t)) : "";
}

CardType DbCard::GetCardType(int card_id) {
    // An existing row decides by its type column, whatever its id; the ranges are tried only after
    // that.
    if (const Record* card = instance()->GetRecord(card_id)) return static_cast<CardType>(card->GetInt(Int::type));
    if (card_id > kLastWyvelCardId) return CardType::Boss;
    if (card_id > kLastMinionCardId) return CardType::Wyvel;
    return card_id == kLeaderCardId ? CardType::Leader : CardType::Normal;
}

RewardType DbCard::GetRewardType(CardType cardType) {
    if (cardType == CardType::Leader || cardType == CardType::Normal) return RewardType::Unit;
    // Bosses, and type values without a name, have no reward type and give None.
    return cardType == CardType::Wyvel ? RewardType::Wyvel : RewardType::None;
}

const std::vector<int>& DbCard::GetSkillTypes(Row row) const {
    return row ? row->GetSkillTypes() : DbIntArrReader::DefaultValue;
}

const DbCardSkill_Record* DbCard::GetUserWyvelSkillData(Row row) const {
    const std::vector<int>& uids = GetIntArr(row, IntArr::uIds);
    // The order of the tests matters: row is dereferenced only once the list is known to hold
    // something, which relies on GetIntArr answering a null row with an empty list.
    if (uids.empty() || static_cast<CardType>(row->GetInt(Int::type)) != CardType::Wyvel) return nullptr;
    return DbUnit::instance()->GetUserWyvelSkillData(uids.front());
}

bool DbCard::TryGetAbilNumber(Row row, int abilId, int& abilNumber) const {
    // The search runs from the last slot down, so with abilities 7, 9, 7, 4, 5 a search for 7
    // gives 2. A null row starts at -1, which ends the loop before the row is touched.
    abilNumber = row ? static_cast<int>(Record::AbilIdFields.size()) - 1 : -1;
    while (abilNumber >= 0 && row->GetAbilId(abilNumber) != abilId) --abilNumber;
    return abilNumber >= 0;
}

bool DbCard::TryGetDpsDevision(int cardId, float& dpsDivision) const {
    const float value = GetFloat(cardId, Float::dpsDivision);
    // A divisor too close to zero, or a negative one, is reported as 0 and false, so callers must
    // check the answer before they divide.
    dpsDivision = value > FloatToler ? value : 0;
    return value > FloatToler;
}

std::string DbCard::GetStatLabelText(int cardId, UnitStatType statType, float value) const {
    return FormatOf(*this, cardId, statType).GetText(value);
}

std::string DbCard::GetItemStatLabelText(int cardId, UnitStatType statType, float value) const {
    // A value of 0 or more gets a plus sign, so a text of "5" becomes "(+5)"; below 0 the sign is
    // left to the number's own text.
    return (value >= 0 ? "(+" : "(") + GetStatLabelText(cardId, statType, value) + ")";
}

void DbCard::GetLevelUpStatLabelTexts(int cardId, UnitStatType statType, float beforeStat, float afterStat,
                                      std::string& before, std::string& after, std::string& statUp) const {
    FormatOf(*this, cardId, statType).GetLevelUpTexts(beforeStat, afterStat, before, after, statUp);
}

void DbCard::GetLevelLabelTexts(int beforeLevel, int afterLevel, std::string& before, std::string& after,
                                std::string& levelUp) const {
    // Levels share the float-based code of the stats; a float holds whole numbers exactly up to
    // 16777216.
    StatInt::GetLevelUpTexts(static_cast<float>(beforeLevel), static_cast<float>(afterLevel), before, after, levelUp);
}

void DbCard::SetStatLabel(Label* label, int cardId, UnitStatType statType, float value) const {
    DbLabelUtil::SetText(label, GetStatLabelText(cardId, statType, value));
}

void DbCard::SetItemStatLabel(Label* label, int cardId, UnitStatType statType, float value) const {
    DbLabelUtil::SetText(label, GetItemStatLabelText(cardId, statType, value));
}

void DbCard::SetLevelUpStatLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, int cardId,
                                  UnitStatType statType, float beforeStat, float afterStat) const {
    FormatOf(*this, cardId, statType).SetLevelUpLabels(beforeLabel, afterLabel, upLabel, beforeStat, afterStat);
}

void DbCard::SetLevelLabels(Label* beforeLabel, Label* afterLabel, Label* upLabel, int beforeLevel,
                            int afterLevel) const {
    // No divisor is given, since a level is shown as it is.
    StatFormat{StatFormat::Kind::Int}.SetLevelUpLabels(beforeLabel, afterLabel, upLabel,
                                                       static_cast<float>(beforeLevel), static_cast<float>(afterLevel));
}

void DbCard::SetSpCost(Label* label, int sp) const {
    DbLabelUtil::SetText(label, Record::GetSpStr(sp));
}

void DbCard::SetNameAndCardGet(Label* label, Row row) const {
    SetNameAndText(label, row, Record::AcquisitionLocalId);
}

void DbCard::SetNameAndLevelUp(Label* label, Row row) const {
    SetNameAndText(label, row, Record::LevelUpLocalId);
}

void DbCard::ClearKeys() {
    DbTable::ClearKeys();
    // Ends the life of the id lists that callers got by reference, so they must ask for them
    // again.
    _index.reset();
}

const DbCard::Index& DbCard::GetIndex() const {
    if (_index) return *_index;

    Index& index = _index.emplace();
    for (int id : GetKeys()) {
        // The type is asked through instance() and not through this object. Leaders and bosses go
        // into neither list.
        if (GetCardType(id) == CardType::Normal) index.minionCardIds.push_back(id);
        if (GetCardType(id) == CardType::Wyvel) index.wyvelCardIds.push_back(id);
    }
    // File order makes the last card win when two list the same unit. Both columns lead to the
    // card: with uIds 11 and 12 and gradeUnit 13 on card 5, all three units give 5.
    for (int id : GetKeysInFileOrder()) {
        for (int uid : GetIntArr(id, IntArr::uIds)) index.uidToId[uid] = id;
        for (int uid : GetIntArr(id, IntArr::gradeUnit)) index.uidToId[uid] = id;
    }
    return index;
}

}  // namespace Ostrevan
