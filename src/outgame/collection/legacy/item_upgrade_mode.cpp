/*
 * Lets the player pick SelectCount items of one kind from a grid and sends them off to be upgraded
 * together. The picks are handles to grid cells in click order, and the slots mirror that order. A
 * click in the grid adds or removes a pick, a click on a slot removes one, and the upgrade button
 * is enabled only while the list is full. After a success the selection is cleared, the grid is
 * filled again and the owner is told.
 */
#include "outgame/collection/legacy/item_upgrade_mode.h"

#include "engine/base/log.h"
#include "outgame/collection/legacy/legacy_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kScrollStrength = 10;

// Item id and grade decide whether two items go together; level and secondary stats play no part.
bool IsSameKind(const Item& item, const Item& other) {
    return item.item_id == other.item_id && item.grade == other.grade;
}

}  // namespace

ItemButton* MakeItemButton(GridCtrl<ItemButton>& gridCtrl, const Component* owner, const std::shared_ptr<Item>& item,
                           const ItemButtonHandler& onClick, int& buttonIndex) {
    bool isNewItem = false;
    ItemButton* cell = gridCtrl.MakeItem(buttonIndex, isNewItem);
    if (!cell) return nullptr;
    // Bound only to a cell that MakeItem reports as new, since binding on each fill would run
    // onClick several times for one click. A reused cell therefore keeps the handler of its first
    // fill, whatever onClick is passed later.
    if (isNewItem && cell->button) {
        cell->button->onClick.Add(owner, [onClick, handle = Handle(cell)] {
            if (handle && onClick) onClick(handle);
        });
    }
    cell->Set(item, false);
    // Advances only for a cell that was obtained, so after the last item it is the number of
    // filled cells, which FinishItemList needs.
    ++buttonIndex;
    return cell;
}

void FinishItemList(GridCtrl<ItemButton>& gridCtrl, int buttonIndex) {
    // Empties the cells that a longer list left behind: when 8 items go into a grid of 12 cells,
    // these are cells 8 to 11.
    gridCtrl.ApplyToItems(&ItemUpgradeMode::HideItemButton, buttonIndex);
    gridCtrl.RepositionGrid();
    gridCtrl.ScrollToItemBounds_x(kScrollStrength);
}

void ItemUpgradeMode::OnCreate() {
    BindSelectionSlots(_itemSelected, SelectCount, this, [this](ItemButton* slot) { OnClickSelectedItem(slot); });
    if (_upgradeButton) _upgradeButton->onClick.Add(this, [this] { OnUpgradeItem(); });
    if (_itemGrid) _itemGridCtrl.emplace(_itemGrid, _itemTemplate);
    _selectedButtons.clear();
}

void ItemUpgradeMode::OnEnable() {
    // Comes before UpdateItems, because the picks point at grid cells that may be filled with
    // other items there.
    ResetSelection();
    UpdateItems();
}

void ItemUpgradeMode::ResetSelection() {
    _selectedButtons.clear();
    for (ItemButton* slot : _itemSelected) HideItemButton(slot);
    EnableUpgrade(false);
}

void ItemUpgradeMode::UpdateItems() {
    if (!_itemGrid) return;
    DataMngr* data = DataMngr::instance();
    const bool hasItems = data && data->user();
    // Switches the whole grid off, so that cells from an earlier fill do not stay visible without
    // data.
    if (!_itemTemplate || !hasItems || !_itemGridCtrl) return _itemGrid->node()->SetActive(false);
    _itemGrid->node()->SetActive(true);

    int index = 0;
    for (const std::shared_ptr<Item>& item : data->GetUserItems(false))
        MakeItemButton(item, &ItemUpgradeMode::OnClickItem, index);
    FinishItemList(*_itemGridCtrl, index);
}

ItemButton* ItemUpgradeMode::MakeItemButton(const std::shared_ptr<Item>& item,
                                            void (ItemUpgradeMode::*onClick)(ItemButton*), int& buttonIndex) {
    if (!_itemGridCtrl) return nullptr;
    return Outgame::MakeItemButton(
        *_itemGridCtrl, this, item, [this, onClick](ItemButton* cell) { (this->*onClick)(cell); }, buttonIndex);
}

void ItemUpgradeMode::HideItemButton(ItemButton* itemButton) {
    if (itemButton) itemButton->Set(nullptr, false);
}

// Compares item ids and not cells, so a click on a slot leads to the grid cell it mirrors. Picks
// whose cell is gone are skipped, and -1 means not picked.
int ItemUpgradeMode::FindPick(int itemId) const {
    for (int pick = 0; pick < std::ssize(_selectedButtons); ++pick) {
        if (_selectedButtons[pick] && _selectedButtons[pick]->id() == itemId) return pick;
    }
    return -1;
}

