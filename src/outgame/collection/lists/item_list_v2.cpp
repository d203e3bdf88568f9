/*
 * Builds the inventory grid from the profile's items and turns cell, tab and compose clicks into
 * the owner's callbacks. ShowList picks the starting tab and calls UpdateList, which fills cells,
 * returns spare ones to the pool, updates the count and scrolls. UpdateList needs an active node,
 * so ShowList activates it first. The scroll target and its done flag carry over between builds,
 * which lets a rebuild without a reset leave the scroll position alone.
 */
#include "outgame/collection/lists/item_list_v2.h"

#include "core/tables/db_ingame_rule.h"
#include "engine/services/preferences.h"
#include "outgame/collection/items/item_set_view_v2.h"
#include "outgame/collection/lists/list_cells.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void ItemListV2::OnCreate() {
    for (int index = static_cast<int>(_filterButtons.size()) - 1; index >= 0; --index) {
        if (_filterButtons[index])
            _filterButtons[index]->SetClickHandler(index, [this](int type) { OnFilterClicked(type); });
    }
}

void ItemListV2::OnEnable() {
    if (_firstEnabled) return;
    _firstEnabled = true;
    // The frame's wait lets a build made in the same frame create the grid controller first;
    // without a controller nothing is reset.
    _resetScroll = StartStep(ResetScrollNextFrame());
}

Task ItemListV2::ResetScrollNextFrame() {
    co_await NextFrame();
    if (_itemGridCtrl) _itemGridCtrl->ResetScrollPosition();
}

void ItemListV2::OnDisable() {
    // The next build after a disable scrolls again to the last target, even when its caller asks
    // for no reset.
    _scrollUpdated = false;
    const DataMngr* data = DataMngr::instance();
    if (data && data->cachedItems) data->cachedItems->Save(false);
}

void ItemListV2::SetClickHandlers(ItemClickHandler itemClickHandler, std::function<void()> filterClickHandler,
                                  std::function<void()> bgClickHandler, std::function<void()> toComposeClickHandler) {
    _itemClickHandler = std::move(itemClickHandler);
    _filterClickHandler = std::move(filterClickHandler);
    _itemComposeClickHandler = std::move(toComposeClickHandler);
    if (_background) _background->SetClickHandler(std::move(bgClickHandler));
    if (_toItemCompose) _toItemCompose->SetClickHandler([this] { OnItemComposeClicked(); });
}

void ItemListV2::SetSelection(ItemSetViewV2* selection) {
    _selection = selection;
}

void ItemListV2::ShowList(bool hideMaxGrade) {
    node()->SetActive(true);
    _hideMaxGrade = hideMaxGrade;
    if (!_filterButtons.empty()) {
        _filterType = 0;
        for (int index = 0; index < static_cast<int>(_filterButtons.size()); ++index) {
            const ButtonHandler* tab = _filterButtons[index].get();
            if (!tab || !tab->toggle) continue;
            tab->toggle->SetValue(true, false);
            // The first tab that has a toggle decides the type: if tab 0 has none and tab 1 has
            // one, the list opens with type 1 only. With no toggle at all, type 0 keeps
            // everything.
            _filterType = index;
            break;
        }
    }
    UpdateList(true);
}

void ItemListV2::HideList() {
    if (_itemGridCtrl) _itemGridCtrl->PoolingItems(0);
    node()->SetActive(false);
    // Hiding forgets the new marks. The set is cleared and not destroyed, so references from
    // GetNewItemSet stay valid.
    if (_newItemSet) _newItemSet->clear();
}

NewItemSet& ItemListV2::GetNewItemSet() {
    return _newItemSet ? *_newItemSet : _newItemSet.emplace();
}

