#include "outgame/collection/lists/card_list_v2.h"

#include <set>

#include "core/tables/db_card.h"
#include "core/tables/db_ingame_rule.h"
#include "engine/services/preferences.h"
#include "outgame/collection/cards/card_set_view_v2.h"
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
    if (_newCardSet) _newCardSet->clear();
}

NewCardSet& CardListV2::GetNewCardSet() {
    return _newCardSet ? *_newCardSet : _newCardSet.emplace();
}

CardViewV2* CardListV2::NextCell(int& index, bool& madeCell) {
    bool isNew = false;
    CardViewV2* cell = _cardGridCtrl->MakeItem(index, isNew);
    if (!cell) return nullptr;
    madeCell |= isNew;
    cell->SetScale(_cardScale);
    ++index;
    return cell;
}

void CardListV2::FinishCell(CardViewV2* cell) {
    if (_selection) _selection->UpdateCardSelectable(cell);
}

void CardListV2::UpdateList(bool resetScroll) {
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

    NewCardSet& newCardSet = GetNewCardSet();
    const bool minions = !_showWyvelsOnly && (_filterType == 0 || _filterType == 1);
    const bool wyvels = _showWyvelsOnly || _filterType == 0 || _filterType == 2;
    const User* user = CurrentUser();
    bool madeCell = false;
    int index = 0;

    if (minions && user && _showLeader) {
        if (const std::shared_ptr<Card> leader = user->FindCard(user->leader())) {
            if (CardViewV2* cell = NextCell(index, madeCell)) {
                cell->Set(leader, &newCardSet, false);
                FinishCell(cell);
            }
        }
    }

    std::set<int> owned;
    const DataMngr::Cards cards = data->GetUserCards(true);
    const auto listPass = [&](CardType type) {
        for (const std::shared_ptr<Card>& card : cards) {
            if (!card || card->cardType() != type) continue;
            owned.insert(card->card_id);
            if (card->isEquipped() && !_showDeckCards) continue;
            CardViewV2* cell = NextCell(index, madeCell);
            if (!cell) continue;
            cell->Set(card, &newCardSet, false);
            FinishCell(cell);
        }
    };
    if (minions) listPass(CardType::Normal);
    if (wyvels) listPass(CardType::Wyvel);

    const auto listMissing = [&](const std::vector<int>& ids) {
        for (const int id : ids) {
            if (owned.contains(id)) continue;
            CardViewV2* cell = NextCell(index, madeCell);
            if (!cell) continue;
            cell->SetCardId(id, true);
            FinishCell(cell);
        }
    };
    if (minions && _showGrayMinions) listMissing(DbCard::instance()->GetMinionCardIds());
    if (wyvels) listMissing(DbCard::instance()->GetWyvelCardIds());

    _cardGridCtrl->ApplyToItems([](CardViewV2* cell) { cell->HideView(); }, index);
    _cardGridCtrl->PoolingItems(index);
    _cardGridCtrl->RepositionGrid();

    if (!_scrollUpdated) {
        _scrollUpdated = true;
        MoveTo(_moveTargetViewIndex);
    }
    UpdateCardCount();
    if (madeCell) WireCells();
    if (data->cachedCards && data->cachedCards->IsDirty()) {
        data->cachedCards->Save(false);
        Preferences::Save();
    }
}

void CardListV2::WireCells() {
    for (int index = _cardGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        CardViewV2* cell = _cardGridCtrl->GetItem(index);
        if (!cell) continue;
        cell->SetClickHandler(index, [this](int viewIndex) { OnCardClicked(viewIndex); });
        cell->SetClickHandler([this] { Call(_infoClickHandler); }, [this] { Call(_equipHandler); },
                              [this] { Call(_unequipHandler); });
    }
}

void CardListV2::UpdateCardCount() {
    if (!_cardCountLabel) return;
    const DataMngr* data = DataMngr::instance();
    if (!data) return _cardCountLabel->SetText("");
    int count = 0;
    int limit = 0;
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
    if (!_cardGridCtrl) return;
    const int index = _cardGridCtrl->GetValidActiveObjIndex(viewIndex);
    _moveTargetViewIndex = index;
    if (_scrollX)
        _cardGridCtrl->ScrollTo_x(index, 10);
    else
        _cardGridCtrl->ScrollTo_y(index, 10);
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
    if (const std::function<void(bool)> handler = _filterClickHandler) handler(filterType != previous);
}

void CardListV2::OnCardClicked(int viewIndex) {
    MoveTo(viewIndex);
    if (const CardClickHandler handler = _cardClickHandler) handler(GetCardView(viewIndex));
}

void CardListV2::Call(const std::function<void()>& handler) {
    if (const std::function<void()> copy = handler) copy();
}

}  // namespace Ostrevan::Outgame
