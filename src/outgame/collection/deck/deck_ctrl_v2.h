#pragma once

#include <functional>
#include <memory>

#include "outgame/screens/i_mode_ctrl_v2.h"
#include "player/deck.h"

namespace Ostrevan {
class Card;
class Item;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class CardViewV2;
class DeckViewV2;

// The deck screen: the deck above the card list, a card's detail with its three items, and the detail of one of
// them. A card goes into the deck or out of it here, and an item of a card is taken off or levelled up; nothing is
// equipped on this screen. It never changes the profile itself: the outgame controller does, through `Args`.
class DeckCtrlV2 : public IModeCtrlV2 {
public:
    // What lies on top of the screen.
    enum class Mode : int32_t {
        None,        // the deck and the list
        CardDetail,  // a card's detail
        ItemDetail,  // an item's detail over the card's
        CardToDeck,  // a card waits for a slot, whose slots rock; its detail is closed
    };

    // Every callback may be left empty.
    struct Args {
        Handle<DeckViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;  // While true, changes are refused.
        std::function<void(const Deck& deck)> setDeck;
        std::function<void(std::shared_ptr<Item> item)> unequipItem;
        std::function<void(int itemId)> levelUpItem;  // Answered through OnLevelUpItemResponse.
    };

    explicit DeckCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    void OnLevelUpItemResponse(bool success);

    void OnBgClicked();
    void OnDeckSlotClicked(int slotIndex);
    void OnOutDeckCardClicked(CardViewV2* cardView);
    void OnFilterClicked(bool changed);
    void OnDeckInOutClicked();
    void OnCardItemClicked(int slotIndex);
    void OnItemUnequipClicked();
    void OnItemLevelUpClicked();

    void ShowOutDeckCardDetail(CardViewV2* cardView);
    void ShowInDeckCardDetail(int slotIndex);
    void CancelCardDetail();
    void HandleDeckInOutClick();
    void UnequipCard(const std::shared_ptr<Card>& card);
    void ShowAvailableDeckSlot(const std::shared_ptr<Card>& card);
    void StopCardToDeck();
    void ChangeDeckCard(int slotIndex);
    void ShowCardItemDetail(int slotIndex);
    void CancelItemDetail();
    void HandleItemUnequipClick();
    void UnequipItem(const std::shared_ptr<Item>& item);
    void HandleItemLevelUpClick();
    bool CanInput() const { return _on && _canClick && !_waitResponse; }

    Mode mode() const { return _mode; }
    int selectedCardId() const { return _selectedCardId; }
    int selectedItemId() const { return _selectedItemId; }

private:
    bool IsLocked() const { return _args.isLocked && _args.isLocked(); }
    void ResetSelection();

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;  // An item level-up is out.
    int _selectedCardId = -1;    // Of the open detail, or of the card waiting for a slot.
    int _selectedItemId = -1;    // Of the open item detail.
};

}  // namespace Ostrevan::Outgame
