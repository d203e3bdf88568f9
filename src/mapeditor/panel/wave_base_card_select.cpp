/*
 * Lets the player put owned cards into a wave's deck slots, picking them from a scrolling list of
 * the cards not yet used. The wave is held twice, as the id list _inWaveCardIds and as the cards
 * on the slot buttons. An edit changes the buttons and sets _badInWaveCardIds, and GetWaveCardIds
 * then rebuilds the list from them; a list set from outside clears the flag and refills the
 * buttons. For normal waves _totalSpCost follows each change and limits what fits, while boss
 * waves have no SP limit. Card clicks are ignored while the automatic fill is running.
 */
#include "mapeditor/panel/wave_base_card_select.h"

#include <cmath>

#include "core/sound_control.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "mapeditor/panel/wave_card_button.h"
#include "mapeditor/panel/wave_deck_slot.h"
#include "mapeditor/tutorial/map_tutorial_card_select.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "player/card.h"
#include "player/data_mngr.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

const User* CurrentUser() {
    const DataMngr* data = DataMngr::instance();
    return data ? data->user() : nullptr;
}

// Ids of 0 or below and a missing user give nullptr, the same result as a card that is not found.
std::shared_ptr<Card> FindOwnedCard(int cardId) {
    const User* user = CurrentUser();
    return user && cardId > 0 ? user->FindCard(cardId) : nullptr;
}

// True for a button of the list, as opposed to one in a deck slot; null is neither.
bool IsSelectorButton(const WaveCardButton* button) {
    return button && !button->IsInWave();
}

}  // namespace

WaveBaseCardSelect::WaveBaseCardSelect() = default;
WaveBaseCardSelect::~WaveBaseCardSelect() = default;

void WaveBaseCardSelect::OnCreate() {
    if (backKey) backKey->AddHandler(Handle<Outgame::IBackKeyHandler>(this));
    if (autoAddButton) autoAddButton->onClick.Add(this, [this] { OnClickAutoAdd(); });
    if (exitButton) exitButton->onClick.Add(this, [this] { OnClickExit(); });
    // Runs before the grid check, so the deck slots get their buttons even in a layout without the
    // list.
    FindDeckSlots();
    if (!selectorGrid) return;
    _selectorGridCtrl = std::make_unique<Outgame::GridCtrl<WaveCardButton>>(selectorGrid.get(), cardPrefab.get());
    ScrollView* scrollView = _selectorGridCtrl->GetScroll();
    if (!scrollView) return;
    // Dragging and the momentum after it both count as scrolling, and only the stop event ends it.
    scrollView->onDragStarted.Add(this, [this] { SetScrolling(true); });
    scrollView->onMomentumMove.Add(this, [this] { SetScrolling(true); });
    scrollView->onStoppedMoving.Add(this, [this] { SetScrolling(false); });
}

void WaveBaseCardSelect::OnEnable() {
    // The slots and the list are filled before the tutorial is told, so it finds the cards in
    // place.
    Init();
    if (_tutorial) _tutorial->SelectorEnabled();
    _onAutoAddToWave = false;
}

void WaveBaseCardSelect::OnDisable() {
    // Stopping the step skips the end of AutoAddToWave, where the flag is cleared, so it is
    // cleared here. Left set, it would block every card click.
    _autoAddStep.Stop();
    _onAutoAddToWave = false;
    HideCardDetail();
    // The pointer is cleared before the call, so nothing that SelectorDisabled sets off here can
    // reach the tutorial again.
    if (MapTutorialCardSelect* tutorial = _tutorial) {
        _tutorial = nullptr;
        tutorial->SelectorDisabled();
    }
}

void WaveBaseCardSelect::Init() {
    HideCardDetail();
    if (_tutorial) {
        // The tutorial's own starting cards replace the current wave. They are shown as given,
        // without the fallback that puts a boss card into an empty boss wave.
        _inWaveCardIds = _tutorial->GetInitInWaveCardIds(_forBoss, _maxSp);
        _badInWaveCardIds = false;
        UpdateInWaveButtons(false);
    } else {
        UpdateInWaveButtons(_forBoss);
    }
    UpdateSelectorButtons();
    ClearSelection();
    if (_selectorGridCtrl) _selectorGridCtrl->ResetScroll();
    if (selectSound) selectSound->Stop();
    if (removeSound) removeSound->Stop();
}

