/*
 * Turns the clicks of the collection screen into mode changes, view calls and requests. The click
 * methods act by `_mode`, which names the pop-up or choice now in force; Show methods enter a mode
 * and Cancel methods step back from it. Deck and equipment changes go through the view first and
 * its result is handed to a callback in `_args`. Level-ups and break-ups instead send a request,
 * set `_waitResponse` and are finished by the matching response method. Apart from the card
 * filter, the click methods do nothing unless CanInput allows it.
 */
#include "outgame/collection/character/character_ctrl_v2.h"

#include "outgame/collection/character/character_view_v2.h"
#include "outgame/collection/lists/card_slot_v2.h"
#include "outgame/collection/lists/card_view_v2.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/deck.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

CharacterCtrlV2::CharacterCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view) SetClickHandlers();
}

void CharacterCtrlV2::SetClickHandlers() {
    // The view may call a handler after the controller is gone, so each call tests the handle
    // first.
    const Handle<CharacterCtrlV2> self = this;
    // Wraps a method of any argument list, so that one helper serves clicks with and without
    // values.
    const auto bind = [self](auto operation) {
        return [self, operation](auto... values) {
            if (self) (self.get()->*operation)(values...);
        };
    };
    // Designated initialisers must keep the order in which the struct declares its members.
    _args.view->SetClickHandlers({
        .cardClick = bind(&CharacterCtrlV2::OnCardClicked),
        .cardFilterClick = bind(&CharacterCtrlV2::OnCardFilterClicked),
        .backClick = bind(&CharacterCtrlV2::OnBackClicked),
        .bgClick = bind(&CharacterCtrlV2::OnBgClicked),
        .deckSlotClick = bind(&CharacterCtrlV2::OnDeckSlotClicked),
        .cardInfoClick = bind(&CharacterCtrlV2::OnCardInfoClicked),
        .equipClick = bind(&CharacterCtrlV2::OnEquipClicked),
        .unequipClick = bind(&CharacterCtrlV2::OnUnequipClicked),
        .cardItemClick = bind(&CharacterCtrlV2::OnCardItemClicked),
        .invenItemClick = bind(&CharacterCtrlV2::OnInvenItemClicked),
        .itemFilterClick = bind(&CharacterCtrlV2::OnItemFilterClicked),
        .itemEquipUnequipClick = bind(&CharacterCtrlV2::OnItemEquipUnequipClicked),
        .itemLevelUpClick = bind(&CharacterCtrlV2::OnItemLevelUpClicked),
        .cardSkillDetailClick = bind(&CharacterCtrlV2::OnCardSkillDetailClicked),
        .cardLevelDetailClick = bind(&CharacterCtrlV2::OnCardLevelDetailClicked),
        .cardLevelUpClick = bind(&CharacterCtrlV2::OnCardLevelUpClicked),
        .abilLevelDetailClick = bind(&CharacterCtrlV2::OnAbilLevelDetailClicked),
        .abilLevelUpClick = bind(&CharacterCtrlV2::OnAbilLevelUpClicked),
        .itemComposeClick = bind(&CharacterCtrlV2::OnItemComposeClicked),
        .itemDecomposeClick = bind(&CharacterCtrlV2::OnItemDecomposeClicked),
    });
}

CardViewV2* CharacterCtrlV2::GetSelectedCard() const {
    return _selectedCard.get();
}

bool CharacterCtrlV2::Locked() const {
    // Without a lock callback the controller counts as unlocked.
    return _args.isLocked && _args.isLocked();
}

// Clears only the controller's own state; the view is not told. The value -1 stands for no
// selection, which later checks test as below 0.
void CharacterCtrlV2::ClearSelection() {
    _selectedCard = {};
    _selectedCardIsInDeck = false;
    _selectedCardId = _selectedItemId = _selectedAbilNumber = -1;
    _abilDetailOverSkillDetail = false;
}

// Lifecycle

bool CharacterCtrlV2::Enter(bool forced) {
    // Entering again while on keeps the mode and selection and only lets clicks through again. A
    // first or forced entry starts afresh, and fails without a view.
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        _mode = Mode::None;
        ClearSelection();
        _on = true;
    }
    _canClick = true;
    return true;
}

