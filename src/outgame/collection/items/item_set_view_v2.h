#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Ostrevan {
class Item;
}

namespace Ostrevan::Outgame {

class ItemSlotV2;
class ItemViewV2;

// A row of item slots, each with a cell of its own: the three equipment slots of a card, or the three picks of the
// compose screen. For the compose screen it also keeps the selection: slot 0 holds the main item, and the others
// take materials of the same type and grade that no card wears.
class ItemSetViewV2 : public Component {
public:
    // Made once, from the last slot down to the first.
    const std::vector<Handle<ItemViewV2>>& MakeItemViews();
    void SetClickHandlers(std::function<void(int)> itemSlotClickHandler);
    void OnItemSlotClicked(int slotIndex);

    ItemSlotV2* GetItemSlot(int slotIndex) const;
    ItemViewV2* GetItemViewInSlot(int slotIndex) const;
    std::shared_ptr<Item> GetItemInSlot(int slotIndex) const;
    // Shows the item without its card's badge, and plays the slot's equipped effect.
    bool ChangeItem(int slotIndex, const std::shared_ptr<Item>& item);
    // Empties every slot that shows that item.
    bool HideItem(int id);
    void PlayEquippedFx(int slotIndex);
    void Rocking(int itemType);
    void StopRocking() { Rocking(-1); }
    // Gold is left out: the mark says that the scrolls suffice.
    void UpdateItemCanLevelup();

    void ClearSelection();
    // A pick that is in a slot already is taken out again; `slotIndex` then names the slot before the new gap.
    bool AddToSelection(const std::shared_ptr<Item>& item, int& slotIndex);
    bool RemoveFromSelection(int slotIndex);
    void UpdateItemSelectable(ItemViewV2* itemView) const;
    bool IsSelectedAll() const { return _selectedAll; }
    int slotCount() const { return static_cast<int>(_itemSlots.size()); }

    OSV_FIELDS(_itemSlots, Optional(_itemTemplate))

private:
    int FindSelected(int id) const;
    bool HasEntries() const { return _selectedIds.has_value(); }

    std::vector<Handle<ItemSlotV2>> _itemSlots;
    Handle<ItemViewV2> _itemTemplate;
    std::vector<Handle<ItemViewV2>> _itemViews;
    bool _viewsMade = false;
    std::function<void(int)> _itemSlotClickHandler;

    bool _selected = false;                        // Type and grade are fixed.
    std::optional<std::vector<int>> _selectedIds;  // -1 for an empty slot; none before the first ClearSelection.
    int _selectedType = -1;
    int _selectedGrade = -1;
    bool _selectedAll = false;
    int _nextSelectSlot = 0;  // The lowest empty slot; the slot count when all are filled.
};

}  // namespace Ostrevan::Outgame