void WaveBaseCardSelect::SetWaveCardIds(const std::vector<int>* ids, bool forBoss, int waveInterval, int maxSp) {
    // Null means that no list is set, which is kept apart from an empty list.
    _inWaveCardIds = ids ? std::optional(*ids) : std::nullopt;
    // The new list now counts, not the buttons. With the flag left set, the next GetWaveCardIds
    // would overwrite it with the cards still on the slots.
    _badInWaveCardIds = false;
    const bool kindChanged = forBoss != _forBoss;
    _forBoss = forBoss;
    _waveInterval = waveInterval;
    _maxSp = maxSp;
    _totalSpCost = 0;
    if (kindChanged) {
        // Only slots already found need the change; FindDeckSlots gives slots found later the kind
        // that is current by then.
        for (WaveDeckSlot* slot : _deckSlots) {
            if (!slot) continue;
            slot->cardType = _forBoss ? CardType::Boss : CardType::Normal;
            slot->ShowTypeIcon(false);
        }
    }
    UpdateInWaveButtons(forBoss);
}

// Brings the id list up to date before returning it, so callers should use this and not read
// _inWaveCardIds. With atLeastOneId, an empty or unset list is replaced by the first boss card the
// user owns, and that choice is stored. The slot buttons are not touched here; UpdateInWaveButtons
// fills them from the result.
std::optional<std::vector<int>> WaveBaseCardSelect::GetWaveCardIds(bool atLeastOneId) {
    if (_badInWaveCardIds) {
        UpdateInWaveCardIds();
        _badInWaveCardIds = false;
    }
    if (!atLeastOneId || (_inWaveCardIds && !_inWaveCardIds->empty())) return _inWaveCardIds;
    const User* user = CurrentUser();
    if (!user) return _inWaveCardIds;
    for (const std::shared_ptr<Card>& card : user->cards) {
        if (!card || !card->isBoss()) continue;
        _inWaveCardIds = std::vector<int>{card->id};
        break;
    }
    return _inWaveCardIds;
}

// Takes the ids in slot order and leaves out empty slots.
void WaveBaseCardSelect::UpdateInWaveCardIds() {
    std::vector<int> ids;
    for (const WaveDeckSlot* slot : _deckSlots) {
        if (slot && slot->cardButton && slot->cardButton->HasCard()) ids.push_back(slot->cardButton->cardId);
    }
    _inWaveCardIds = std::move(ids);
}

void WaveBaseCardSelect::FindDeckSlots() {
    if (_deckSlotsFound) return;
    // Set before the search, so the slots are looked up once, even if there is no grid. A second
    // run would add every slot again and create a second button in it.
    _deckSlotsFound = true;
    if (!inWaveGrid) return;
    for (WaveDeckSlot* slot : inWaveGrid->node()->GetComponentsInChildren<WaveDeckSlot>(true)) {
        _deckSlots.emplace_back(slot);
    }
    for (int index = static_cast<int>(_deckSlots.size()) - 1; index >= 0; --index) {
        WaveDeckSlot* slot = _deckSlots[index];
        slot->cardType = _forBoss ? CardType::Boss : CardType::Normal;
        slot->ShowTypeIcon(false);
        if (!cardPrefab) continue;
        WaveCardButton* button = Instantiate(cardPrefab, slot->cardAnchor ? slot->cardAnchor.get() : slot->node());
        if (!button) continue;
        // The slot number marks the button as part of the wave, and AddToWave and RemoveFromWave
        // use it as an index into _deckSlots.
        button->SetInWave(index);
        MakeWaveCardButton(button, true);
        slot->cardButton = button;
    }
}

// Adds click handlers, so it must run once per button; a second call would make each click count
// twice. The handlers hold a Handle, as the button may be gone by the time one runs.
void WaveBaseCardSelect::MakeWaveCardButton(WaveCardButton* button, bool canEject) {
    if (!button) return;
    Handle<WaveCardButton> target(button);
    if (button->button) {
        button->button->onClick.Add(this, [this, target] { OnClickCard(target); });
    }
    if (button->infoButton) {
        button->infoButton->onClick.Add(this, [this, target] { OnClickCardInfo(target); });
    }
    if (button->ejectButton && canEject) {
        button->ejectButton->onClick.Add(this, [this, target] { OnClickCardEject(target); });
    }
    button->ShowEject(canEject);
}

