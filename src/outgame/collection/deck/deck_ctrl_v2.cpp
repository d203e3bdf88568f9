/*
 * Turns clicks on the deck screen into mode changes, calls on the view and requests to the owner.
 * Click handlers first check CanInput and then act by the current mode: a card opens its detail,
 * an item there opens its own, and a card outside the deck can be sent to wait for a slot. A deck
 * change or an item's removal goes to the view first, and the deck or item that it answers is
 * passed on through a callback. An item level-up blocks clicks until OnLevelUpItemResponse
 * arrives.
 */
#include "outgame/collection/deck/deck_ctrl_v2.h"

#include "outgame/collection/deck/deck_view_v2.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

// Without a current user there is no data to ask, so the lookups built on this find nothing.
DataMngr* Data() {
    return CurrentUser() ? DataMngr::instance() : nullptr;
}

// Ids of 0 or below, such as the -1 that stands for no selection, answer none without a lookup.
std::shared_ptr<Card> OwnedCard(int id) {
    DataMngr* data = Data();
    return data && id > 0 ? data->GetUserCard(id) : nullptr;
}

}  // namespace

DeckCtrlV2::DeckCtrlV2(Args args) : _args(std::move(args)) {
    // Without a view nothing is bound, and Enter refuses to switch the screen on.
    if (!_args.view) return;
    _args.view->SetClickHandlers(
        Bind(this, &DeckCtrlV2::OnBackClicked), Bind(this, &DeckCtrlV2::OnBgClicked),
        Bind(this, &DeckCtrlV2::OnDeckSlotClicked), Bind(this, &DeckCtrlV2::OnOutDeckCardClicked),
        Bind(this, &DeckCtrlV2::OnFilterClicked), Bind(this, &DeckCtrlV2::OnDeckInOutClicked),
        Bind(this, &DeckCtrlV2::OnCardItemClicked), Bind(this, &DeckCtrlV2::OnItemUnequipClicked),
        Bind(this, &DeckCtrlV2::OnItemLevelUpClicked));
}

void DeckCtrlV2::ResetSelection() {
    _mode = Mode::None;
    _selectedCardId = -1;
    _selectedItemId = -1;
}

// When the screen is already on, a plain call only allows clicks again and keeps the mode and
// selection; a forced one shows the view afresh and resets both.
bool DeckCtrlV2::Enter(bool forced) {
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        ResetSelection();
        _on = true;
    }
    _canClick = true;
    return true;
}

void DeckCtrlV2::Exit(bool forced) {
    if (_on) {
        // The state is cleared before the view hides, so a click raised while it hides is already
        // refused by CanInput.
        ResetSelection();
        _on = false;
        _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    // Runs even if the screen was already off, so the owner hears of every exit request.
    Call(_args.onExit, forced);
}

void DeckCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool DeckCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

// Clears the wait on success and failure alike, and in whatever mode the screen is by then;
// CanInput stays false until this runs.
void DeckCtrlV2::OnLevelUpItemResponse(bool success) {
    if (_args.view) _args.view->OnLevelUpItemResponse(success);
    _waitResponse = false;
}

// Clicks

void DeckCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // Back closes one layer at a time: from ItemDetail it goes to CardDetail, then to None, and
    // the next click leaves the screen. A card waiting for a slot does not add a layer, so
    // CardToDeck leaves at once.
    switch (_mode) {
        case Mode::None:
        case Mode::CardToDeck: return Exit(false);
        case Mode::CardDetail: return CancelCardDetail();
        case Mode::ItemDetail: return CancelItemDetail();
    }
}

void DeckCtrlV2::OnBgClicked() {
    if (CanInput() && _mode == Mode::CardToDeck) StopCardToDeck();
}

// A click on the filter ends the wait for a slot, just as one on the background does, whether or
// not the filter changed.
void DeckCtrlV2::OnFilterClicked(bool) {
    OnBgClicked();
}

void DeckCtrlV2::OnOutDeckCardClicked(CardViewV2* cardView) {
    if (!CanInput()) return;
    if (_mode == Mode::None) return ShowOutDeckCardDetail(cardView);
    if (_mode == Mode::CardToDeck) StopCardToDeck();
}

void DeckCtrlV2::OnDeckSlotClicked(int slotIndex) {
    if (!CanInput()) return;
    if (_mode == Mode::None) return ShowInDeckCardDetail(slotIndex);
    if (_mode == Mode::CardToDeck) ChangeDeckCard(slotIndex);
}

void DeckCtrlV2::OnDeckInOutClicked() {
    if (CanInput() && _mode == Mode::CardDetail) HandleDeckInOutClick();
}

void DeckCtrlV2::OnCardItemClicked(int slotIndex) {
    if (!CanInput()) return;
    if (_mode == Mode::CardDetail) return ShowCardItemDetail(slotIndex);
    if (_mode == Mode::CardToDeck) StopCardToDeck();
}

void DeckCtrlV2::OnItemUnequipClicked() {
    if (!CanInput()) return;
    if (_mode == Mode::ItemDetail) return HandleItemUnequipClick();
    if (_mode == Mode::CardToDeck) StopCardToDeck();
}

void DeckCtrlV2::OnItemLevelUpClicked() {
    if (!CanInput()) return;
    if (_mode == Mode::ItemDetail) return HandleItemLevelUpClick();
    if (_mode == Mode::CardToDeck) StopCardToDeck();
}

// Cards

