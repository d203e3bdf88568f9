/*
 * Runs the older deck panel, where one click picks a card from a filtered list and a second puts
 * it into a deck slot. OnCreate prepares the slots' cells and the list's grid controller; OnEnable
 * refills both and drops the old selection. Deck and list cells share a class, a template and a
 * click handler, and IsInDeck tells them apart. _selected carries the first click over to the
 * second. PutIntoDeck then changes the user's deck, locks mode changes until the answer and
 * redraws the panel without waiting for it.
 */
#include "outgame/collection/deck/deck_mode.h"

#include "core/sound_control.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "outgame/collection/deck/deck_slot.h"
#include "outgame/collection/deck/filter_buttons.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/collection/legacy/card_info.h"
#include "outgame/shell/tutorial/path_tutorials.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

bool Passes(DeckMode::Filter filter, const Card& card) {
    switch (filter) {
        case DeckMode::Filter::Minion: return card.isMinion();
        case DeckMode::Filter::Wyvel: return card.isWyvel();
        default: return true;
    }
}

}  // namespace

// Defined here, where the included header makes GridCtrl a complete type, which a unique_ptr needs
// in order to destroy it.
DeckMode::DeckMode() = default;
DeckMode::~DeckMode() = default;

CardButton* DeckMode::selected() const {
    return _selected;
}

void DeckMode::OnCreate() {
    _filter = Filter::All;
    if (_deckGrid) {
        for (DeckSlot* slot : _deckGrid->node()->GetComponentsInChildren<DeckSlot>(true)) _slots.emplace_back(slot);
    } else {
        _slots = _deckSlots;
    }
    // A slot's position in _slots is its index throughout the panel: it decides the type the slot
    // takes, is stored in its cell and is mapped to a deck entry by DeckIndexOfSlot.
    for (int index = 0; index < std::ssize(_slots); ++index) {
        DeckSlot* slot = _slots[index];
        if (!slot) continue;
        slot->SetTypeIcon(index == WyvelIndexInDeckCards ? CardType::Wyvel : CardType::Normal);
        if (!_cardTemplate) continue;
        CardButton* cell = Instantiate(_cardTemplate, slot->cardAnchor ? slot->cardAnchor.get() : slot->node());
        if (!cell) continue;
        cell->SetInDeck(index);
        MakeCardButton(cell);
        slot->cardButton = cell;
    }

    BindFilterButtons<Filter>(_filterButtons, this, [this](Filter filter) { UpdateCards(filter); });

    if (_cardInfo) {
        if (_cardInfo->equipButton) _cardInfo->equipButton->onClick.Add(this, [this] { OnEquip(); });
        if (_cardInfo->unequipButton) _cardInfo->unequipButton->onClick.Add(this, [this] { OnUnEquip(); });
    }
    // Needs the cells made above. A tutorial set before this point gets its button here, a later
    // one through SetCharacterTutorial.
    UpdateTutorialDeckCard();
    // Until this exists, UpdateCards stores the filter but fills nothing.
    _cardGridCtrl = std::make_unique<GridCtrl<CardButton>>(_cardGrid, _cardTemplate);
    if (_exitButton) _exitButton->onClick.Add(this, [this] { OnClickExit(); });
}

void DeckMode::OnEnable() {
    ClearCardInfo();
    _onExit = false;
    UpdateDeckCards();
    UpdateCards(Filter::All);
    // Also stops the slots' rocking, since SelectCard updates every slot even when nothing was
    // selected.
    SelectCard(nullptr);
}

void DeckMode::OnDisable() {
    ClearCardInfo();
}

void DeckMode::ClearCardInfo() {
    if (_cardInfo) _cardInfo->Set(nullptr);
}

void DeckMode::HideCardInfo() {
    if (_cardInfo) _cardInfo->node()->SetActive(false);
}

void DeckMode::MakeCardButton(CardButton* cardButton) {
    if (!cardButton || !cardButton->button) return;
    // The cell is captured as a handle, not a raw pointer, and OnClickCard tests it for null.
    cardButton->button->onClick.Add(this, [this, cell = Handle<CardButton>(cardButton)] { OnClickCard(cell); });
}