// Tests a swap: cardOut's cost is given back before cardIn's is added. With a limit of 10, a total
// of 9 and a 4-cost card going out, a 5-cost card fits (10) and a 6-cost card does not (11).
bool WaveBaseCardSelect::IsSpOk(const WaveCardButton* cardIn, const WaveCardButton* cardOut) const {
    if (_forBoss) return true;
    int total = _totalSpCost;
    if (cardOut && cardOut->HasCard()) total -= cardOut->spCost;
    if (cardIn && cardIn->HasCard()) total += cardIn->spCost;
    return total <= _maxSp;
}

bool WaveBaseCardSelect::IsSpOk(int cardSp) const {
    return _forBoss || _maxSp >= _totalSpCost + cardSp;
}

// Pass show as false when another change follows at once, so that the text and the bar are drawn
// only for the final total.
void WaveBaseCardSelect::ChargeSp(const WaveCardButton* button, bool show) {
    if (_forBoss) return;
    if (button && button->HasCard()) _totalSpCost += button->spCost;
    if (show) ShowSpCost();
}

void WaveBaseCardSelect::RefundSp(const WaveCardButton* button, bool show) {
    if (_forBoss) return;
    if (button && button->HasCard()) _totalSpCost -= button->spCost;
    if (show) ShowSpCost();
}

void WaveBaseCardSelect::ShowSpCost() {
    if (sp) sp->SetText(std::to_string(_totalSpCost) + " / " + std::to_string(_maxSp));
    if (!spBar) return;
    // A limit below 1 gives an empty bar and avoids dividing by zero; otherwise 15 of 20 gives
    // 0.75.
    spBar->SetValue(_maxSp < 1 ? 0 : Clamp01(static_cast<float>(_totalSpCost) / static_cast<float>(_maxSp)));
}

void WaveBaseCardSelect::ShowWaveInterval() {
    if (interval) interval->SetText(std::to_string(_waveInterval));
}

void WaveBaseCardSelect::UpdateExitButton(const std::optional<std::vector<int>>& ids) {
    // The selector cannot be left through this button while the wave is empty.
    if (exitButton) exitButton->SetEnabled(ids && !ids->empty());
}

// Deals the ids out to the slots from the front. Ids the user does not own are skipped without
// leaving a gap: with 5, 8, 9 and no card 8, the slots get 5 and 9. Each dropped id sets
// _badInWaveCardIds, so the list is later rebuilt from what the slots show.
void WaveBaseCardSelect::UpdateInWaveButtons(bool atLeastOneButton) {
    std::optional<std::vector<int>> ids = GetWaveCardIds(atLeastOneButton);
    UpdateExitButton(ids);
    const User* user = CurrentUser();
    if (!user) ids.reset();
    // Starts from zero because each card placed below is charged again.
    _totalSpCost = 0;
    FindDeckSlots();

    size_t next = 0;
    bool idsOver = !ids;
    for (WaveDeckSlot* slot : _deckSlots) {
        WaveCardButton* button = slot ? slot->cardButton.get() : nullptr;
        if (!button) continue;
        std::shared_ptr<Card> card;
        // next carries on from slot to slot, so each id is tried once.
        while (!idsOver && next < ids->size()) {
            card = FindOwnedCard((*ids)[next++]);
            if (card) break;
            _badInWaveCardIds = true;
        }
        // The first card over the limit ends the filling, even if a later one would fit. With a
        // limit of 10 and costs of 4, 5, 3 and 1, the first two are placed (9), the third would
        // make 12, and the fourth is not tried.
        if (card && !_forBoss && _totalSpCost + card->spCost() > _maxSp) {
            _badInWaveCardIds = true;
            idsOver = true;
            card = nullptr;
        }
        if (!card) {
            idsOver = idsOver || !ids || next >= ids->size();
            HideWaveCardButton(button);
            continue;
        }
        button->Set(card);
        ChargeSp(button, false);
    }
    ShowSpCost();
    ShowWaveInterval();
}

std::vector<WaveCardButton*> WaveBaseCardSelect::GetSelectorButtons() const {
    return _selectorGridCtrl ? _selectorGridCtrl->GetItems() : std::vector<WaveCardButton*>{};
}

