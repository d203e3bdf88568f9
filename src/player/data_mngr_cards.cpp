// The player's cards and deck.
#include "core/tables/db_grade.h"
#include "engine/math/random.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

// An id of 0 or less marks a free slot. A wyvel goes to its own slot when that one is empty. A
// minion takes the first free slot from the second position on, so the deck must hold at least one
// entry. With ids 7, 4, 0, 0 a minion with id 9 gives 7, 4, 9, 0. When no slot is free, the deck
// stays as it was.
void SeatInFreeSlot(Deck& deck, const Card& card) {
    if (card.isWyvel() && deck.wyvel() == 0) deck.cards[Deck::WyvelIndex] = card.id;
    if (!card.isMinion()) return;
    const auto slot = std::find_if(deck.cards.begin() + 1, deck.cards.end(), [](int id) { return id <= 0; });
    if (slot != deck.cards.end()) *slot = card.id;
}

// The tuple is compared from left to right: type, equipped before unequipped (false sorts first),
// higher grade first, then the two ids to settle ties. The grade is widened before it is negated,
// so that the negation cannot overflow.
auto CollectionOrder(const std::shared_ptr<Card>& card) {
    return std::tuple(card->type(), !card->isEquipped(), -int64_t{card->grade}, card->card_id, card->id);
}

}  // namespace

void DataMngr::SetDeck(const Deck& deckInfo, SuccessFailDelegate callback) {
    if (!_user) return Answer(callback, false);
    _user->deck = deckInfo;
    // A shorter list is filled up with zeros, which count as free slots, and a longer one is cut.
    _user->deck.cards.resize(Deck::CardSize);
    Answer(callback, true);
}

void DataMngr::MixCards(int id1, int id2, SuccessFailDelegate callback) {
    // Cleared before the checks, so that a refused mix leaves no earlier rewards behind.
    ClearRewards();
    // One card given twice would otherwise pass the checks below and count as both halves of the
    // mix.
    if (id1 < 1 || id2 < 1 || id1 == id2) return Answer(callback, false);
    const std::shared_ptr<Card> first = GetUserCard(id1);
    const std::shared_ptr<Card> second = GetUserCard(id2);
    if (!first || !second || !first->isWyvel() || !second->isWyvel() || first->grade != second->grade)
        return Answer(callback, false);

    const bool gradeUp = Random::Value() < DbGrade::instance()->GetFloat(first->grade, DbGrade_Float::gradeUpChance);
    // gradeUp adds 1 or 0: two cards of grade 3 give a wyvel of grade 4 or 3.
    const std::optional<Card> mixed = GetRandomWyvel(first->grade + gradeUp);
    if (!mixed) return Answer(callback, false);
    // The draw is done by now, so a failed one has cost no cards. Removal precedes the addition
    // because it takes both cards out of the deck: if one of them held the wyvel slot, the new
    // card can take it.
    RemoveCard({first, second});
    AddCardListAndSetDeck(*mixed, true);
    SucceedAndSave(callback);
}

// Takes the price without checking that it can be paid; the callers ask canLevelUp or
// CanAbilLevelUp first. A card without a token pays in gold alone.
void DataMngr::PayForCard(const Card& card, int gold, int tokens, LogSpendGold reason) {
    _user->gold -= gold;
    LogIfDown(UserNumber::Gold, gold, reason);
    if (Token* token = card.GetToken()) token->stack -= tokens;
}

void DataMngr::LevelUpCard(int cardDotId, SuccessFailDelegate callback) {
    const std::shared_ptr<Card> card = GetUserCard(cardDotId);
    if (!card || !card->canLevelUp()) return Answer(callback, false);
    // The price is read while the card still has its old level.
    PayForCard(*card, card->levelUpCost(), card->levelUpToken(), LogSpendGold::CardLevelUp);
    ++card->level;
    Answer(callback, true);
    SaveDataToLocal();
}

void DataMngr::LevelUpAbil(int cardDotId, int abilNumber, SuccessFailDelegate callback) {
    const std::shared_ptr<Card> card = GetUserCard(cardDotId);
    // The range is checked first, so that CanAbilLevelUp is not asked about a number outside 0 to
    // kAbilityCount - 1.
    if (!card || abilNumber < 0 || abilNumber >= Card::kAbilityCount || !card->CanAbilLevelUp(abilNumber))
        return Answer(callback, false);
    PayForCard(*card, card->GetAbilLevelUpCost(abilNumber), card->GetAbilLevelUpToken(abilNumber),
               LogSpendGold::AbilLevelUp);
    card->IncAbilLevel(abilNumber);
    Answer(callback, true);
    SaveDataToLocal();
}