void ItemUpgradeMode::OnClickItem(ItemButton* item) {
    if (!item || item->id() <= 0) return;
    if (const int pick = FindPick(item->id()); pick >= 0) {
        TakeOut(pick);
        // The blocks are lifted only with the last pick, since the remaining ones still fix the
        // kind.
        if (_selectedButtons.empty()) UnblockAll();
        return;
    }
    if (std::ssize(_selectedButtons) >= SelectCount) return;
    const std::shared_ptr<Item> data = item->GetData();
    if (!data) return;
    const std::shared_ptr<Item> first = _selectedButtons.empty() ? nullptr : _selectedButtons.front()->GetData();
    // The first pick sets the kind for the rest. If its item can no longer be found, nothing more
    // is added.
    if (!_selectedButtons.empty() && (!first || !IsSameKind(*data, *first))) return;

    // The size before the new pick is added is the next free slot: with one pick in the list, the
    // new item goes to slot 1.
    const int slot = static_cast<int>(_selectedButtons.size());
    if (slot < std::ssize(_itemSelected) && _itemSelected[slot]) _itemSelected[slot]->Set(data, false);
    item->SetSelected(true);
    _selectedButtons.emplace_back(item);

    // Later picks share the first one's kind and change no blocks, so blocking is done once and
    // from then on only the button is updated.
    if (_selectedButtons.size() == 1) return BlockOthers(*data);
    EnableUpgrade(std::ssize(_selectedButtons) == SelectCount);
}

void ItemUpgradeMode::OnClickSelectedItem(ItemButton* item) {
    if (!item || item->id() <= 0 || _selectedButtons.empty()) return;
    // The only pick is handled apart because the blocks have to go with it, which TakeOut leaves
    // to its caller.
    if (_selectedButtons.size() == 1) {
        if (ItemButton* only = _selectedButtons.front()) only->SetSelected(false);
        UnblockAll();
        _selectedButtons.clear();
        if (!_itemSelected.empty()) HideItemButton(_itemSelected.front());
        return EnableUpgrade(false);
    }
    if (const int pick = FindPick(item->id()); pick >= 0) return TakeOut(pick);
    Log::Warning("null selectedItem. Something is missing.");
    // The slot shows an item that no pick holds, so it is emptied and the button goes off.
    HideItemButton(item);
    EnableUpgrade(false);
}

// Needs a valid index into the picks. Taking out pick 0 of three moves the other two to slots 0
// and 1 and empties slot 2; slots before the index keep their items. The button goes off because
// the list is no longer full.
void ItemUpgradeMode::TakeOut(int pick) {
    if (ItemButton* cell = _selectedButtons[pick]) cell->SetSelected(false);
    _selectedButtons.erase(_selectedButtons.begin() + pick);
    // Slot k shows the k-th pick, so the later picks move down and the last filled slot is left empty.
    for (int slot = pick; slot < std::ssize(_itemSelected); ++slot) {
        if (!_itemSelected[slot]) continue;
        ItemButton* next = slot < std::ssize(_selectedButtons) ? _selectedButtons[slot].get() : nullptr;
        _itemSelected[slot]->Set(next ? next->GetData() : nullptr, false);
    }
    EnableUpgrade(false);
}

void ItemUpgradeMode::BlockOthers(const Item& first) {
    if (!_itemGridCtrl) return;
    _itemGridCtrl->ApplyToItems([&](ItemButton* cell) {
        const std::shared_ptr<Item> item = cell->GetData();
        // Cells without an item stay unblocked, and so do those of the same kind, the first pick's
        // own cell among them.
        cell->SetBlocked(item && !IsSameKind(*item, first));
    });
}

void ItemUpgradeMode::UnblockAll() {
    if (_itemGridCtrl) _itemGridCtrl->ApplyToItems([](ItemButton* cell) { cell->SetBlocked(false); });
}

void ItemUpgradeMode::EnableUpgrade(bool on) {
    if (_upgradeButton) _upgradeButton->SetEnabled(on);
}

void ItemUpgradeMode::OnUpgradeItem() {
    DataMngr* data = DataMngr::instance();
    if (std::ssize(_selectedButtons) != SelectCount || !data) return;
    // Each handle is tested before the ids are read, as a pick whose cell no longer exists cannot
    // give one.
    for (const Handle<ItemButton>& pick : _selectedButtons) {
        if (!pick) return;
    }
    data->UpgradeItem(_selectedButtons[0]->id(), _selectedButtons[1]->id(), _selectedButtons[2]->id(),
                      [handle = Handle(this)](bool success) {
                          if (handle) handle->OnUpgradeItemResponse(success);
                      });
}

void ItemUpgradeMode::OnUpgradeItemResponse(bool success) {
    // After a refusal the picks and the button stay as they are.
    if (!success) return;
    ResetSelection();
    UpdateItems();
    // Runs last, when the grid already shows the result. The copy keeps the callable alive if
    // _onUpgrade is replaced while it runs.
    if (const Callback onUpgrade = _onUpgrade) onUpgrade();
}

}  // namespace Ostrevan::Outgame
