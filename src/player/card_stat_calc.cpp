/*
 * Works out a card's SP cost and the skills to show for it. CardStatCalc reads the card's id,
 * level and first unit once, in its constructor, and later calls look up bonuses in the profile by
 * that id. CardSkillIconFinder gathers the unit's skills and then the card's own into a few icon
 * slots.
 */
#include "player/card_stat_calc.h"

#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_item.h"
#include "core/tables/db_unit.h"
#include "engine/math/math.h"
#include "player/user.h"

namespace Ostrevan {

// A null card leaves ids of -1, which the lookups in CardStatCalcData treat as no card and no
// unit.
CardStatCalc::CardStatCalc(const Card* card, const User* user)
    : _cardId(card ? card->id : -1),
      _level(ReadCardLevel(card)),
      _uid(card ? ReadUid(card->card_id) : -1),
      _user(user) {}

int CardStatCalc::ReadCardLevel(const Card* card) {
    return card ? card->level : 0;
}

int CardStatCalc::ReadUid(int cardDotCardId) {
    const std::vector<int>& units = DbCard::instance()->GetIntArr(cardDotCardId, DbCard_IntArr::uIds);
    return cardDotCardId < 1 || units.empty() ? -1 : units.front();
}

// The talent value is a fraction of the cost: 40 SP with 0.25 becomes 30.
int CardStatCalc::GetWyvelSkillSpCost(const DbCardSkill_Record* skill) const {
    const int sp = DbCardSkill::instance()->GetInt(skill, DbCardSkill_Int::skillSp);
    return ToInt(static_cast<float>(sp) * (1 - CardStatCalcData::GetTalentValue(_user, DbStatType::WyvelSkillSpDown)));
}

int CardStatCalc::GetSpCost(const Card* card) const {
    if (!card) return 0;
    if (card->isWyvel()) return GetWyvelSkillSpCost(DbCard::instance()->GetUserWyvelSkillData(card->card_id));

    int sp = 0;
    if (card->card_id <= 0 || !DbCard::instance()->TryGetInt(card->card_id, DbCard_Int::sp, sp)) return 0;
    float discount = 0;
    // The item value is an amount of SP, not a fraction: 40 SP with a bonus of 3 becomes 37.
    return TryGetItemValue(DbStatType::SummonSpDown, discount) ? ToInt(static_cast<float>(sp) - discount) : sp;
}

std::optional<CardStatCalc::ItemSkillIds> CardStatCalc::MakeItemSkillIds() const {
    if (_cardId < 0 || !_user) return std::nullopt;
    ItemSkillIds ids{-1, -1, -1};
    size_t found = 0;
    // Walks from the end of the item list, so when more than three items grant skills, the last
    // three count. Items without a skill leave no gap: skills 7, none and 9 give 9, 7, -1.
    for (auto item = _user->items.rbegin(); item != _user->items.rend() && found < ids.size(); ++item) {
        if ((*item)->card_id != _cardId) continue;
        const int skill = DbItem::instance()->GetInt((*item)->item_id, DbItem_Int::cardskill_id);
        if (skill > 0) ids[found++] = skill;
    }
    return ids;
}

CardSkillIconFinder::CardSkillIconFinder(const Card* card) {
    if (card) SetCard(card->card_id, card->skill());
}

void CardSkillIconFinder::SetCard(int cardDotCardId, int cardSkill) {
    const DbUnit_Record* unit = DbUnit::instance()->GetRecord(CardStatCalc::ReadUid(cardDotCardId));
    if (!unit) return;

    int filled = 0;
    // A skill hidden by showInfo takes no slot. With unit skills 11 and 12, of which 12 is hidden,
    // and card skill 30, the icons are 11 and 30.
    const auto offer = [&](int skillId) {
        if (DbCardSkill::instance()->GetBool(skillId, DbCardSkill_Bool::showInfo)) SetSkill(filled++, skillId);
    };
    for (DbUnit_Int column : DbUnit_Record::SkillIdFields) {
        // The unit's skill columns are read up to the first empty one; any after it are ignored.
        if (unit->GetInt(column) < 1) break;
        offer(unit->GetInt(column));
    }
    if (cardSkill > 0) offer(cardSkill);
}

void CardSkillIconFinder::SetSkill(int index, int skillId) {
    // SetCard keeps counting past the last slot, so this test is what drops the surplus skills.
    if (index >= 0 && index < MaxSkillCount) _skillIds[index] = skillId;
}

bool CardSkillIconFinder::TryGetSkillId(int index, int& skillId) const {
    // An index out of range or a negative id comes out as NullId, and so as false.
    skillId = index >= 0 && index < MaxSkillCount ? std::max(_skillIds[index], NullId) : NullId;
    return skillId != NullId;
}

}  // namespace Ostrevan