void CharacterCtrlV2::Exit(bool forced) {
    if (_on) {
        _mode = Mode::None;
        _on = _canClick = false;
        // Needs the selected card to know whose buttons to hide, so it runs before the selection
        // is cleared.
        HideCardButtons();
        ClearSelection();
        if (_args.view) _args.view->Hide();
    }
    // Called even if the controller was already off, so the callback must bear repeated exits.
    Call(_args.onExit, forced);
}

// Pausing stops clicks but keeps the mode and selection for Resume, which answers whether the
// controller is on.
void CharacterCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool CharacterCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

// Answers

void CharacterCtrlV2::OnLevelUpItemResponse(bool success, int itemId) {
    if (_args.view) _args.view->OnLevelUpItemResponse(success, itemId);
    _waitResponse = false;
}

void CharacterCtrlV2::OnLevelUpCardResponse(bool success, int cardDotId) {
    if (_args.view) _args.view->OnLevelUpCardResponse(success, cardDotId);
    _waitResponse = false;
    // Redraws the detail with the new level, but only while it is still open: a late answer must
    // not bring back a pop-up that was closed.
    if (_mode == Mode::CardLevelDetail && _args.view) _args.view->ShowCardLevelDetail();
}

void CharacterCtrlV2::OnLevelUpAbilResponse(bool success, int cardDotId, int abilNumber) {
    if (_args.view) _args.view->OnLevelUpAbilResponse(success, cardDotId, abilNumber);
    _waitResponse = false;
    // Goes straight to the view. The controller's own ShowAbilLevelDetail would set
    // `_abilDetailOverSkillDetail` again from the current mode and so forget the skill list
    // beneath.
    if (_mode == Mode::AbilLevelDetail && _args.view) _args.view->ShowAbilLevelDetail(abilNumber);
}

// A failure leaves the question open, to be tried again or closed.
void CharacterCtrlV2::OnDecomposeItemResponse(bool success, int scrollType, int scrollCount, int gold) {
    _waitResponse = false;
    if (!success) return;
    HideItemDecompose();
    // Sets the mode to CardDetail, so the result mode must be set after it. Closing the result
    // then leads to the card detail, not to the item that was broken up.
    CancelItemDetail();
    _mode = Mode::ItemDecomposeResult;
    if (_args.view) _args.view->ShowItemDecomposeReward(scrollType, scrollCount, gold);
}

// Clicks. Every click that lands under a pop-up closes the pop-up. Under the break-up question or its result that is
// a cancel, which also steps the mode down: a question closed but still in force would break up the next item tapped.

void CharacterCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    // With no pop-up, or with just the card detail open, a click on the background does nothing.
    switch (_mode) {
        case Mode::CardToDeck: return CancelCardToDeck();
        case Mode::ItemDetail: return CancelItemDetail();
        case Mode::CardSkillDetail: return CancelCardSkillDetail();
        case Mode::CardLevelDetail: return CancelCardLevelDetail();
        case Mode::AbilLevelDetail: return CancelAbilLevelDetail();
        case Mode::ItemDecompose: return CancelItemDecompose();
        case Mode::ItemDecomposeResult: return CancelItemDecomposeResult();
        default: return;
    }
}

void CharacterCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // These two modes are handled here because the background ignores them. From the break-up
    // question, back leads to the item detail, then the card detail, then no mode, and the fourth
    // press exits.
    if (_mode == Mode::None) return Exit(false);
    if (_mode == Mode::CardDetail) return CancelCardDetail();
    OnBgClicked();
}

void CharacterCtrlV2::OnDeckSlotClicked(int slotIndex) {
    if (!CanInput()) return;
    // With no mode the slot selects its card, and while a card is being placed it is the target.
    // In the other modes the click counts as back.
    if (_mode == Mode::None) return ShowCardButtonInDeck(slotIndex);
    if (_mode == Mode::CardToDeck) return ChangeDeckCard(slotIndex);
    OnBackClicked();
}

// The clicks that only open something over the card detail, and close what lies over it.
namespace {

using CtrlMode = CharacterCtrlV2::Mode;

// Answers whether the click was taken by a pop-up over the card detail.
bool ClosePopup(CharacterCtrlV2& ctrl) {
    // The item, card level and ability level details are left out, because their own buttons must
    // still work while they are open.
    switch (ctrl.GetMode()) {
        case CtrlMode::CardSkillDetail: ctrl.CancelCardSkillDetail(); return true;
        case CtrlMode::ItemDecompose: ctrl.CancelItemDecompose(); return true;
        case CtrlMode::ItemDecomposeResult: ctrl.CancelItemDecomposeResult(); return true;
        default: return false;
    }
}

}  // namespace

