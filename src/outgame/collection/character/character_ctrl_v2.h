// The character screen: the deck, the card list, and from a card its detail with the items it wears, the inventory,
// the item details, the skill list, the card and ability level-up views and the break-up of an item.
//
// The mode names what lies on top of the screen, and every click the view reports is decided by the mode. The
// controller never changes the profile: a change goes out through a callback of `Args`, and the answers of the
// level-up and break-up requests come back through the `On...Response` operations, often inside the request, so
// `_waitResponse` is set before it. A `Cancel...` operation closes a pop-up and steps the mode down; a `Hide...`
// operation only closes the pop-up on the view.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan {
class Card;
class Item;
struct Deck;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

class CardViewV2;
class CharacterViewV2;
class ItemViewV2;

// The controller of the character screen.
class CharacterCtrlV2 : public IModeCtrlV2 {
public:
    enum class Mode {
        None,
        CardToDeck,
        CardDetail,
        ItemDetail,
        ItemToCard,  // Nothing enters it: equipping goes straight to the slot of the item's type.
        CardSkillDetail,
        CardLevelDetail,
        AbilLevelDetail,
        ItemDecompose,
        ItemDecomposeResult,
    };

    struct Args {
        Handle<CharacterViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        std::function<void(const Deck&)> setDeck;
        // The item carries the card and slot that it now sits on.
        std::function<void(const Item&)> equipItem;
        std::function<void(const Item&)> unequipItem;
        std::function<void(int itemId)> levelUpItem;
        std::function<void(int cardDotId)> levelUpCard;
        std::function<void(int cardDotId, int abilNumber)> levelUpAbil;
        // The action runs once the compose screen has closed and this screen is on again.
        std::function<void(std::function<void()>)> showItemCompose;
        std::function<void(int itemId)> decomposeItem;
    };

    explicit CharacterCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    Mode GetMode() const { return _mode; }
    int GetSelectedCardId() const { return _selectedCardId; }
    int GetSelectedItemId() const { return _selectedItemId; }
    int GetSelectedAbilNumber() const { return _selectedAbilNumber; }
    CardViewV2* GetSelectedCard() const;

    // Answers
    void OnLevelUpItemResponse(bool success, int itemId);
    void OnLevelUpCardResponse(bool success, int cardDotId);
    void OnLevelUpAbilResponse(bool success, int cardDotId, int abilNumber);
    void OnDecomposeItemResponse(bool success, int scrollType, int scrollCount, int gold);

    // Clicks, in the order the view takes them
    void OnCardClicked(CardViewV2* cardView);
    void OnCardFilterClicked(bool changed);
    void OnBgClicked();
    void OnDeckSlotClicked(int slotIndex);
    void OnCardInfoClicked();
    void OnEquipClicked();
    void OnUnequipClicked();
    void OnCardItemClicked(int slotIndex);
    void OnInvenItemClicked(ItemViewV2* itemView);
    void OnItemFilterClicked();
    void OnItemEquipUnequipClicked(std::shared_ptr<Item> item);
    void OnItemLevelUpClicked(std::shared_ptr<Item> item);
    void OnCardSkillDetailClicked();
    void OnCardLevelDetailClicked();
    void OnCardLevelUpClicked();
    void OnAbilLevelDetailClicked(int abilNumber);
    void OnAbilLevelUpClicked();
    void OnItemComposeClicked();
    void OnItemDecomposeClicked(std::shared_ptr<Item> item);

    // Cards and the deck
    void ShowCardDetail(int cardId);
    void ShowCardDetail(CardViewV2* cardView);
    void CancelCardDetail();
    void ShowAvailableDeckSlot(const std::shared_ptr<Card>& card);
    void CancelCardToDeck();
    void ChangeDeckCard(int slotIndex);
    void ShowCardButtons(CardViewV2* cardView, bool updateScroll);
    void HideCardButtons();
    void ShowCardButtonInDeck(int slotIndex);

    // Items
    void ShowInvenItemDetail(ItemViewV2* itemView);
    void ShowCardItemDetail(int slotIndex);
    void CancelItemDetail();
    void HandleItemEquipUnequipClick(const std::shared_ptr<Item>& item);
    void UnequipItem(const std::shared_ptr<Item>& item);
    void ChangeCardItem(int slotIndex);
    void StopItemToCard();
    void HandleItemLevelUpClick(const std::shared_ptr<Item>& item);

    // Skills, levels and abilities
    void ShowCardSkillDetail();
    void HideCardSkillDetail();
    void CancelCardSkillDetail();
    void ShowCardLevelDetail();
    void HandleCardLevelUpClick();
    void CancelCardLevelDetail();
    void ShowAbilLevelDetail(int abilNumber);
    void HandleAbilLevelUpClick();
    void CancelAbilLevelDetail();

    // Break-up
    void ShowItemDecompose(const std::shared_ptr<Item>& item);
    void DecomposeItem(const std::shared_ptr<Item>& item);
    void HideItemDecompose();
    void CancelItemDecompose();
    void HideItemDecomposeResult();
    void CancelItemDecomposeResult();

    bool CanInput() const { return _on && _canClick && !_waitResponse; }

private:
    // True while the outgame controller has another request out; the operation is then refused.
    bool Locked() const;
    void ClearSelection();
    void SetClickHandlers();

    Args _args;
    Mode _mode = Mode::None;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
    Handle<CardViewV2> _selectedCard;
    bool _selectedCardIsInDeck = false;
    int _selectedCardId = -1;
    int _selectedItemId = -1;
    int _selectedAbilNumber = -1;
    bool _abilDetailOverSkillDetail = false;
};

}  // namespace Ostrevan::Outgame
