/*
 * Fills a grid with card cells by filter and opens a detail panel for the cell that is clicked.
 * UpdateCards reuses cells from the front, clears the surplus ones and lays the grid out again.
 * The cell clicked last is remembered, so that it can be refreshed when the detail panel is
 * disabled. Listing needs the grid controller made in OnCreate and does nothing without it.
 */
#include "outgame/collection/deck/troop_mode.h"

#include "core/tables/db_card.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "outgame/collection/deck/filter_buttons.h"
#include "outgame/collection/legacy/card_button.h"
#include "outgame/collection/legacy/card_detail_mode.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

TroopMode::TroopMode() = default;
TroopMode::~TroopMode() = default;

Outgame::CardButton* TroopMode::selectedCard() const {
    return _selectedCard;
}

void TroopMode::OnCreate() {
    BindFilterButtons<Filter>(_filterButtons, this, [this](Filter filter) { UpdateCards(filter); });
    if (_cardDetailMode)
        _cardDetailMode->SetDisableCallback([self = Handle<TroopMode>(this)] {
            // The handle is checked because the detail panel may call this after the list panel is
            // gone.
            if (self) self->ReloadSelectedCard();
        });
    _gridCtrl = std::make_unique<GridCtrl<Outgame::CardButton>>(_cardGrid, _cardTemplate);
}

void TroopMode::OnEnable() {
    UpdateCards(Filter::All);
    if (_cardDetailMode) _cardDetailMode->node()->SetActive(false);
}

void TroopMode::UpdateCards(Filter filter) {
    DataMngr* data = DataMngr::instance();
    if (!data || !_gridCtrl || !_cardGrid || !_cardTemplate) return;
    const DataMngr::Cards cards = data->GetUserCards(true);
    // The list is split here: what comes before the first Wyvel is shown as leader and minions, so
    // this relies on the Wyvels coming last. Without a Wyvel this is the end, and the first loop
    // takes every card.
    const auto firstWyvel = std::ranges::find_if(cards, [](const auto& card) { return card->isWyvel(); });
    int index = 0;
    // One counter runs through all groups. With a leader, 4 owned minions and 3 not owned, cells 0
    // to 7 are taken and the first Wyvel gets cell 8.
    auto next = [&] { return GetCardButton(index++); };

    if (filter == Filter::All || filter == Filter::Character) {
        std::vector<int> ownedMinions;
        for (auto card = cards.begin(); card != firstWyvel; ++card) {
            if (Outgame::CardButton* cell = next()) cell->Set((*card)->id, false);
            if ((*card)->isMinion()) ownedMinions.push_back((*card)->card_id);
        }
        for (int minionId : DbCard::instance()->GetMinionCardIds()) {
            if (std::ranges::find(ownedMinions, minionId) != ownedMinions.end()) continue;
            if (Outgame::CardButton* cell = next()) cell->SetCardId(minionId, true);
        }
    }
    if (filter == Filter::All || filter == Filter::Wyvel) {
        for (auto card = filter == Filter::Wyvel ? cards.begin() : firstWyvel; card != cards.end(); ++card) {
            if (!(*card)->isWyvel()) continue;
            if (Outgame::CardButton* cell = next()) cell->Set((*card)->id, false);
        }
    }
    // The counter now equals the number of cells used, so it is also the index of the first one
    // left over from a longer listing.
    _gridCtrl->ApplyToItems([this](Outgame::CardButton* cell) { HideCardButton(cell); }, index);
    RepositionCardGrid();
}

void TroopMode::RepositionCardGrid() {
    if (!_gridCtrl) return;
    _gridCtrl->RepositionGrid();
    _gridCtrl->ScrollToItemBounds_x(10);
}

Outgame::CardButton* TroopMode::GetCardButton(int index) {
    if (!_gridCtrl) return nullptr;
    if (Outgame::CardButton* existing = _gridCtrl->GetItem(index)) {
        existing->node()->SetParent(_gridCtrl->GetGridGo());
        return existing;
    }
    Outgame::CardButton* cell = _gridCtrl->MakeItem(nullptr);
    if (cell && cell->button) {
        // Bound only when the cell is made. Binding on reuse too would make one click call
        // CardButton several times.
        cell->button->onClick.Add(this, [this, clicked = Handle<Outgame::CardButton>(cell)] { CardButton(clicked); });
    }
    return cell;
}

void TroopMode::CardButton(Outgame::CardButton* card) {
    IOutgameHub* hub = IOutgameHub::instance;
    if (!card || !_cardDetailMode || !hub || !hub->CanChangeMode()) return;
    _selectedCard = card;
    if (const std::shared_ptr<Card> owned = card->GetData()) {
        _cardDetailMode->Set(owned);
    } else {
        _cardDetailMode->SetNotHaveCardId(card->card_id());
    }
}

void TroopMode::ReloadSelectedCard() {
    if (!_selectedCard) return;
    // A cell without card data, such as a minion not owned, is left as it is.
    if (const std::shared_ptr<Card> card = _selectedCard->GetData()) _selectedCard->Set(card, false);
}

void TroopMode::HideCardButton(Outgame::CardButton* cardButton) {
    if (cardButton) cardButton->Set(nullptr, true);
}

}  // namespace Ostrevan::Outgame