void CharacterCtrlV2::OnCardClicked(CardViewV2* cardView) {
    if (!CanInput()) return;
    if (_mode == Mode::CardToDeck) return CancelCardToDeck();
    if (_mode != Mode::None) {
        ClosePopup(*this);
        return;
    }
    // The old selection's buttons go first, while `_selectedCard` still points to it.
    HideCardButtons();
    // A second tap on the selected card only deselects it.
    if (cardView && cardView != _selectedCard.get()) {
        ShowCardButtons(cardView, true);
        _selectedCard = cardView;
    } else {
        _selectedCard = {};
    }
    _selectedCardIsInDeck = false;
}

void CharacterCtrlV2::OnInvenItemClicked(ItemViewV2* itemView) {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::CardDetail) ShowInvenItemDetail(itemView);
}

void CharacterCtrlV2::OnCardItemClicked(int slotIndex) {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::CardDetail) ShowCardItemDetail(slotIndex);
}

void CharacterCtrlV2::OnItemEquipUnequipClicked(std::shared_ptr<Item> item) {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::ItemDetail) HandleItemEquipUnequipClick(item);
}

void CharacterCtrlV2::OnItemLevelUpClicked(std::shared_ptr<Item> item) {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::ItemDetail) HandleItemLevelUpClick(item);
}

void CharacterCtrlV2::OnCardSkillDetailClicked() {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::CardDetail) ShowCardSkillDetail();
}

void CharacterCtrlV2::OnCardLevelDetailClicked() {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::CardDetail) ShowCardLevelDetail();
}

void CharacterCtrlV2::OnCardLevelUpClicked() {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::CardLevelDetail) HandleCardLevelUpClick();
}

// From the skill list it opens over the list, which stays beneath.
void CharacterCtrlV2::OnAbilLevelDetailClicked(int abilNumber) {
    if (!CanInput()) return;
    // The mode is left for ShowAbilLevelDetail to change, since it reads from it whether the skill
    // list lies beneath.
    if (_mode == Mode::CardDetail || _mode == Mode::CardSkillDetail) return ShowAbilLevelDetail(abilNumber);
    ClosePopup(*this);
}

void CharacterCtrlV2::OnAbilLevelUpClicked() {
    if (!CanInput() || ClosePopup(*this)) return;
    if (_mode == Mode::AbilLevelDetail) HandleAbilLevelUpClick();
}

void CharacterCtrlV2::OnItemDecomposeClicked(std::shared_ptr<Item> item) {
    if (!CanInput()) return;
    // The same click has two steps: the first, in the item detail, asks the question, and the
    // second, with the question open, sends the request.
    if (_mode == Mode::ItemDetail) return ShowItemDecompose(item);
    if (_mode == Mode::ItemDecompose) return DecomposeItem(item);
    ClosePopup(*this);
}

void CharacterCtrlV2::OnCardInfoClicked() {
    if (!CanInput() || !_selectedCard) return;
    ShowCardDetail(_selectedCard.get());
    _mode = Mode::CardDetail;
}

void CharacterCtrlV2::OnEquipClicked() {
    if (!CanInput()) return;
    HideCardButtons();
    if (_selectedCard) ShowAvailableDeckSlot(_selectedCard->GetData());
}

void CharacterCtrlV2::OnUnequipClicked() {
    if (!CanInput()) return;
    HideCardButtons();
    if (!_selectedCard || !_args.view) return;
    const std::shared_ptr<Card> card = _selectedCard->GetData();
    if (!card || Locked()) return;
    // An empty result means the view changed no deck, so there is nothing to pass on.
    if (const std::optional<Deck> deck = _args.view->UnequipCard(card->id)) Call(_args.setDeck, *deck);
}

void CharacterCtrlV2::OnItemFilterClicked() {
    // Over the card detail the filter leaves everything open; elsewhere the click closes what a
    // background click would.
    if (CanInput() && _mode != Mode::CardDetail) OnBgClicked();
}

