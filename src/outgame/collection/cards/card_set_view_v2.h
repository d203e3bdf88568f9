#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/tables/card_types.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/deck.h"

namespace Ostrevan {
class Card;
class Multiplay_Card;
struct InfiniteTower_User;
struct Sprint_User;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class CardSlotV2;
class CardViewV2;

// A row of card slots with an optional leader slot. On the character and deck screens it is the player's deck and
// takes the deck edits; on the ranking screens another player's deck; on the compose screen it keeps the chosen cards.
class CardSetViewV2 : public Component {
public:
    static constexpr int DeckCardSize = Deck::CardSize;

    void SetClickHandlers(std::function<void(int)> slotClickHandler, Callback infoClickHandler, Callback equipHandler,
                          Callback unequipHandler);
    void ShowDeck();
    void ShowDeck(const InfiniteTower_User* user);
    void ShowDeck(const Sprint_User* user);
    void Hide() { node()->SetActive(false); }
    // The profile's deck; a place that a short saved deck lacks shows empty.
    void UpdateDeck();
    // Another player's cards in the order leader, Wyvel, minions.
    void UpdateDeck(const std::vector<Multiplay_Card>* cards);

    const std::vector<Handle<CardSlotV2>>& GetSlots() const { return _slots; }
    // The leader slot for a negative index.
    CardSlotV2* GetSlot(int slotIndex) const;
    CardViewV2* GetCardViewInSlot(int slotIndex) const;
    std::shared_ptr<Card> GetCardInSlot(int slotIndex) const;
    void Rocking(CardType cardType) { Rocking(static_cast<int>(cardType)); }
    void Rocking(int cardType);
    void StopRocking() { Rocking(-1); }
    void PlayEquippedFx(int slotIndex);

    // Both write the profile's deck at once and hand out a copy of it for the data manager; none when nothing changed.
    std::optional<Deck> EquipCard(int slotIndex, int toId);
    std::optional<Deck> UnequipCard(int id);

    // The compose selection: one card a slot, all of one grade.
    void ClearSelection();
    bool AddToSelection(const std::shared_ptr<Card>& card, int& slotIndex);
    bool RemoveFromSelection(int slotIndex);
    bool IsSelectedAll() const { return _selectedAll; }
    void UpdateCardSelectable(CardViewV2* cardView);

    OSV_FIELDS(Optional(_leaderSlot), Optional(_slots), Optional(_cardTemplate))

private:
    void MakeSlotMap();
    int GetDeckIndex(int slotIndex);
    CardViewV2* MakeCardView(int slotIndex);
    void ShowInSlot(int slotIndex, const std::shared_ptr<Card>& card);
    void ShowEmpty(int slotIndex);
    void ShowDeck(const std::vector<Multiplay_Card>* cards);

    Handle<CardSlotV2> _leaderSlot;
    std::vector<Handle<CardSlotV2>> _slots;
    Handle<CardViewV2> _cardTemplate;
    std::array<int, DeckCardSize> _deckCardToSlotIndex{-1, -1, -1, -1, -1, -1};
    std::vector<int> _slotToDeckCardIndex;  // Made the first time it is needed.
    std::function<void(int)> _slotClickHandler;
    Callback _infoClickHandler, _equipHandler, _unequipHandler;

    bool _selected = false;
    std::vector<int> _selectedIds;  // -1 for a free slot.
    int _selectedGrade = -1;
    bool _selectedAll = false;
    int _nextSelectSlot = 0;
};

}  // namespace Ostrevan::Outgame