void DeckMode::UpdateDeckCards() {
    const User* user = CurrentUser();
    if (_slots.empty() || !DataMngr::instance() || !user) return;
    const std::vector<int>& entries = user->deck.cards;
    for (int index = 0; index < std::ssize(_slots); ++index) {
        DeckSlot* slot = _slots[index];
        if (!slot || !slot->cardButton) continue;
        const int entry = DeckIndexOfSlot(index);
        // A slot beyond the end of the saved deck gets -1 in place of a card id: with 3 entries,
        // entry 3 is already past the end.
        slot->cardButton->Set(entry < std::ssize(entries) ? entries[entry] : -1, false);
    }
}

void DeckMode::UpdateCards(Filter filter) {
    // Kept so that PutIntoDeck can redraw the list under the same filter.
    _filter = filter;
    DataMngr* data = DataMngr::instance();
    if (!_cardGridCtrl || !_cardGrid || !_cardTemplate || !data) return;
    int index = 0;
    for (const std::shared_ptr<Card>& card : data->GetUserCards(false)) {
        if (!Passes(filter, *card)) continue;
        // The index advances only for cards that pass, so the cells fill without gaps. If 3 of 5
        // cards pass, cells 0 to 2 are filled and the clean-up below starts at 3, emptying what a
        // longer list left behind.
        if (CardButton* cell = GetInvenCardButton(index++)) cell->Set(card, true);
    }
    _cardGridCtrl->ApplyToItems([this](CardButton* cell) { HideCardButton(cell); }, index);
    RepositionCardGrid();
}

CardButton* DeckMode::GetInvenCardButton(int index) {
    if (!_cardGridCtrl) return nullptr;
    bool isNew = false;
    CardButton* cell = _cardGridCtrl->MakeItem(index, isNew);
    // Only a new cell gets the click handler; adding it again on reuse would give the cell a
    // second one.
    if (cell && isNew) {
        cell->ClearInDeck();
        MakeCardButton(cell);
    }
    return cell;
}

void DeckMode::RepositionCardGrid() {
    if (!_cardGridCtrl) return;
    _cardGridCtrl->RepositionGrid();
    MoveToCard(_selected);
}

void DeckMode::MoveToCard(CardButton* card) {
    // A deck cell is not part of the list, so it counts as no target, just like null.
    if (_cardGridCtrl) _cardGridCtrl->ScrollTo_y(card && !card->IsInDeck() ? card->node() : nullptr, 10);
}

void DeckMode::HideCardButton(CardButton* cardButton) {
    if (cardButton) cardButton->Set(nullptr, true);
}

// Selecting the selected cell again, or one without a card, clears the selection.
void DeckMode::SelectCard(CardButton* card) {
    CardButton* previous = _selected;
    const bool previousInList = previous && !previous->IsInDeck();
    if (previous) previous->SetSelected(false);
    if (card == previous || (card && !card->GetData())) card = nullptr;
    _selected = card;
    if (card) card->SetSelected(true);
    if (card && !card->IsInDeck()) {
        MoveToCard(card);
    } else if (previousInList) {
        MoveToCard(nullptr);
    }

    // The slots that the chosen list card fits rock.
    const std::shared_ptr<Card> chosen = card && !card->IsInDeck() ? card->GetData() : nullptr;
    for (int index = std::ssize(_slots) - 1; index >= 0; --index) {
        if (!_slots[index]) continue;
        // Both sides must agree: a Wyvel fits only the Wyvel slot, and another card only the other
        // slots. Slots that do not fit are told so too, which ends an earlier rocking.
        const bool fits = chosen && (index == WyvelIndexInDeckCards) == chosen->isWyvel();
        _slots[index]->Rocking(fits);
    }
}

void DeckMode::OnClickCard(CardButton* card) {
    if (!card || _onExit) return;
    if (_characterTutorial && !_characterTutorial->CanClickCardButton(card->button)) return;
    if (!_selected) {
        if (_cardInfo) _cardInfo->Set(card->GetData());
        return SelectCard(card);
    }

    // With something already selected, a click counts only if that is a list card and the click is
    // on a deck cell of its kind. Other clicks change nothing and keep the selection.
    const std::shared_ptr<Card> chosen = _selected->IsInDeck() ? nullptr : _selected->GetData();
    if (!card->IsInDeck() || !chosen) return;
    const int slotIndex = card->GetInDeckIndex();
    if (slotIndex == WyvelIndexInDeckCards ? !chosen->isWyvel() : !chosen->isMinion()) return;
    // The selection goes first because PutIntoDeck refills the list, after which the same cell may
    // show another card; chosen keeps the card itself alive.
    SelectCard(nullptr);
    ClearCardInfo();
    PutIntoDeck(card, chosen->id);
}

