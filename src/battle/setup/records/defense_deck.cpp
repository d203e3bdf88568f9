/*
 * Finds defence cards by unit data id through an index that is built on the first lookup and kept
 * until a forced rebuild. Building it also stamps each indexed card with the type of the list it
 * came from. The lock helpers work on the lists directly.
 */
#include "battle/setup/records/defense_deck.h"

#include <ranges>

#include "engine/scene/scenes.h"

namespace Ostrevan::Ingame::Setting {

void DefenseDeck::InitMngr() {
    Scenes::KeepAcrossLoads(node());
}

DefenseCard* DefenseDeck::GetDefenseCard(int uid) {
    MakeCardDic(false);
    const auto entry = _cardDic->find(uid);
    return entry == _cardDic->end() ? nullptr : entry->second.get();
}

void DefenseDeck::MakeCardDic(bool forced) {
    // Later changes to the lists stay unseen until a call with forced set.
    if (_cardDic && !forced) return;
    using enum DefenseCard::CardType;
    CardDic& dic = _cardDic.emplace();
    AddToCardDic(dic, castle, Castle);
    AddToCardDic(dic, heros, Hero);
    AddToCardDic(dic, towers, Tower);
    AddToCardDic(dic, shortRangeUnitFactories, Barracks);
    AddToCardDic(dic, longRangeUnitFactories, Barracks);
}

void DefenseDeck::AddToCardDic(CardDic& dic, DefenseCard* card, DefenseCard::CardType cardType) {
    if (!card || !card->prefab) return;
    card->SetCardType(cardType);
    dic[card->prefab->unitData.id] = card;
}

void DefenseDeck::AddToCardDic(CardDic& dic, const Cards& cards, DefenseCard::CardType cardType) {
    // Each write replaces the one before, so walking backwards lets the first card in a list win a
    // repeated id.
    for (DefenseCard* card : cards | std::views::reverse) AddToCardDic(dic, card, cardType);
}

void DefenseDeck::LockCard(const Cards& cards, int index, bool onOff) {
    if (index >= 0 && index < std::ssize(cards) && cards[index]) cards[index]->locked = onOff;
}

void DefenseDeck::LockSpell(const Spells& spells, int index, bool onOff) {
    if (index >= 0 && index < std::ssize(spells) && spells[index]) spells[index]->locked = onOff;
}

}  // namespace Ostrevan::Ingame::Setting