void DeckCtrlV2::ShowOutDeckCardDetail(CardViewV2* cardView) {
    // A card that the player lacks can still be shown, but is remembered as -1, which makes
    // HandleDeckInOutClick and HandleItemUnequipClick do nothing.
    if (!_args.view || !cardView) return;
    // Read first: showing the card may refresh the list under the cell.
    const int id = OwnedCard(cardView->id()) ? cardView->id() : -1;
    if (!_args.view->ShowCardDetail(cardView)) return;
    _mode = Mode::CardDetail;
    _selectedCardId = id;
}

void DeckCtrlV2::ShowInDeckCardDetail(int slotIndex) {
    if (!_args.view) return;
    CardViewV2* cardView = _args.view->GetCardViewInSlot(slotIndex);
    if (!cardView) return;
    const std::shared_ptr<Card> card = OwnedCard(cardView->id());
    if (!card) return;
    const int id = card->id;
    if (!_args.view->ShowCardDetail(cardView)) return;
    _mode = Mode::CardDetail;
    _selectedCardId = id;
}

void DeckCtrlV2::CancelCardDetail() {
    _mode = Mode::None;
    _selectedCardId = -1;
    if (_args.view) _args.view->HideCardDetail();
}

void DeckCtrlV2::HandleDeckInOutClick() {
    if (_selectedCardId < 0) return;
    const std::shared_ptr<Card> card = OwnedCard(_selectedCardId);
    if (!card) return;
    card->isEquipped() ? UnequipCard(card) : ShowAvailableDeckSlot(card);
}

void DeckCtrlV2::UnequipCard(const std::shared_ptr<Card>& card) {
    if (card && _args.view) {
        // A locked deck leaves the detail open, so the player can try again; otherwise the detail
        // closes, even when the view answers no deck.
        if (IsLocked()) return;
        if (const std::optional<Deck> deck = _args.view->UnequipCard(card->id)) Call(_args.setDeck, *deck);
    }
    CancelCardDetail();
}

void DeckCtrlV2::ShowAvailableDeckSlot(const std::shared_ptr<Card>& card) {
    // Only these two types can wait for a slot; any other card just has its detail closed.
    if (!card || (card->type() != CardType::Normal && card->type() != CardType::Wyvel)) return CancelCardDetail();
    _mode = Mode::CardToDeck;
    _selectedCardId = card->id;
    if (!_args.view) return;
    // The view is called directly because CancelCardDetail would also reset the mode and the
    // selected id, which ChangeDeckCard needs for the next click.
    _args.view->HideCardDetail();
    _args.view->Rocking(static_cast<int>(card->type()));
}

void DeckCtrlV2::StopCardToDeck() {
    _mode = Mode::None;
    _selectedCardId = -1;
    if (_args.view) _args.view->StopRocking();
}

void DeckCtrlV2::ChangeDeckCard(int slotIndex) {
    const std::shared_ptr<Card> card = OwnedCard(_selectedCardId);
    CardSlotV2* slot = _args.view ? _args.view->GetSlot(slotIndex) : nullptr;
    // The card must be outside the deck and match the slot's type. A Normal card put on a Wyvel
    // slot changes nothing: the wait ends, the rocking stops and the mode returns to None.
    if (card && slot && !card->isEquipped() && card->type() == slot->GetCardType()) {
        // A locked deck keeps rocking, so that the card can still be placed.
        if (IsLocked()) return;
        if (const std::optional<Deck> deck = _args.view->EquipCard(slotIndex, card->id)) Call(_args.setDeck, *deck);
    }
    StopCardToDeck();
}

// Items

void DeckCtrlV2::ShowCardItemDetail(int slotIndex) {
    ItemViewV2* itemView = _args.view ? _args.view->GetCardItemViewInSlot(slotIndex) : nullptr;
    const std::shared_ptr<Item> item = itemView ? itemView->GetData() : nullptr;
    if (!item) return;
    // Read first: showing an item marks it seen, which may move it to another cell.
    const int id = item->id;
    if (!_args.view->ShowItemDetail(itemView)) return;
    _mode = Mode::ItemDetail;
    _selectedItemId = id;
}

// Returns to the card's detail, which stayed open beneath; _selectedCardId is kept for it.
void DeckCtrlV2::CancelItemDetail() {
    _mode = Mode::CardDetail;
    _selectedItemId = -1;
    if (_args.view) _args.view->HideItemDetail();
}

void DeckCtrlV2::HandleItemUnequipClick() {
    if (_selectedCardId < 0 || _selectedItemId < 0) return;
    DataMngr* data = Data();
    const std::shared_ptr<Item> item = data ? data->GetUserItem(_selectedItemId) : nullptr;
    // An item that no card wears by now is left alone, and its detail stays open.
    if (item && item->card_id > 0) UnequipItem(item);
}

void DeckCtrlV2::UnequipItem(const std::shared_ptr<Item>& item) {
    if (item && _args.view) {
        if (IsLocked()) return;
        if (std::shared_ptr<Item> unequipped = _args.view->UnequipItem(item->id)) Call(_args.unequipItem, unequipped);
    }
    CancelItemDetail();
}

void DeckCtrlV2::HandleItemLevelUpClick() {
    // The callback is checked before the wait begins: with none set no answer would come, and
    // input would stay blocked.
    if (IsLocked() || !_args.levelUpItem) return;
    // The answer may come inside the call.
    _waitResponse = true;
    Call(_args.levelUpItem, _selectedItemId);
}

}  // namespace Ostrevan::Outgame
