/*
 * Answers questions about a card by joining its few stored numbers with the card, grade and level
 * tables. Base_Card needs just those tables, while Card also consults the current profile for
 * gold, tokens and items, and falls back to empty, zero or false when there is none. Update
 * settles what a reward left to chance: first the grade, then the skill type.
 */
#include "player/card.h"

#include "core/tables/db_card.h"
#include "core/tables/db_card_skill.h"
#include "core/tables/db_grade.h"
#include "core/tables/db_lv_ability.h"
#include "core/tables/db_lv_unit.h"
#include "player/amounts.h"
#include "player/profile_owner.h"
#include "player/random_pick.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

constexpr int kUnknownSpCost = 99;

DataStore<int>* SeenCards() {
    return IProfileOwner::current ? IProfileOwner::current->GetSeenCards() : nullptr;
}

// Level 0 means the ability is not open, so it has no price and the table is not asked.
int AbilityPrice(int abilLevel, DbLvAbility_Int column) {
    return abilLevel < 1 ? 0 : DbLvAbility::instance()->GetInt(abilLevel, column);
}

}  // namespace

// A drawn type is kept. If the card table lacks the card, the draw gives 0 and a later Update
// tries again.
void Base_Card::Update() {
    if (skillType < 1) skillType = GetRandomSkillType();
}

int Base_Card::GetRandomSkillType() const {
    const DbCard_Record* row = DbCard::instance()->GetRecord(card_id);
    return row ? PickRandomId(row->GetSkillTypes()) : 0;
}

int Base_Card::GetRandomWyvelId() {
    return PickRandomId(DbCard::instance()->GetWyvelCardIds());
}

int Base_Card::skill() const {
    return DbCardSkill::instance()->GetSkillId(skillType, grade);
}

CardType Base_Card::type() const {
    return DbCard::GetCardType(card_id);
}

RewardType Base_Card::rewardType() const {
    return DbCard::GetRewardType(type());
}

// A card that the table lacks costs kUnknownSpCost instead of coming out free.
int Base_Card::spCost() const {
    const DbCard_Record* row = DbCard::instance()->GetRecord(card_id);
    return row ? row->GetInt(DbCard_Int::sp) : kUnknownSpCost;
}

bool Base_Card::isMaxGrade() const {
    return !DbGrade::instance()->HasData(grade + 1);
}
bool Base_Card::isMaxLevel() const {
    return DbLvUnit::instance()->IsMaxLevel(level);
}
int Base_Card::levelUpCost() const {
    return DbLvUnit::instance()->GetInt(level, DbLvUnit_Int::gold);
}
int Base_Card::levelUpToken() const {
    return DbLvUnit::instance()->GetInt(level, DbLvUnit_Int::token);
}

// Although const, this may write to abilLevels. A stored 0 is checked against the card's level
// again at each call, so an ability that opens at level 10 reads 0 at level 9 and is stored as 1
// once asked for at level 10.
int Base_Card::GetAbilLevel(int abilNumber) const {
    if (abilNumber < 0 || abilNumber >= kAbilityCount) return 0;
    // The size test must come first, since a new card's list is empty and a saved one may be
    // short.
    if (abilNumber >= std::ssize(abilLevels) || abilLevels[abilNumber] == 0) {
        StoreAbilLevel(abilNumber, level >= DbLvAbility::GetAbilOpenLevel(abilNumber) ? 1 : 0);
    }
    return abilLevels[abilNumber];
}

void Base_Card::StoreAbilLevel(int abilNumber, int abilLevel) const {
    if (abilNumber < 0 || abilNumber >= kAbilityCount) return;
    // Growing the list fills the new slots with 0, which GetAbilLevel takes as not yet opened.
    if (abilLevels.size() < kAbilityCount) abilLevels.resize(kAbilityCount);
    abilLevels[abilNumber] = abilLevel;
}

int Base_Card::GetAbilLevelUpCost(int abilNumber) const {
    return AbilityPrice(GetAbilLevel(abilNumber), DbLvAbility_Int::gold);
}
int Base_Card::GetAbilLevelUpToken(int abilNumber) const {
    return AbilityPrice(GetAbilLevel(abilNumber), DbLvAbility_Int::token);
}
bool Base_Card::IsAbilMaxLevel(int abilNumber) const {
    return DbLvAbility::instance()->IsMaxLevel(GetAbilLevel(abilNumber));
}

Card::Card(int cardId, int cardGrade) {
    card_id = cardId;
    grade = cardGrade;
    Card::Update();
}

void Card::Update() {
    // The weights are dropped after the draw, so another Update keeps the grade instead of drawing
    // again.
    if (!grades.empty()) grade = GetRandomGrade();
    grades.clear();
    Base_Card::Update();
}

bool Card::isNew() const {
    return SeenCards() && !SeenCards()->Contains(id);
}

void Card::SetOld() const {
    if (SeenCards()) SeenCards()->Save(id);
}

std::vector<std::shared_ptr<Item>> Card::GetItems() const {
    return CurrentUser() ? CurrentUser()->FindItemsOfCard(id) : std::vector<std::shared_ptr<Item>>();
}

bool Card::isEquipped() const {
    return CurrentUser() && CurrentUser()->IsEquippedCard(id);
}

Token* Card::GetToken() const {
    return CurrentUser() ? CurrentUser()->FindToken(card_id) : nullptr;
}

int Card::GetTokenCount() const {
    return GetToken() ? GetToken()->stack : 0;
}

// Summed in 64 bits and clamped at the end, as stacks from a save can be huge. If the level still
// needs 100 and two abilities 40 and 20, with 50 owned and 10 waiting, 100 remain; a surplus gives
// 0.
int Card::GetMaxRestToken() const {
    int64_t rest = int64_t{DbLvUnit::instance()->GetMaxRestToken(level, 0)} - GetTokenCount();
    for (const int abilLevel : abilLevels) rest += DbLvAbility::instance()->GetMaxRestToken(abilLevel, 0);
    if (User* user = CurrentUser()) {
        if (const Token* waiting = FindStack(user->timeReward.reward.tokens, card_id)) rest -= waiting->stack;
    }
    return std::max(ClampAmount(rest), 0);
}

bool Card::hasLevelUpCost() const {
    return CurrentUser() && CurrentUser()->gold >= levelUpCost();
}

bool Card::HasAbilLevelUpCost(int abilNumber) const {
    return CurrentUser() && CurrentUser()->gold >= GetAbilLevelUpCost(abilNumber);
}

}  // namespace Ostrevan