// Unguarded: a filter changes only what the list shows.
void CharacterCtrlV2::OnCardFilterClicked(bool changed) {
    // A card selected in the deck keeps its buttons, as it isn't part of the filtered list.
    if (!changed || !_selectedCard || _selectedCardIsInDeck) return;
    HideCardButtons();
    _selectedCard = {};
    _selectedCardIsInDeck = false;
}

// The compose screen comes back to the detail of the card shown now.
void CharacterCtrlV2::OnItemComposeClicked() {
    if (!CanInput() || !_args.showItemCompose) return;
    // The local copy keeps the function alive for the whole call, even if the call replaces
    // `_args` or ends the controller.
    const std::function<void(std::function<void()>)> showItemCompose = _args.showItemCompose;
    showItemCompose([self = Handle<CharacterCtrlV2>(this), cardId = _selectedCardId] {
        if (self) self->ShowCardDetail(cardId);
    });
}

// Cards and the deck

void CharacterCtrlV2::ShowCardButtonInDeck(int slotIndex) {
    CardViewV2* cardView = _args.view ? _args.view->GetCardViewInSlot(slotIndex) : nullptr;
    // Without a view for the slot, the current selection stays as it is.
    if (!cardView) return;
    HideCardButtons();
    // An empty slot, or a second tap on the selected one, ends with nothing selected.
    if (cardView == _selectedCard.get() || !cardView->GetData()) {
        _selectedCard = {};
        _selectedCardIsInDeck = false;
        return;
    }
    ShowCardButtons(cardView, false);
    _selectedCard = cardView;
    _selectedCardIsInDeck = true;
}

void CharacterCtrlV2::ShowCardButtons(CardViewV2* cardView, bool updateScroll) {
    if (_args.view) _args.view->ShowCardButtons(cardView, updateScroll);
}

void CharacterCtrlV2::HideCardButtons() {
    if (_selectedCard && _args.view) _args.view->HideCardButtons(_selectedCard.get());
}

void CharacterCtrlV2::ShowCardDetail(CardViewV2* cardView) {
    // Mode and id change only once the view has agreed to show the detail.
    if (!_args.view || !cardView || !_args.view->ShowCardDetail(cardView)) return;
    _mode = Mode::CardDetail;
    const std::shared_ptr<Card> card = cardView->GetData();
    _selectedCardId = card ? card->id : -1;
}

void CharacterCtrlV2::ShowCardDetail(int cardId) {
    DataMngr* data = DataMngr::instance();
    if (!_args.view || !data) return;
    // Looks the card up anew by id, so this form needs no card view and shows the profile's
    // current record. An unknown id changes nothing.
    const std::shared_ptr<Card> card = data->GetUserCard(cardId);
    if (!card || !_args.view->ShowCardDetail(card)) return;
    _mode = Mode::CardDetail;
    _selectedCardId = cardId;
}

// Leaves `_selectedCard` alone, so the card under the closed detail is still the selected one.
void CharacterCtrlV2::CancelCardDetail() {
    _mode = Mode::None;
    _selectedCardId = -1;
    if (_args.view) _args.view->HideCardDetail();
}

void CharacterCtrlV2::ShowAvailableDeckSlot(const std::shared_ptr<Card>& card) {
    HideCardButtons();
    // Only these two types can go on to the choice of a slot; for others the mode stays as it was.
    if (!card || (card->type() != CardType::Normal && card->type() != CardType::Wyvel)) return;
    _mode = Mode::CardToDeck;
    // Carries the card over to ChangeDeckCard, which runs on a later click and looks it up again.
    _selectedCardId = card->id;
    if (_args.view) _args.view->Rocking(static_cast<int>(card->type()));
}

// `_selectedCardId` stays: every later use of it follows a new card detail.
void CharacterCtrlV2::CancelCardToDeck() {
    _mode = Mode::None;
    _selectedCard = {};
    _selectedCardIsInDeck = false;
    if (_args.view) _args.view->StopRockingDeckSlot();
}