DataMngr::Cards DataMngr::GetUserCards(bool includeEquipped) {
    if (!_user) return {};
    Cards cards = _user->cards;
    if (!includeEquipped)
        std::erase_if(cards, [](const auto& card) { return card->isEquipped() || card->isLeader() || card->isBoss(); });
    std::ranges::stable_sort(cards, {}, CollectionOrder);
    // The full list keeps its sorted order in the profile. The filtered one must not be written
    // back, since the cards left out of it would be lost.
    if (includeEquipped) _user->cards = cards;
    return cards;
}

bool DataMngr::AddCard(const Card& newCard, bool addToReward, bool addToRewardHead, RewardFromType from) {
    if (!_user || newCard.card_id < 1) return false;
    // The reference is to the card itself, not to the vector's slot, so a later regrowth of the
    // vector does not break it.
    Card& card = *_user->cards.emplace_back(std::make_shared<Card>(newCard));
    card.Update();
    card.id = _user->GetNewCardId();
    if (!card.isBoss()) cachedCards->Add(card.id);
    // The new card may complete a set, so the remembered answer of HasComposableCards is dropped.
    ResetComposableCards();
    if (addToReward) AddReward(card.rewardType(), card.id, 1, addToRewardHead, from);
    return true;
}

void DataMngr::AddCardListAndSetDeck(Card newCard, bool addToReward, bool addToRewardHead, RewardFromType from) {
    // A card without an id stands for a random wyvel. If that draw gives no id either, AddCard
    // refuses the card.
    if (newCard.card_id < 1) newCard.card_id = Card::GetRandomWyvelId();
    // AddCard appends the card, which is why back() is the one to seat. It is reached only when
    // AddCard succeeds.
    if (newCard.rewardType() != RewardType::None && AddCard(newCard, addToReward, addToRewardHead, from))
        SeatInFreeSlot(_user->deck, *_user->cards.back());
}

void DataMngr::AddCardListAndSetDeck(const std::vector<Card>& newCards, bool addToReward, bool addToRewardHead,
                                     RewardFromType from) {
    for (const Card& card : newCards) AddCardListAndSetDeck(card, addToReward, addToRewardHead, from);
}

// The list is taken by value, so a caller may hand over the profile's own list while the loop
// erases from it. The card's items stay with the player, unworn.
void DataMngr::RemoveCard(Cards cards) {
    for (const std::shared_ptr<Card>& card : cards) {
        if (!card || !_user) continue;
        for (const std::shared_ptr<Item>& item : _user->FindItemsOfCard(card->id)) item->card_id = item->card_slot = 0;
        _user->deck.Remove(card->id);
        std::erase(_user->cards, card);
    }
    ResetComposableCards();
}

std::optional<Card> DataMngr::GetRandomWyvel(int grade) {
    const int cardId = Card::GetRandomWyvelId();
    return cardId < 1 ? std::nullopt : std::optional(Card(cardId, grade));
}

std::optional<Card> DataMngr::GetRandomWyvel(int minGrade, int maxGrade) {
    return GetRandomWyvel(GetRandomGrade(minGrade, maxGrade));
}

int DataMngr::GetRandomGrade(int min, int max) {
    return DbGrade::instance()->GetRandom(min, max);
}

bool DataMngr::HasComposableCards() {
    // Without a user or cards nothing is remembered, and the answer is false.
    if (!_hasComposableCards && _user && !_user->cards.empty()) {
        _hasComposableCards = false;
        // Stops at the first grade with enough cards. The highest grade is not looked at, as there
        // is none above it: with grades 1 to 5 in the table, 1 to 4 are tried.
        for (int grade = 1; !*_hasComposableCards && DbGrade::instance()->HasData(grade + 1); ++grade)
            _hasComposableCards = HasComposableCards(_user->cards, CardType::Wyvel, grade);
    }
    return _hasComposableCards.value_or(false);
}

bool DataMngr::HasComposableCards(const Cards& cards, CardType cardType, int grade) {
    const auto fits = [&](const auto& card) { return card->grade == grade && card->type() == cardType; };
    return std::ranges::count_if(cards, fits) >= Card::WyvelGambleCount;
}

}  // namespace Ostrevan
