/*
 * Keeps a row of item slots, each with a cell, and can hold a selection of items of one type and
 * grade. The cells are made once by MakeItemViews, which ClearSelection calls; GetItemViewInSlot
 * only finds cells that exist. For a selection, _selectedIds has one id per slot, _nextSelectSlot
 * is the lowest free slot, and _selectedAll says that none is free. AddToSelection and
 * RemoveFromSelection keep these in step, and UpdateItemSelectable applies the same rules to the
 * cells of a list.
 */
#include "outgame/collection/items/item_set_view_v2.h"

#include "engine/scene/templates.h"
#include "outgame/collection/lists/item_slot_v2.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "player/item.h"

namespace Ostrevan::Outgame {

const std::vector<Handle<ItemViewV2>>& ItemSetViewV2::MakeItemViews() {
    // Without slots the flag stays off, so a later call can still make the cells.
    if (_viewsMade || _itemSlots.empty()) return _itemViews;
    _viewsMade = true;
    // Sized in full first, so that a cell's index equals its slot's index. A slot without a cell
    // leaves a null entry, which is why the loops over the cells check for null.
    _itemViews.assign(_itemSlots.size(), nullptr);
    for (int slotIndex = slotCount() - 1; slotIndex >= 0; --slotIndex) {
        ItemSlotV2* slot = _itemSlots[slotIndex];
        if (!slot) continue;
        ItemViewV2* view = slot->GetItemView();
        // A cell already placed in the slot is used before a new one is made from the template.
        if (!view && _itemTemplate) view = Instantiate(_itemTemplate, slot->GetItemAnchor());
        if (!view) continue;
        view->SetClickHandler(slotIndex, Bind(this, &ItemSetViewV2::OnItemSlotClicked));
        slot->SetItemView(view);
        _itemViews[slotIndex] = view;
    }
    return _itemViews;
}

void ItemSetViewV2::SetClickHandlers(std::function<void(int)> itemSlotClickHandler) {
    _itemSlotClickHandler = std::move(itemSlotClickHandler);
}

void ItemSetViewV2::OnItemSlotClicked(int slotIndex) {
    Call(_itemSlotClickHandler, slotIndex);
}

ItemSlotV2* ItemSetViewV2::GetItemSlot(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < slotCount() ? _itemSlots[slotIndex].get() : nullptr;
}

ItemViewV2* ItemSetViewV2::GetItemViewInSlot(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < std::ssize(_itemViews) ? _itemViews[slotIndex].get() : nullptr;
}

std::shared_ptr<Item> ItemSetViewV2::GetItemInSlot(int slotIndex) const {
    const ItemViewV2* view = GetItemViewInSlot(slotIndex);
    return view ? view->GetData() : nullptr;
}

bool ItemSetViewV2::ChangeItem(int slotIndex, const std::shared_ptr<Item>& item) {
    ItemSlotV2* slot = GetItemSlot(slotIndex);
    ItemViewV2* view = GetItemViewInSlot(slotIndex);
    // Nothing is changed or played unless both the slot and its cell exist.
    if (!slot || !view) return false;
    view->Set(item, nullptr, true);
    slot->PlayEquipped();
    return true;
}

bool ItemSetViewV2::HideItem(int id) {
    bool hidden = false;
    for (ItemViewV2* view : _itemViews) {
        if (!view || view->id() != id) continue;
        view->ShowEmpty();
        hidden = true;
    }
    return hidden;
}

void ItemSetViewV2::PlayEquippedFx(int slotIndex) {
    if (ItemSlotV2* slot = GetItemSlot(slotIndex)) slot->PlayEquipped();
}

void ItemSetViewV2::Rocking(int itemType) {
    for (ItemSlotV2* slot : _itemSlots) {
        // Slots of other types are told false, so one call also ends the rocking started for
        // another type.
        if (slot) slot->Rocking(static_cast<int>(slot->GetItemType()) == itemType);
    }
}

void ItemSetViewV2::UpdateItemCanLevelup() {
    for (ItemViewV2* view : _itemViews) {
        if (!view) continue;
        const std::shared_ptr<Item> item = view->GetData();
        // An empty cell gets false, which clears a mark left from its former item.
        view->SetCanLevelUp(item && item->canLevelUpSkipCost());
    }
}

void ItemSetViewV2::ClearSelection() {
    // -1 marks a free slot. With no slots at all the selection counts as full, so AddToSelection
    // refuses every item.
    _selectedIds.emplace(_itemSlots.size(), -1);
    _selectedAll = _itemSlots.empty();
    _selectedType = _selectedGrade = -1;
    _selected = false;
    _nextSelectSlot = 0;
    if (_itemSlots.empty()) return;
    for (ItemViewV2* view : MakeItemViews()) {
        if (view) view->ShowEmpty();
    }
}

int ItemSetViewV2::FindSelected(int id) const {
    if (!HasEntries()) return -1;
    const auto found = std::ranges::find(*_selectedIds, id);
    return found == _selectedIds->end() ? -1 : static_cast<int>(found - _selectedIds->begin());
}

bool ItemSetViewV2::AddToSelection(const std::shared_ptr<Item>& item, int& slotIndex) {
    slotIndex = -1;
    if (!item) return false;
    // The first pick sets the type and grade that the others must share.
    if (_selected && (item->typeInt() != _selectedType || item->grade != _selectedGrade)) return false;
    if (!HasEntries()) {
        ClearSelection();
    } else if (const int picked = _selected ? FindSelected(item->id) : -1; picked >= 0) {
        // A second tap on a pick takes it out again.
        if (!RemoveFromSelection(picked)) return false;
        // Shows the pick before the freed slot: with slots 0 to 2 filled, a tap on the pick in
        // slot 1 frees it and gives 0. If the only pick goes, this is -1.
        slotIndex = _nextSelectSlot - 1;
        return true;
    }
    if (_selectedAll) return false;

    // Not being full means that this index lies inside the id list.
    const int slot = _nextSelectSlot;
    // Only the main item may be worn: a material is used up.
    if (slot >= 1 && item->card_id >= 1) return false;
    std::vector<int>& ids = *_selectedIds;
    ids[slot] = item->id;
    if (!_selected) {
        _selectedType = item->typeInt();
        _selectedGrade = item->grade;
        _selected = true;
    }
    // Skips slots that are still filled after a gap. If slot 1 of three was freed, the next pick
    // goes there, the search passes slot 2 and ends at 3, and the selection is full.
    int next = slot + 1;
    while (next < std::ssize(ids) && ids[next] != -1) ++next;
    _nextSelectSlot = next;
    _selectedAll = next >= std::ssize(ids);

    slotIndex = slot;
    if (ItemViewV2* view = GetItemViewInSlot(slot)) view->Set(item, nullptr, false);
    return true;
}

bool ItemSetViewV2::RemoveFromSelection(int slotIndex) {
    if (slotIndex < 0 || !HasEntries() || slotIndex >= std::ssize(*_selectedIds)) return false;
    std::vector<int>& ids = *_selectedIds;
    // The main item fixes what the materials must be, so it stays while a material does.
    if (ids[slotIndex] == -1 || (slotIndex == 0 && _nextSelectSlot >= 2)) return false;

    ids[slotIndex] = -1;
    _selectedAll = false;
    // Keeps the lowest free slot: freeing slot 2 while slot 1 is already free leaves it at 1.
    _nextSelectSlot = std::min(_nextSelectSlot, slotIndex);
    // With no pick left, the next one may be of any type and grade.
    if (std::ranges::all_of(ids, [](int id) { return id == -1; })) {
        _selectedType = _selectedGrade = -1;
        _selected = false;
    }
    if (ItemViewV2* view = GetItemViewInSlot(slotIndex)) view->ShowEmpty();
    return true;
}

void ItemSetViewV2::UpdateItemSelectable(ItemViewV2* itemView) const {
    if (!itemView) return;
    const std::shared_ptr<Item> item = itemView->GetData();
    if (!item) return itemView->SetSelectable(false);
    // Before a selection has been set up, any item can be the first pick as long as there are
    // slots.
    if (!HasEntries()) return itemView->SetSelectable(!_itemSlots.empty());
    if (!_selected) return itemView->SetSelectable(true);
    // Comes before the check for a full selection, so that picks remain marked as selected when no
    // slot is free.
    if (FindSelected(item->id) >= 0) return itemView->SetSelected(true);
    if (!_selectedAll && item->typeInt() == _selectedType && item->grade == _selectedGrade) {
        // As in AddToSelection, a worn item can only go into slot 0.
        return itemView->SetSelectable(_nextSelectSlot == 0 || item->card_id < 1);
    }
    itemView->SetSelectable(false);
}

}  // namespace Ostrevan::Outgame
