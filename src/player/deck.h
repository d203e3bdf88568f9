#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace Ostrevan {

// The profile's deck: the instance ids of the Wyvel and five minions, 0 for an empty slot.
struct Deck {
    static constexpr int CardSize = 6;
    static constexpr int WyvelIndex = 0;

    Deck() = default;
    explicit Deck(std::vector<int> slots) : cards(std::move(slots)) {}

    int wyvel() const { return cards.empty() ? 0 : cards[WyvelIndex]; }
    void Swap(int slotIndex, int newCardId);
    // Clears the last slot that holds the card.
    void Remove(int cardId);
    void MakeFromJson();

    std::vector<int> cards = std::vector<int>(CardSize);
    std::string json;
    OSV_FIELDS(cards, json)
};

}  // namespace Ostrevan
