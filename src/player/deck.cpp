/*
 * Changes single slots of a deck and rebuilds its slots from the json text.
 */
#include "player/deck.h"

#include "core/tables/json_helper.h"

namespace Ostrevan {

void Deck::Swap(int slotIndex, int newCardId) {
    if (slotIndex < 0 || slotIndex >= std::ssize(cards)) return Log::Error("Wrong Deck CardSlotIndex({})", slotIndex);
    cards[slotIndex] = newCardId;
}

void Deck::Remove(int cardId) {
    const auto slot = std::find(cards.rbegin(), cards.rend(), cardId);
    if (slot != cards.rend()) *slot = 0;
}

void Deck::MakeFromJson() {
    if (json.empty() || json == "null") return;
    cards = JsonHelper::getJsonArray<int>(json);
    // A shorter list is filled up with 0, the empty slot, and a longer one is cut to six.
    cards.resize(CardSize);
}

}  // namespace Ostrevan
