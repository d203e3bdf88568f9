/*
 * Passes the deck screen's calls on to four child views, the deck's slots, the card list, the card
 * detail and the item detail, and refreshes the others when a change in one affects them. Clicks
 * go the other way: the owner's callbacks are handed down to the children once and come back to
 * the owner directly. A child may be unset; calls meant for it then do nothing or return null,
 * false or an empty optional.
 */
#include "outgame/collection/deck/deck_view_v2.h"

#include "outgame/collection/cards/card_detail_view_v2.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/card_list_v2.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

// The back handler goes to the screen's own button and to both details, and the background handler
// to those and the list as well. The owner gets the same callback from each of them, so it has to
// know from its own state which layer to close.
void DeckViewV2::SetClickHandlers(Action backClickHandler, Action bgClickHandler, IndexAction slotClickHandler,
                                  std::function<void(CardViewV2*)> outDeckCardClickHandler,
                                  std::function<void(bool)> filterClickHandler, Action deckInOutClickHandler,
                                  IndexAction itemSlotClickHandler, Action itemUnequipClickHandler,
                                  Action itemLevelUpClickHandler) {
    Outgame::SetClickHandler(_back, backClickHandler);
    Outgame::SetClickHandler(_background, bgClickHandler);
    // The cells show no buttons on this screen.
    if (_cardSet) _cardSet->SetClickHandlers(slotClickHandler, nullptr, nullptr, nullptr);
    if (_cardList)
        _cardList->SetClickHandlers(outDeckCardClickHandler, filterClickHandler, bgClickHandler, nullptr, nullptr,
                                    nullptr);
    if (_cardDetail)
        _cardDetail->SetClickHandlers(deckInOutClickHandler, backClickHandler, bgClickHandler, itemSlotClickHandler,
                                      nullptr, nullptr, nullptr);
    // Nothing is broken up here.
    if (_itemDetail)
        _itemDetail->SetClickHandlers(itemUnequipClickHandler, itemLevelUpClickHandler, backClickHandler,
                                      bgClickHandler, nullptr);
}

void DeckViewV2::Show() {
    // Both details close first, so the screen opens on the deck and the list whatever was open
    // before.
    HideItemDetail();
    HideCardDetail();
    node()->SetActive(true);
    if (_cardSet) _cardSet->ShowDeck();
    if (_cardList) _cardList->ShowList();
}

void DeckViewV2::Hide() {
    HideItemDetail();
    HideCardDetail();
    if (_cardList) _cardList->HideList();
    node()->SetActive(false);
}

// True only when a detail was filled. A null view closes the open detail, so the result of
// GetCardViewInSlot can be passed in unchecked.
bool DeckViewV2::ShowCardDetail(CardViewV2* cardView) {
    if (!_cardDetail) return false;
    if (!cardView) {
        HideCardDetail();
        return false;
    }
    // A cell with card data opens on that card and hands over the list's set of new cards; a cell
    // without data has only a card id to show.
    if (const std::shared_ptr<Card> card = cardView->GetData()) {
        _cardDetail->Set(card, _cardList ? &_cardList->GetNewCardSet() : nullptr, false, false, 0);
    } else {
        _cardDetail->SetCardId(cardView->card_id(), false, false, 0);
    }
    UpdateCardList(false);
    return true;
}

void DeckViewV2::HideCardDetail() {
    if (_cardDetail) _cardDetail->Hide();
}

CardViewV2* DeckViewV2::GetCardViewInSlot(int slotIndex) const {
    return _cardSet ? _cardSet->GetCardViewInSlot(slotIndex) : nullptr;
}

CardSlotV2* DeckViewV2::GetSlot(int slotIndex) const {
    return _cardSet ? _cardSet->GetSlot(slotIndex) : nullptr;
}

void DeckViewV2::Rocking(int cardType) {
    if (_cardSet) _cardSet->Rocking(cardType);
}

void DeckViewV2::StopRocking() {
    if (_cardSet) _cardSet->StopRocking();
}

std::optional<Deck> DeckViewV2::EquipCard(int slotIndex, int toId) {
    if (!_cardSet) return std::nullopt;
    std::optional<Deck> deck = _cardSet->EquipCard(slotIndex, toId);
    // Runs whether or not the deck changed, and with a scroll reset, unlike the refreshes that
    // follow a look at a detail.
    UpdateCardList(true);
    return deck;
}

std::optional<Deck> DeckViewV2::UnequipCard(int id) {
    if (!_cardSet) return std::nullopt;
    std::optional<Deck> deck = _cardSet->UnequipCard(id);
    UpdateCardList(true);
    return deck;
}

ItemViewV2* DeckViewV2::GetCardItemViewInSlot(int slotIndex) const {
    return _cardDetail ? _cardDetail->GetItemViewInSlot(slotIndex) : nullptr;
}

bool DeckViewV2::ShowItemDetail(ItemViewV2* itemView) {
    if (!_itemDetail) return false;
    // An empty item slot can have a view without an item. It counts as a null view: the open
    // detail closes and the result is false.
    const std::shared_ptr<Item> item = itemView ? itemView->GetData() : nullptr;
    if (!item) {
        HideItemDetail();
        return false;
    }
    // Read from the card detail, so the card has to be shown there before one of its items is
    // opened.
    const bool ownedCard = _cardDetail && _cardDetail->GetData();
    _itemDetail->Set(item, nullptr, ownedCard, false);
    return true;
}

void DeckViewV2::HideItemDetail() {
    if (_itemDetail) _itemDetail->Hide();
}

// The item is taken off by the card detail; without one the result is null. The views are
// refreshed in both cases.
std::shared_ptr<Item> DeckViewV2::UnequipItem(int id) {
    std::shared_ptr<Item> item = _cardDetail ? _cardDetail->UnequipItem(id) : nullptr;
    UpdateAll(false);
    return item;
}

void DeckViewV2::OnLevelUpItemResponse(bool success) {
    // The answer can come after the screen was hidden, so the sound depends on the node being
    // active, while the data and the views are brought up to date regardless.
    if (success && node()->IsActiveInTree()) SoundMngr::Play(SoundType::ItemLevelUp);
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    // Success doubles as the request for the level-up effect, so a failed attempt refreshes the
    // views without it.
    UpdateAll(success);
}

void DeckViewV2::UpdateAll(bool playItemLevelup) {
    UpdateItemDetail(playItemLevelup);
    UpdateCardDetail();
    UpdateCardList(false);
}

void DeckViewV2::UpdateCardDetail() {
    if (_cardDetail) _cardDetail->UpdateView(false, false, -1);
}

void DeckViewV2::UpdateItemDetail(bool playItemLevelup) {
    if (_itemDetail) _itemDetail->UpdateView(playItemLevelup);
}

void DeckViewV2::UpdateCardList(bool resetScroll) {
    if (_cardList) _cardList->UpdateList(resetScroll);
}

CardViewV2* DeckViewV2::GetCardViewInList(int indexInList) const {
    return _cardList ? _cardList->GetCardView(indexInList) : nullptr;
}

void DeckViewV2::UpdateDeck() {
    if (_cardSet) _cardSet->UpdateDeck();
}

void DeckViewV2::PlayEquippedFx(int slotIndex) {
    if (_cardSet) _cardSet->PlayEquippedFx(slotIndex);
}

void DeckViewV2::UpdateCardItemSlots() {
    if (_cardDetail) _cardDetail->UpdateItemSlots();
}

ItemSlotV2* DeckViewV2::GetCardItemSlot(int slotIndex) const {
    return _cardDetail ? _cardDetail->GetItemSlot(slotIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
