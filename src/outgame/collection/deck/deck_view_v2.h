#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "player/deck.h"

namespace Ostrevan {
class Item;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class ButtonHandler;
class CardDetailViewV2;
class CardListV2;
class CardSetViewV2;
class CardSlotV2;
class CardViewV2;
class ItemDetailViewV2;
class ItemSlotV2;
class ItemViewV2;

// The deck screen's view: the deck's six slots, the card list, a card's detail and an item's detail. It shows no
// inventory, and its cells show no buttons.
class DeckViewV2 : public Component {
public:
    using Action = std::function<void()>;
    using IndexAction = std::function<void(int)>;

    void SetClickHandlers(Action backClickHandler, Action bgClickHandler, IndexAction slotClickHandler,
                          std::function<void(CardViewV2*)> outDeckCardClickHandler,
                          std::function<void(bool)> filterClickHandler, Action deckInOutClickHandler,
                          IndexAction itemSlotClickHandler, Action itemUnequipClickHandler,
                          Action itemLevelUpClickHandler);
    void Show();
    void Hide();

    bool ShowCardDetail(CardViewV2* cardView);
    void HideCardDetail();
    CardViewV2* GetCardViewInSlot(int slotIndex) const;
    CardSlotV2* GetSlot(int slotIndex) const;
    void Rocking(int cardType);
    void StopRocking();
    // Both write the profile's deck, and hand out a copy of it; none when nothing changed.
    std::optional<Deck> EquipCard(int slotIndex, int toId);
    std::optional<Deck> UnequipCard(int id);

    ItemViewV2* GetCardItemViewInSlot(int slotIndex) const;
    bool ShowItemDetail(ItemViewV2* itemView);
    void HideItemDetail();
    std::shared_ptr<Item> UnequipItem(int id);
    void OnLevelUpItemResponse(bool success);

    void UpdateAll(bool playItemLevelup);
    void UpdateCardDetail();
    void UpdateItemDetail(bool playItemLevelup);
    void UpdateCardList(bool resetScroll);
    CardViewV2* GetCardViewInList(int indexInList) const;
    void UpdateDeck();
    void PlayEquippedFx(int slotIndex);
    void UpdateCardItemSlots();
    ItemSlotV2* GetCardItemSlot(int slotIndex) const;

    OSV_FIELDS(Optional(_cardSet), Optional(_cardList), Optional(_cardDetail), Optional(_itemDetail), Optional(_back),
               Optional(_background))

private:
    Handle<CardSetViewV2> _cardSet;        // The deck's slots.
    Handle<CardListV2> _cardList;          // The cards to choose from.
    Handle<CardDetailViewV2> _cardDetail;  // With the card's item slots.
    Handle<ItemDetailViewV2> _itemDetail;  // Of an item on that card.
    Handle<ButtonHandler> _back, _background;
};

}  // namespace Ostrevan::Outgame
