/*
 * Fills a grid with the player's Wyvel cards and gathers a pair through clicks. _selectedButtons
 * holds the chosen grid buttons while the slots show the same cards; the two are matched by card
 * id, so a click on either side has to update both. The first pick blocks cards of another kind,
 * and the second enables the gamble button. OnGamble locks the hub and sends both ids; the answer
 * unlocks it and, on success, clears the choice and refills the grid.
 */
#include "outgame/collection/legacy/wyvel_gamble_mode.h"

#include "engine/base/log.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kScrollStrength = 10;

// Card 7 at grade 2 matches another card 7 at grade 2, whatever its level, but not card 7 at grade
// 3.
bool IsSameKind(const Card& card, const Card& other) {
    return card.card_id == other.card_id && card.grade == other.grade;
}

}  // namespace

void WyvelGambleMode::OnCreate() {
    BindSelectionSlots(_cardSelected, WyvelGambleCount, this, [this](CardButton* slot) { OnClickSelectedCard(slot); });
    if (_gambleButton) _gambleButton->onClick.Add(this, [this] { OnGamble(); });
    if (_cardGrid) _cardGridCtrl.emplace(_cardGrid, _cardTemplate);
    _selectedButtons.clear();
}

void WyvelGambleMode::ResetChoice() {
    _selectedButtons.clear();
    UnblockAll();
    // Only the first slots are used; showing an empty card in a further one would show that slot again.
    for (CardButton* slot : UsedSlots()) slot->Set(nullptr, false);
    EnableGamble(false);
    UpdateWyvels();
}

void WyvelGambleMode::UpdateWyvels() {
    if (!_cardGrid) return;
    DataMngr* data = DataMngr::instance();
    if (!_cardTemplate || !data || !data->user() || !_cardGridCtrl) return _cardGrid->node()->SetActive(false);
    _cardGrid->node()->SetActive(true);

    int index = 0;
    for (const std::shared_ptr<Card>& card : data->GetUserCards(false)) {
        if (!card->isWyvel()) continue;
        bool isNewItem = false;
        CardButton* button = _cardGridCtrl->MakeItem(index, isNewItem);
        if (!button) continue;
        // A reused cell still has the handler from when it was made; adding it again would run
        // OnClickCard twice for one click, and the second run would undo the first.
        if (isNewItem && button->button) {
            button->button->onClick.Add(this, [this, handle = Handle(button)] {
                if (handle) OnClickCard(handle);
            });
        }
        button->Set(card, false);
        // Advances only for a filled cell, so that skipped cards leave no gap.
        ++index;
    }
    // Empties the cells left from a longer list: going from 7 Wyvels to 5 clears indices 5 and 6.
    _cardGridCtrl->ApplyToItems([](CardButton* button) { button->Set(nullptr, false); }, index);
    _cardGridCtrl->RepositionGrid();
    _cardGridCtrl->ScrollToItemBounds_x(kScrollStrength);
}

std::vector<CardButton*> WyvelGambleMode::UsedSlots() const {
    std::vector<CardButton*> slots;
    for (int index = 0; index < std::min<int>(WyvelGambleCount, std::ssize(_cardSelected)); ++index) {
        if (_cardSelected[index]) slots.push_back(_cardSelected[index]);
    }
    return slots;
}

CardButton* WyvelGambleMode::FirstEmptySlot() const {
    for (CardButton* slot : UsedSlots()) {
        if (slot->id() <= 0) return slot;
    }
    return nullptr;
}

void WyvelGambleMode::OnClickCard(CardButton* button) {
    if (!button || button->id() <= 0) return;
    const auto chosen = std::ranges::find_if(_selectedButtons, [&](const auto& picked) { return picked == button; });
    // A second click on a chosen card takes it back, from its slot as well as from the picks.
    if (chosen != _selectedButtons.end()) {
        for (CardButton* slot : UsedSlots()) {
            if (slot->id() == button->id()) slot->Set(nullptr, false);
        }
        _selectedButtons.erase(chosen);
        button->SetSelected(false);
        EnableGamble(false);
        // With one pick left the other kinds stay blocked, because the next card must still match
        // it.
        if (_selectedButtons.empty()) UnblockAll();
        return;
    }
    if (std::ssize(_selectedButtons) >= WyvelGambleCount) return;
    const std::shared_ptr<Card> card = button->GetData();
    if (!card) return;
    const std::shared_ptr<Card> first = _selectedButtons.empty() ? nullptr : _selectedButtons.front()->GetData();
    // The kind is checked here too, so that the rule does not rest on the blocked look alone.
    if (!_selectedButtons.empty() && (!first || !IsSameKind(*card, *first))) return;

    // The first empty slot, so that a pick made after slot 0 was taken back leaves the card in slot 1 standing.
    if (CardButton* slot = FirstEmptySlot()) slot->Set(card, false);
    button->SetSelected(true);
    _selectedButtons.emplace_back(button);

    if (_selectedButtons.size() == 1) return BlockOthers(*card);
    EnableGamble(std::ssize(_selectedButtons) == WyvelGambleCount);
}

void WyvelGambleMode::OnClickSelectedCard(CardButton* slot) {
    if (!slot || slot->id() <= 0 || _selectedButtons.empty()) return;
    // A single pick needs no search by id, and taking it back lifts the blocks because no kind is
    // fixed any more.
    if (_selectedButtons.size() == 1) {
        if (CardButton* only = _selectedButtons.front()) only->SetSelected(false);
        UnblockAll();
        _selectedButtons.clear();
    } else {
        const auto chosen = std::ranges::find_if(
            _selectedButtons, [&](const Handle<CardButton>& button) { return button && button->id() == slot->id(); });
        if (chosen == _selectedButtons.end()) {
            Log::Warning("null selectedItem. Something is missing.");
        } else {
            (*chosen)->SetSelected(false);
            _selectedButtons.erase(chosen);
        }
    }
    // Emptied after the search above, which compares against the slot's id.
    slot->Set(nullptr, false);
    EnableGamble(false);
}

void WyvelGambleMode::BlockOthers(const Card& first) {
    if (!_cardGridCtrl) return;
    _cardGridCtrl->ApplyToItems([&](CardButton* button) {
        if (button->id() <= 0) return;
        const std::shared_ptr<Card> card = button->GetData();
        button->SetBlocked(!card || !IsSameKind(*card, first));
    });
}

void WyvelGambleMode::UnblockAll() {
    if (_cardGridCtrl) _cardGridCtrl->ApplyToItems([](CardButton* button) { button->SetBlocked(false); });
}

void WyvelGambleMode::EnableGamble(bool on) {
    if (_gambleButton) _gambleButton->SetEnabled(on);
}

void WyvelGambleMode::OnGamble() {
    IOutgameHub* hub = IOutgameHub::instance;
    DataMngr* data = DataMngr::instance();
    // The full count is required before the picks are read by index below.
    if (std::ssize(_selectedButtons) != WyvelGambleCount || !hub || !hub->CanChangeMode() || !data) return;
    const CardButton* first = _selectedButtons[0];
    const CardButton* second = _selectedButtons[1];
    if (!first || !second) return;
    hub->LockModeChange(this);
    data->MixCards(first->id(), second->id(), [handle = Handle(this)](bool success) {
        if (handle) handle->OnGambleResponse(success);
    });
}

void WyvelGambleMode::OnGambleResponse(bool success) {
    // Unlocks on failure as well, in which case the picks stay as they are.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
    if (success) ResetChoice();
}

}  // namespace Ostrevan::Outgame