// Lists the owned cards of the current kind that are not in the wave. It reads the wave through
// GetWaveCardIds, so an edit must set _badInWaveCardIds before calling this.
void WaveBaseCardSelect::UpdateSelectorButtons() {
    if (!_selectorGridCtrl || !selectorGrid || !cardPrefab) return;
    const User* user = CurrentUser();
    const std::optional<std::vector<int>> inWave = GetWaveCardIds(false);
    const auto isInWave = [&inWave](int id) {
        return inWave && std::find(inWave->begin(), inWave->end(), id) != inWave->end();
    };
    int index = 0;
    if (user) {
        for (const std::shared_ptr<Card>& card : user->cards) {
            if (!card || (_forBoss ? !card->isBoss() : !card->isMinion()) || isInWave(card->id)) continue;
            bool isNew = false;
            WaveCardButton* button = _selectorGridCtrl->MakeItem(index, isNew);
            if (!button) break;
            // Reused buttons already have their click handlers; only new ones get them.
            if (isNew) {
                button->ClearInWave();
                MakeWaveCardButton(button, false);
            }
            button->Set(card);
            ++index;
        }
    }
    // Buttons left over from a longer list are switched off and kept, so callers that walk the
    // items must check that a button is active.
    _selectorGridCtrl->ApplyToItems([](WaveCardButton* button) { button->Off(); }, index);
    RepositionSelectorGrid();
}

void WaveBaseCardSelect::RepositionSelectorGrid() {
    if (!_selectorGridCtrl) return;
    _selectorGridCtrl->RepositionGrid();
    MoveToCard(_selected);
}

void WaveBaseCardSelect::HideWaveCardButton(WaveCardButton* button) {
    if (button) button->Hide();
}

void WaveBaseCardSelect::MoveToCard(WaveCardButton* button) {
    if (!_selectorGridCtrl) return;
    // Only a card of the list can be scrolled to; for a slot button or null the list just scrolls
    // to its item bounds.
    if (IsSelectorButton(button)) return _selectorGridCtrl->ScrollTo_x(button->node(), ScrollStrength);
    _selectorGridCtrl->ScrollToItemBounds_x(ScrollStrength);
}

void WaveBaseCardSelect::SelectCard(WaveCardButton* button) {
    WaveCardButton* previous = _selected;
    // Read before _selected changes, since it decides below whether the list has to scroll back.
    const bool previousWasListed = IsSelectorButton(previous);
    if (previous) previous->ShowSelected(false);
    // Choosing the selected card again deselects it, and so does choosing null or a button without
    // a card.
    _selected = button == previous || !button || !button->HasCard() ? nullptr : button;
    if (_selected) _selected->ShowSelected(true);

    if (IsSelectorButton(_selected)) {
        MoveToCard(_selected);
    } else if (previousWasListed) {
        MoveToCard(nullptr);
    }
    const bool listCardSelected = IsSelectorButton(_selected);
    for (int index = static_cast<int>(_deckSlots.size()) - 1; index >= 0; --index) {
        WaveDeckSlot* slot = _deckSlots[index];
        if (!slot || !slot->cardButton) continue;
        const WaveCardButton* slotCard = slot->cardButton->HasCard() ? slot->cardButton.get() : nullptr;
        // A slot rocks when the selected list card could go into it within the SP limit. A filled
        // slot is tested as a swap, an empty one as a plain addition.
        slot->Rocking(listCardSelected && IsSpOk(_selected, slotCard));
    }
}

// Walks from the back and stops at the first filled slot, so the result is the slot right after
// the last card. With cards in slots 0 and 1 of four it returns slot 2; when the last slot is
// filled it returns nullptr.
WaveCardButton* WaveBaseCardSelect::GetEmptyInWaveButton() const {
    WaveCardButton* empty = nullptr;
    for (int index = static_cast<int>(_deckSlots.size()) - 1; index >= 0; --index) {
        WaveCardButton* button = _deckSlots[index] ? _deckSlots[index]->cardButton.get() : nullptr;
        if (!button) continue;
        if (button->HasCard()) return empty;
        empty = button;
    }
    return empty;
}