void CharacterCtrlV2::ChangeDeckCard(int slotIndex) {
    // Gives the card only if it still exists, isn't equipped yet and fits the type of the slot;
    // null otherwise.
    const auto accepted = [&]() -> std::shared_ptr<Card> {
        if (_selectedCardId < 0 || !_args.view) return nullptr;
        const CardSlotV2* slot = _args.view->GetSlot(slotIndex);
        DataMngr* data = DataMngr::instance();
        if (!slot || !data) return nullptr;
        std::shared_ptr<Card> card = data->GetUserCard(_selectedCardId);
        if (!card || card->isEquipped() || static_cast<int>(card->type()) != static_cast<int>(slot->GetCardType()))
            return nullptr;
        return card;
    };
    if (const std::shared_ptr<Card> card = accepted()) {
        // A lock keeps the choice in force, so the slot can be tapped again. A card that doesn't
        // fit ends the choice below.
        if (Locked()) return;
        if (const std::optional<Deck> deck = _args.view->EquipCard(slotIndex, card->id)) Call(_args.setDeck, *deck);
    }
    CancelCardToDeck();
}

// Items

void CharacterCtrlV2::ShowInvenItemDetail(ItemViewV2* itemView) {
    if (!_args.view || !itemView) return;
    const std::shared_ptr<Item> item = itemView->GetData();
    if (!item) return;
    // Showing the item marks it seen, and the list may then move it to another cell: its id is read first.
    const int itemId = item->id;
    // Item types count from 1 and slots from 0: an item of type 3 belongs in slot 2.
    ItemViewV2* cardItemView = _args.view->GetCardItemViewInSlot(item->typeInt() - 1);
    if (!_args.view->ShowItemDetail(itemView, cardItemView)) return;
    _mode = Mode::ItemDetail;
    _selectedItemId = itemId;
}

void CharacterCtrlV2::ShowCardItemDetail(int slotIndex) {
    if (!_args.view) return;
    ItemViewV2* itemView = _args.view->GetCardItemViewInSlot(slotIndex);
    if (!itemView || !itemView->GetData() || !_args.view->ShowCardItemDetail(itemView)) return;
    _mode = Mode::ItemDetail;
    // A worn item leaves no id here, so ChangeCardItem refuses to equip it; taking it off uses the
    // item passed with the click.
    _selectedItemId = -1;
}

void CharacterCtrlV2::CancelItemDetail() {
    _mode = Mode::CardDetail;
    _selectedItemId = -1;
    if (_args.view) _args.view->HideItemDetail();
}

void CharacterCtrlV2::HandleItemEquipUnequipClick(const std::shared_ptr<Item>& item) {
    if (!item || _selectedCardId < 0) return;
    // The item itself decides what the button does: one that sits on a card comes off, a free one
    // goes on.
    if (item->card_id > 0) return UnequipItem(item);
    if (_args.view) _args.view->HideItemDetail();
    // Only the slot comes from this item; the item to equip is looked up by `_selectedItemId`.
    ChangeCardItem(item->typeInt() - 1);
}

void CharacterCtrlV2::UnequipItem(const std::shared_ptr<Item>& item) {
    if (item && _args.view) {
        if (Locked()) return;
        // The callback gets a copy of its own, as when equipping. A null result means nothing came
        // off, and the detail closes all the same.
        if (const std::shared_ptr<Item> unequipped = _args.view->UnequipItem(item->id))
            Call(_args.unequipItem, Item(*unequipped));
    }
    CancelItemDetail();
}

void CharacterCtrlV2::ChangeCardItem(int slotIndex) {
    const auto accepted = [&]() -> std::shared_ptr<Item> {
        if (_selectedCardId < 0 || _selectedItemId < 0 || !_args.view) return nullptr;
        const ItemSlotV2* slot = _args.view->GetCardItemSlot(slotIndex);
        DataMngr* data = DataMngr::instance();
        if (!slot || !data) return nullptr;
        std::shared_ptr<Item> item = data->GetUserItem(_selectedItemId);
        // Refuses an item already on a card, and one whose type differs from the slot's.
        if (!item || item->card_id >= 1 || item->typeInt() != static_cast<int>(slot->GetItemType())) return nullptr;
        return item;
    };
    if (const std::shared_ptr<Item> item = accepted()) {
        if (Locked()) return;
        // A copy: the profile's record changes again when the data manager takes the item off its old card.
        if (const std::shared_ptr<Item> equipped = _args.view->EquipItem(slotIndex, item->id))
            Call(_args.equipItem, Item(*equipped));
    }
    // Reached after a success and after a refusal, so both return to the card detail with no item
    // selected.
    StopItemToCard();
}

void CharacterCtrlV2::StopItemToCard() {
    _mode = Mode::CardDetail;
    _selectedItemId = -1;
    if (_args.view) _args.view->StopRockingCardItemSlots();
}

