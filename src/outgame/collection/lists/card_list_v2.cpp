/*
 * Builds the card grid in one pass and keeps its scroll position, filter and click handlers.
 * UpdateList creates the grid controller on first use, fills cells through FillCells, hides and
 * pools the leftovers, and then scrolls, updates the count and wires the cells. A Build carries
 * the next cell index and the owned card ids from step to step, so the order of the fill steps
 * matters. ShowList activates the node before it builds, because UpdateList does nothing more than
 * note a scroll reset while the node is inactive.
 */
#include "outgame/collection/lists/card_list_v2.h"

#include <set>

#include "core/tables/db_card.h"
#include "core/tables/db_ingame_rule.h"
#include "engine/services/preferences.h"
#include "outgame/collection/cards/card_set_view_v2.h"
#include "outgame/collection/lists/list_cells.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

const Color kCountFullColor{1, 0.25f, 0.2f, 1};

}  // namespace

void CardListV2::OnCreate() {
    for (int index = static_cast<int>(_filterButtons.size()) - 1; index >= 0; --index) {
        if (_filterButtons[index])
            _filterButtons[index]->SetClickHandler(index, [this](int filterType) { OnFilterClicked(filterType); });
    }
}

void CardListV2::OnEnable() {
    // Only the first enabling starts the delayed scroll reset; later ones return here.
    if (_firstEnabled) return;
    _firstEnabled = true;
    _resetScroll = StartStep(ResetScrollNextFrame());
}

Task CardListV2::ResetScrollNextFrame() {
    co_await NextFrame();
    if (_cardGridCtrl) _cardGridCtrl->ResetScrollPosition();
}

void CardListV2::SetClickHandlers(CardClickHandler cardClickHandler, std::function<void(bool)> filterClickHandler,
                                  std::function<void()> bgClickHandler, std::function<void()> infoClickHandler,
                                  std::function<void()> equipHandler, std::function<void()> unequipHandler) {
    _cardClickHandler = std::move(cardClickHandler);
    _filterClickHandler = std::move(filterClickHandler);
    _infoClickHandler = std::move(infoClickHandler);
    _equipHandler = std::move(equipHandler);
    _unequipHandler = std::move(unequipHandler);
    if (_background) _background->SetClickHandler(std::move(bgClickHandler));
}

void CardListV2::SetSelection(CardSetViewV2* selection) {
    _selection = selection;
}

void CardListV2::ShowList() {
    node()->SetActive(true);
    _filterType = 0;
    for (int index = 0; index < static_cast<int>(_filterButtons.size()); ++index) {
        const ButtonHandler* button = _filterButtons[index].get();
        // Takes the first filter button that has a toggle. If index 0 is null and index 1 has one,
        // the list opens on filter 1, the minions.
        if (!button || !button->toggle) continue;
        button->toggle->SetValue(true, false);
        _filterType = index;
        break;
    }
    UpdateList(false);
    if (_cardGridCtrl) _cardGridCtrl->ResetScrollPosition();
}

void CardListV2::HideList() {
    if (_cardGridCtrl) _cardGridCtrl->PoolingItems(0);
    node()->SetActive(false);
    // The set outlives single builds, so that new marks stay while the list is shown, and is
    // emptied when it is hidden.
    if (_newCardSet) _newCardSet->clear();
}

NewCardSet& CardListV2::GetNewCardSet() {
    // Made on first use. HideList clears the set but keeps the object, so a reference taken from
    // here stays valid as long as the list.
    return _newCardSet ? *_newCardSet : _newCardSet.emplace();
}

CardViewV2* CardListV2::NextCell(Build& build) {
    bool isNew = false;
    CardViewV2* cell = _cardGridCtrl->MakeItem(build.index, isNew);
    if (!cell) return nullptr;
    // One new cell in a build is enough for UpdateList to wire the cells again.
    build.madeCell |= isNew;
    cell->SetScale(_cardScale);
    // Moves on only when a cell was had, so that a failed one leaves no gap in the indices.
    ++build.index;
    return cell;
}

void CardListV2::FinishCell(CardViewV2* cell) {
    // Called after the cell has received its card, because filling a cell resets its selected
    // look.
    if (_selection) _selection->UpdateCardSelectable(cell);
}

void CardListV2::UpdateList(bool resetScroll) {
    // Noted before the active check below, so that a reset asked of an inactive list takes effect
    // at its next build.
    if (resetScroll) {
        _moveTargetViewIndex = 0;
        _scrollUpdated = false;
    }
    if (!node()->IsActiveInTree()) return;
    DataMngr* data = DataMngr::instance();
    if (!_cardGrid || !_cardTemplate || !data) return HideList();
    if (!_cardGridCtrl) {
        _cardGridCtrl = std::make_unique<GridCtrl<CardViewV2>>(_cardGrid.get(), _cardTemplate.get(), false);
        _cardGridCtrl->RegisterPooling();
    }

    Build build{.newCardSet = GetNewCardSet()};
    FillCells(build, data->GetUserCards(true));
    // Indices from build.index on belong to an earlier, longer build. They are cleared and hidden
    // before the pool takes them.
    _cardGridCtrl->ApplyToItems([](CardViewV2* cell) { cell->HideView(); }, build.index);
    _cardGridCtrl->PoolingItems(build.index);
    _cardGridCtrl->RepositionGrid();

    // Scrolls once after an enabling or a requested reset, since OnDisable clears the flag too;
    // other updates leave the player's position alone.
    if (!_scrollUpdated) {
        _scrollUpdated = true;
        MoveTo(_moveTargetViewIndex);
    }
    UpdateCardCount();
    if (build.madeCell) WireCells();
    if (data->cachedCards && data->cachedCards->IsDirty()) {
        data->cachedCards->Save(false);
        Preferences::Save();
    }
}