// Puts a list card into a slot and replaces any card there. Returns false and changes nothing if
// the card does not come from the list, the target is not a slot, or the SP limit would be passed.
bool WaveBaseCardSelect::AddToWave(WaveCardButton* from, WaveCardButton* to, bool toBtnIsClicked) {
    if (!IsSelectorButton(from) || !from->HasCard() || !to || !to->IsInWave() || !IsSpOk(from, to)) return false;
    // Both costs are settled before any button changes: Set replaces the card in the slot, and
    // UpdateSelectorButtons can put another card on from.
    RefundSp(to, false);
    ChargeSp(from, false);
    to->Set(FindOwnedCard(from->cardId));
    const int slotIndex = to->GetInWaveIndex();
    if (slotIndex >= 0 && slotIndex < static_cast<int>(_deckSlots.size()) && _deckSlots[slotIndex]) {
        _deckSlots[slotIndex]->PlaySetCardFx();
    }
    (toBtnIsClicked ? to : from)->StopButtonScale();
    ShowSpCost();
    // Must come before UpdateSelectorButtons, or the list would be built from the old wave and
    // still offer the card just placed.
    _badInWaveCardIds = true;
    UpdateSelectorButtons();
    if (selectSound) selectSound->Play();
    return true;
}

void WaveBaseCardSelect::RemoveFromWave(WaveCardButton* button) {
    if (_deckSlots.empty() || !button || !button->IsInWave() || !button->HasCard()) return;
    const int slotIndex = button->GetInWaveIndex();
    const int slotCount = static_cast<int>(_deckSlots.size());
    if (slotIndex < 0 || slotIndex >= slotCount || !_deckSlots[slotIndex]) return;
    // The button must really be the one in its slot, as the shift below starts from that position.
    if (_deckSlots[slotIndex]->cardButton.get() != button) return;
    // Refunded before the shift, which overwrites the button's card.
    RefundSp(button, true);
    WaveCardButton* last = button;
    // Later cards move up so that the wave has no gap: removing B from A, B, C, D leaves A, C, D,
    // and the last button is hidden.
    for (int index = slotIndex + 1; index < slotCount; ++index) {
        WaveCardButton* next = _deckSlots[index] ? _deckSlots[index]->cardButton.get() : nullptr;
        if (!next) continue;
        last->Set(next);
        last = next;
    }
    last->Hide();
    _badInWaveCardIds = true;
    UpdateSelectorButtons();
    if (removeSound) removeSound->Play();
}

// Fills the empty slots one at a time from the front of the list, with a pause after each card. It
// ends when no slot is empty or no remaining card fits.
Task WaveBaseCardSelect::AutoAddToWave() {
    _onAutoAddToWave = true;
    int index = 0;
    bool anyAdded = false;
    while (WaveCardButton* empty = GetEmptyInWaveButton()) {
        bool added = false;
        // index is not advanced after a card is added. The list is rebuilt without that card, so
        // the next one moves to the same index: adding a from a, b, c puts b at 0. Cards that did
        // not fit are not tried again, as the total only grows during the fill.
        for (; index < _selectorGridCtrl->GetItemCount(); ++index) {
            WaveCardButton* button = _selectorGridCtrl->GetItem(index);
            if (button && button->node()->IsActive() && AddToWave(button, empty, false)) {
                added = true;
                break;
            }
        }
        if (!added) break;
        anyAdded = true;
        co_await Seconds(AutoAddDelay);
    }
    // The exit button and the tutorial are updated once, after the last card.
    if (anyAdded) {
        UpdateExitButton(GetWaveCardIds(false));
        TellTutorial(true);
    }
    _onAutoAddToWave = false;
}

void WaveBaseCardSelect::ShowCardDetail(WaveCardButton* button) {
    if (!cardDetail || !button) return;
    // The tutorial gets the detail view before it is shown and filled.
    if (_tutorial) _tutorial->InitCardDetail(cardDetail);
    if (cardDetail->cardInfoRoot && cardDetailPos) cardDetail->cardInfoRoot->SetPosition(cardDetailPos->Position());
    cardDetail->node()->SetActive(true);
    cardDetail->Set(button->cardId);
}

void WaveBaseCardSelect::HideCardDetail() {
    SetActive(cardDetail, false);
}

void WaveBaseCardSelect::TellTutorial(bool deckAdded) {
    if (_tutorial) _tutorial->SelectorChanged(deckAdded);
}

void WaveBaseCardSelect::SetScrolling(bool scrolling) {
    // Momentum can report movement many times in a row; only a real change is passed on to the
    // tutorial.
    if (_scrolling == scrolling) return;
    _scrolling = scrolling;
    TellTutorial(false);
}