void CharacterCtrlV2::HandleItemLevelUpClick(const std::shared_ptr<Item>& item) {
    // Without a callback no answer could ever clear `_waitResponse`, so the request isn't started.
    if (Locked() || !item || !_args.levelUpItem) return;
    // Set before the call, because an answer may come while the call still runs. Set afterwards,
    // the flag would outlast that answer. The other requests keep this order.
    _waitResponse = true;
    Call(_args.levelUpItem, item->id);
}

// Skills, levels and abilities

void CharacterCtrlV2::ShowCardSkillDetail() {
    // The mode changes only if the view shows the list; otherwise the card detail stays in force.
    if (_args.view && _args.view->ShowCardSkillDetail()) _mode = Mode::CardSkillDetail;
}

void CharacterCtrlV2::HideCardSkillDetail() {
    if (_args.view) _args.view->HideCardSkillDetail();
}

void CharacterCtrlV2::CancelCardSkillDetail() {
    _mode = Mode::CardDetail;
    HideCardSkillDetail();
}

void CharacterCtrlV2::ShowCardLevelDetail() {
    if (_args.view && _args.view->ShowCardLevelDetail()) _mode = Mode::CardLevelDetail;
}

void CharacterCtrlV2::CancelCardLevelDetail() {
    _mode = Mode::CardDetail;
    if (_args.view) _args.view->HideCardLevelDetail();
}

void CharacterCtrlV2::HandleCardLevelUpClick() {
    // The card is the one whose detail was opened last; -1 means there is none.
    if (_selectedCardId < 0 || Locked() || !_args.levelUpCard) return;
    _waitResponse = true;
    Call(_args.levelUpCard, _selectedCardId);
}

void CharacterCtrlV2::ShowAbilLevelDetail(int abilNumber) {
    if (!_args.view || !_args.view->ShowAbilLevelDetail(abilNumber)) return;
    // Must be read before the next line overwrites the mode.
    _abilDetailOverSkillDetail = _mode == Mode::CardSkillDetail;
    _mode = Mode::AbilLevelDetail;
    _selectedAbilNumber = abilNumber;
}

void CharacterCtrlV2::CancelAbilLevelDetail() {
    // Reads the flag and clears it in one step, so the next ability detail starts without it.
    const bool overSkillDetail = std::exchange(_abilDetailOverSkillDetail, false);
    _mode = Mode::CardDetail;
    _selectedAbilNumber = -1;
    if (_args.view) _args.view->HideAbilLevelDetail();
    // Shows the skill list again and returns to its mode. If the view declines, the card detail
    // set above remains.
    if (overSkillDetail) ShowCardSkillDetail();
}

void CharacterCtrlV2::HandleAbilLevelUpClick() {
    // Both ids are needed: the request names the card and the ability on it.
    if (_selectedCardId < 0 || _selectedAbilNumber < 0 || Locked() || !_args.levelUpAbil) return;
    _waitResponse = true;
    Call(_args.levelUpAbil, _selectedCardId, _selectedAbilNumber);
}

// Break-up

void CharacterCtrlV2::ShowItemDecompose(const std::shared_ptr<Item>& item) {
    if (Locked() || !item) return;
    if (_args.view && _args.view->ShowItemDecompose(item)) _mode = Mode::ItemDecompose;
}

void CharacterCtrlV2::DecomposeItem(const std::shared_ptr<Item>& item) {
    if (!item || !_args.view || Locked() || !_args.decomposeItem) return;
    // The question and its mode stay until the answer: a success closes them, a failure leaves
    // them open.
    _waitResponse = true;
    Call(_args.decomposeItem, item->id);
}

void CharacterCtrlV2::HideItemDecompose() {
    if (_args.view) _args.view->HideItemDecompse();
}

void CharacterCtrlV2::CancelItemDecompose() {
    // Steps back one level only, since the item detail is still open beneath the question.
    _mode = Mode::ItemDetail;
    HideItemDecompose();
}

void CharacterCtrlV2::HideItemDecomposeResult() {
    if (_args.view) _args.view->HideItemDecompseReward();
}

void CharacterCtrlV2::CancelItemDecomposeResult() {
    // Goes to the card detail because the item detail was closed when the answer came.
    _mode = Mode::CardDetail;
    HideItemDecomposeResult();
}

}  // namespace Ostrevan::Outgame