void CardListV2::FillCells(Build& build, const DataMngr::Cards& cards) {
    // _showWyvelsOnly overrides the filter: with it set, filter 1 still lists Wyvels and no
    // minions.
    const bool minions = !_showWyvelsOnly && (_filterType == 0 || _filterType == 1);
    const bool wyvels = _showWyvelsOnly || _filterType == 0 || _filterType == 2;
    const User* user = CurrentUser();
    if (minions && user && _showLeader) {
        const std::shared_ptr<Card> leader = user->FindCard(user->leader());
        CardViewV2* cell = leader ? NextCell(build) : nullptr;
        if (cell) {
            cell->Set(leader, &build.newCardSet, false);
            FinishCell(cell);
        }
    }
    // Owned cards go before missing ones not just for display: FillMissing skips the ids that
    // FillOwned has put into build.owned.
    if (minions) FillOwned(build, cards, CardType::Normal);
    if (wyvels) FillOwned(build, cards, CardType::Wyvel);
    if (minions && _showGrayMinions) FillMissing(build, DbCard::instance()->GetMinionCardIds());
    if (wyvels) FillMissing(build, DbCard::instance()->GetWyvelCardIds());
}

// A card in the deck still counts as owned, so that it gets no grey cell when the deck's cards are left out.
void CardListV2::FillOwned(Build& build, const DataMngr::Cards& cards, CardType type) {
    for (const std::shared_ptr<Card>& card : cards) {
        if (!card || card->cardType() != type) continue;
        build.owned.insert(card->card_id);
        if (card->isEquipped() && !_showDeckCards) continue;
        CardViewV2* cell = NextCell(build);
        if (!cell) continue;
        cell->Set(card, &build.newCardSet, false);
        FinishCell(cell);
    }
}

void CardListV2::FillMissing(Build& build, const std::vector<int>& cardIds) {
    for (const int cardId : cardIds) {
        // Two owned copies of card 7 get two cells in FillOwned but one id here, and no grey cell.
        if (build.owned.contains(cardId)) continue;
        CardViewV2* cell = NextCell(build);
        if (!cell) continue;
        cell->SetCardId(cardId, true);
        FinishCell(cell);
    }
}

void CardListV2::WireCells() {
    for (int index = _cardGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        CardViewV2* cell = _cardGridCtrl->GetItem(index);
        if (!cell) continue;
        // Pooled cells may outlive the list.
        const Handle<CardListV2> list = this;
        // The index passed back is the cell's place in the grid, which OnCardClicked hands to
        // GetCardView.
        cell->SetClickHandler(index, [list](int viewIndex) {
            if (list) list->OnCardClicked(viewIndex);
        });
        // These read the list's handlers at the time of the click, so handlers replaced through
        // SetClickHandlers apply without wiring the cells again.
        cell->SetClickHandler([list] { Call(list, &CardListV2::_infoClickHandler); },
                              [list] { Call(list, &CardListV2::_equipHandler); },
                              [list] { Call(list, &CardListV2::_unequipHandler); });
    }
}

void CardListV2::UpdateCardCount() {
    if (!_cardCountLabel) return;
    const DataMngr* data = DataMngr::instance();
    if (!data) return _cardCountLabel->SetText("");
    int count = 0;
    int limit = 0;
    // Fills count and limit as well as giving the verdict, so it has to run before the text is
    // made. With 95 and 100 the label reads "95 / 100".
    const bool full = data->IsTooMany(IngameRule::MaxCardCount, count, limit);
    _cardCountLabel->SetText(fmt::format("{} / {}", count, limit));
    _cardCountLabel->SetColor(full ? kCountFullColor : Color());
}

CardViewV2* CardListV2::GetCardView(int viewIndex) const {
    return _cardGridCtrl ? _cardGridCtrl->GetItem(viewIndex) : nullptr;
}

Node* CardListV2::GetItem(int index) {
    const CardViewV2* cell = GetCardView(index);
    return cell ? cell->node() : nullptr;
}

void CardListV2::MoveTo(int viewIndex) {
    // The result is kept so that the first build after OnDisable returns to it; UpdateList(true)
    // sets it back to 0.
    if (_cardGridCtrl) _moveTargetViewIndex = ScrollToCell(*_cardGridCtrl, viewIndex, _scrollX);
}

void CardListV2::MoveTo(const CardViewV2* cardView) {
    if (!_cardGridCtrl || !cardView) return;
    if (_scrollX)
        _cardGridCtrl->ScrollTo_x(cardView->node(), 10);
    else
        _cardGridCtrl->ScrollTo_y(cardView->node(), 10);
}

void CardListV2::MoveToCenter(int index) {
    if (_cardGridCtrl) _cardGridCtrl->ScrollToCenter(index, 6);
}

void CardListV2::OnFilterClicked(int filterType) {
    const int previous = _filterType;
    _filterType = filterType;
    UpdateList(true);
    // Runs a copy, so that a handler that replaces the stored one does not destroy itself while
    // running. A click on the current filter still rebuilds the list but passes false.
    if (const std::function<void(bool)> handler = _filterClickHandler) handler(filterType != previous);
}

void CardListV2::OnCardClicked(int viewIndex) {
    MoveTo(viewIndex);
    // The handler receives null when there is no cell at that index.
    if (const CardClickHandler handler = _cardClickHandler) handler(GetCardView(viewIndex));
}

void CardListV2::Call(const Handle<CardListV2>& list, std::function<void()> CardListV2::*handler) {
    if (!list) return;
    // Copied for the same reason as in OnFilterClicked; an unset handler is skipped.
    if (const std::function<void()> copy = list.get()->*handler) copy();
}

}  // namespace Ostrevan::Outgame