// With a list card selected, a click on a slot places that card; any other click changes the
// selection.
void WaveBaseCardSelect::OnClickCard(WaveCardButton* button) {
    if (_onAutoAddToWave || !button) return;
    if (button->IsInWave() && IsSelectorButton(_selected)) {
        // Kept in a local because ClearSelection resets _selected.
        WaveCardButton* selected = _selected;
        ClearSelection();
        HideCardDetail();
        if (button->HasCard()) {
            AddToWave(selected, button, true);
        } else {
            // The card goes to the first free slot after the last card, not always to the one
            // clicked. With two cards in the wave, a click on the fifth slot fills the third, so
            // no gap appears.
            AddToWave(selected, GetEmptyInWaveButton(), true);
            // Only needed here: replacing a card in a filled slot cannot make the wave empty or
            // end its being empty.
            UpdateExitButton(GetWaveCardIds(false));
        }
        return TellTutorial(true);
    }
    SelectCard(button);
    HideCardDetail();
    TellTutorial(false);
}

void WaveBaseCardSelect::OnClickCardInfo(WaveCardButton* button) {
    if (_onAutoAddToWave) return;
    ClearSelection();
    ShowCardDetail(button);
    if (cardDetail) cardDetail->OnClickBackground();
    TellTutorial(false);
}

void WaveBaseCardSelect::OnClickCardEject(WaveCardButton* button) {
    if (_onAutoAddToWave) return;
    ClearSelection();
    RemoveFromWave(button);
    HideCardDetail();
    // Taking out the last card leaves the wave empty, which switches the exit button off.
    UpdateExitButton(GetWaveCardIds(false));
    TellTutorial(false);
}

void WaveBaseCardSelect::OnClickBackground() {
    if (_onAutoAddToWave) return;
    ClearSelection();
    HideCardDetail();
    TellTutorial(false);
}

void WaveBaseCardSelect::OnClickAutoAdd() {
    if (_onAutoAddToWave || !_selectorGridCtrl) return;
    ClearSelection();
    HideCardDetail();
    // The step is kept so that OnDisable can stop it between two cards.
    _autoAddStep = StartStep(AutoAddToWave());
}

void WaveBaseCardSelect::OnClickExit() {
    // Calls a copy, so the callback may replace or clear _onExit while it runs.
    if (const ExitCallback onExit = _onExit) onExit();
}

// Claims the back key only while the selector is visible and a card is selected; the key then
// clears the selection.
bool WaveBaseCardSelect::OnClickBackKey() {
    if (!node()->IsActiveInTree() || !_selected) return false;
    if (!_onAutoAddToWave) ClearSelection();
    return true;
}

// Returns the first empty slot from the front or, when all are filled, the last one that has a
// button. It is nullptr if no slot has a button.
WaveDeckSlot* WaveBaseCardSelect::GetFirstDeckSlot() const {
    WaveDeckSlot* lastWithButton = nullptr;
    for (WaveDeckSlot* slot : _deckSlots) {
        if (!slot || !slot->cardButton) continue;
        if (!slot->cardButton->HasCard()) return slot;
        lastWithButton = slot;
    }
    return lastWithButton;
}

// Returns the node of the active list card nearest the left edge, or nullptr when the list shows
// none.
Node* WaveBaseCardSelect::GetFirstCardTr() const {
    if (!_selectorGridCtrl) return nullptr;
    ScrollView* scrollView = _selectorGridCtrl->GetScroll();
    Node* best = nullptr;
    float bestDist = 0;
    for (WaveCardButton* button : _selectorGridCtrl->GetItems()) {
        if (!button || !button->node()->IsActive()) continue;
        float x = button->node()->Position().x;
        // Measured from the window's left edge, so that the card nearest it wins wherever the list's node stands.
        if (scrollView) {
            const Panel* panel = scrollView->panel();
            const float left = panel ? panel->finalClipRegion().min.x : 0;
            x = scrollView->node()->InverseTransformPoint(button->node()->Position()).x - left;
        }
        // Distance counts in both directions, so a card at -20, partly scrolled out, wins over one
        // at 90. On a tie the earlier card stays.
        if (best && std::fabs(x) >= bestDist) continue;
        best = button->node();
        bestDist = std::fabs(x);
    }
    return best;
}

}  // namespace Ostrevan::Ingame::UseMap