void ItemListV2::UpdateList(bool resetScroll) {
    // Recorded before the activity check below, so a reset asked of an inactive list still takes
    // effect at its next build.
    if (resetScroll) {
        _moveTargetViewIndex = 0;
        _scrollUpdated = false;
    }
    if (!node()->IsActiveInTree()) return;
    DataMngr* data = DataMngr::instance();
    if (!_itemGrid || !_itemTemplate || !data) return HideList();

    NewItemSet& newItemSet = GetNewItemSet();
    if (!_itemGridCtrl) {
        _itemGridCtrl = std::make_unique<GridCtrl<ItemViewV2>>(_itemGrid.get(), _itemTemplate.get(), false);
        _itemGridCtrl->RegisterPooling();
    }

    bool madeCell = false;
    int index = 0;
    const DataMngr::Items items = data->GetUserItems(_showCardItems);
    for (const std::shared_ptr<Item>& item : items) {
        if (!item) continue;
        if (_hideMaxGrade && item->isMaxGrade()) continue;
        // Skipped items do not advance index, so view indexes have no gaps and differ from
        // positions in items: types 1, 2, 1 under filter 1 fill cells 0 and 1 from items 0 and 2.
        if (_filterType != 0 && item->typeInt() != _filterType) continue;
        bool isNew = false;
        ItemViewV2* cell = _itemGridCtrl->MakeItem(index, isNew);
        if (!cell) continue;
        madeCell |= isNew;
        cell->Set(item, &newItemSet, false);
        cell->SetScale(_itemScale);
        ++index;
        MarkSelectable(cell);
    }
    // index is now the number of filled cells; the cells left from a longer build are hidden
    // before they go back to the pool.
    _itemGridCtrl->ApplyToItems([](ItemViewV2* cell) { cell->HideView(); }, index);
    _itemGridCtrl->PoolingItems(index);
    _itemGridCtrl->RepositionGrid();

    UpdateCount(*data, items.size());
    // Runs after the grid is laid out, and once per reset or disable; other rebuilds keep the
    // player's scroll position.
    if (!_scrollUpdated) {
        _scrollUpdated = true;
        MoveTo(_moveTargetViewIndex);
    }
    // A reused cell keeps its index and so its handler, hence wiring is needed only when this
    // build made a cell.
    if (madeCell) WireCells();
    if (data->cachedItems && data->cachedItems->IsDirty()) {
        data->cachedItems->Save(false);
        Preferences::Save();
    }
}

// Handlers carry the view index and not the item, so they stay right when a rebuild puts another
// item into the cell.
void ItemListV2::WireCells() {
    // Pooled cells may outlive the list.
    const Handle<ItemListV2> list = this;
    for (int index = _itemGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        if (ItemViewV2* cell = _itemGridCtrl->GetItem(index)) {
            cell->SetClickHandler(index, [list](int viewIndex) {
                if (list) list->OnItemClicked(viewIndex);
            });
        }
    }
}

// Worn items count too, and so do those that the filter or the top-grade rule leaves out.
void ItemListV2::UpdateCount(DataMngr& data, size_t listed) {
    if (!_countLabel) return;
    // listed can serve only when the fetch included worn items. With 40 loose and 6 worn items and
    // _showCardItems off, listed is 40 and the second fetch gives 46.
    const size_t count = _showCardItems ? listed : data.GetUserItems(true).size();
    _countLabel->SetText(fmt::format("{}/{}", count, DataMngr::GetCountLimit(IngameRule::MaxItemCount)));
}

void ItemListV2::MarkSelectable(ItemViewV2* cell) {
    if (_selection) _selection->UpdateItemSelectable(cell);
}

ItemViewV2* ItemListV2::GetItemView(int viewIndex) const {
    return _itemGridCtrl ? _itemGridCtrl->GetItem(viewIndex) : nullptr;
}

Node* ItemListV2::GetItem(int index) {
    const ItemViewV2* cell = GetItemView(index);
    return cell ? cell->node() : nullptr;
}

void ItemListV2::MoveTo(int viewIndex) {
    // Keeps the index that ScrollToCell returns, which may not be the one asked for, as the target
    // of the next scroll.
    if (_itemGridCtrl) _moveTargetViewIndex = ScrollToCell(*_itemGridCtrl, viewIndex, _scrollX);
}

void ItemListV2::MoveToCenter(int index) {
    if (_itemGridCtrl) _itemGridCtrl->ScrollToCenter(index, 6);
}

void ItemListV2::OnItemClicked(int viewIndex) {
    MoveTo(viewIndex);
    // Calls a copy, so a handler that replaces the click handlers does not destroy the function
    // still running. The cell passed is null when the grid has no controller yet.
    if (const ItemClickHandler handler = _itemClickHandler) handler(GetItemView(viewIndex));
}

void ItemListV2::OnFilterClicked(int type) {
    _filterType = type;
    // The rebuild comes before the callback, so the owner already finds the cells of the new
    // filter.
    UpdateList(true);
    if (const std::function<void()> handler = _filterClickHandler) handler();
}

void ItemListV2::OnItemComposeClicked() {
    if (const std::function<void()> handler = _itemComposeClickHandler) handler();
}

}  // namespace Ostrevan::Outgame