void DeckMode::PutIntoDeck(CardButton* deckCell, int cardId) {
    DataMngr* data = DataMngr::instance();
    User* user = CurrentUser();
    IOutgameHub* hub = IOutgameHub::instance;
    // Nothing is changed while the hub refuses a mode change, for instance while an earlier lock
    // of its own still holds.
    if (!data || !user || !hub || !hub->CanChangeMode()) return;
    const int slotIndex = deckCell->GetInDeckIndex();
    // A deck saved shorter than the panel shows that slot empty, and cannot take a card there.
    const int entry = DeckIndexOfSlot(slotIndex);
    if (entry >= std::ssize(user->deck.cards)) return;
    // The profile's own deck changes; the data manager is handed a copy of it.
    user->deck.Swap(entry, cardId);
    // Locked before the request, so that an answer arriving inside the call finds the lock to
    // release.
    hub->LockModeChange(this);
    data->SetDeck(Deck(user->deck.cards), [self = Handle<DeckMode>(this)](bool success) {
        if (self) self->SetDeckResponse(success);
    });
    deckCell->Set(data->GetUserCard(cardId), false);
    UpdateCards(_filter);
    if (_sfx_cardSwap) _sfx_cardSwap->Play();
    if (slotIndex >= 0 && slotIndex < std::ssize(_slots) && _slots[slotIndex]) _slots[slotIndex]->PlaySetCardFx();
}

// Unlocks whether the change succeeded or not, so a refused deck cannot keep mode changes blocked.
void DeckMode::SetDeckResponse(bool) {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

void DeckMode::OnEquip() {
    HideCardInfo();
}

void DeckMode::OnUnEquip() {
    IOutgameHub* hub = IOutgameHub::instance;
    if (hub && hub->CanChangeMode()) hub->LockModeChange(this);
}

void DeckMode::OnClickExit() {
    // Without a handler the flag stays unset and the panel usable. Once set, it makes further
    // clicks do nothing until OnEnable clears it, so the handler runs once per opening.
    if (_onExit || !_exitHandler) return;
    _onExit = true;
    // A copy is called, so the handler may replace or clear _exitHandler while it runs.
    const std::function<void()> handler = _exitHandler;
    handler();
}

void DeckMode::OnClickBackground() {
    if (_onExit) return;
    SelectCard(nullptr);
    HideCardInfo();
}

// Answers whether the key was used here: false when the panel is hidden or nothing is selected.
// During an exit it is still used up, but the selection stays.
bool DeckMode::OnClickBackKey() {
    if (!node()->IsActiveInTree() || !_selected) return false;
    if (!_onExit) SelectCard(nullptr);
    return true;
}

void DeckMode::SetCharacterTutorial(OutgameTutorialCharacter* tutorial) {
    _characterTutorial = tutorial;
    UpdateTutorialDeckCard();
}

void DeckMode::ClearCharacterTutorial(OutgameTutorialCharacter* tutorial) {
    // Only the tutorial now set can clear itself; a late call from an earlier one leaves its
    // successor in place.
    if (_characterTutorial.get() == tutorial) _characterTutorial = nullptr;
}

void DeckMode::SetTutorial(TutorialRole role, Component* step) {
    // A step of another class casts to null, which leaves the panel without a character tutorial.
    if (role == TutorialRole::Character) SetCharacterTutorial(dynamic_cast<OutgameTutorialCharacter*>(step));
}

void DeckMode::ClearTutorial(TutorialRole role, const Component* step) {
    if (role == TutorialRole::Character && step == _characterTutorial.get()) _characterTutorial = nullptr;
}

void DeckMode::UpdateTutorialDeckCard() {
    if (!_characterTutorial) return;
    // The tutorial is given the first slot's button, or null when that slot or its cell does not
    // exist.
    const CardButton* cell = !_slots.empty() && _slots[0] ? _slots[0]->cardButton.get() : nullptr;
    _characterTutorial->SetCardButton(cell ? cell->button.get() : nullptr);
}

}  // namespace Ostrevan::Outgame
