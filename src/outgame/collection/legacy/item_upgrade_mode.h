#pragma once

#include <functional>
#include <optional>

#include "engine/ui/grid.h"
#include "outgame/collection/legacy/item_button.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

using ItemButtonHandler = std::function<void(ItemButton*)>;

// Fills the list cell at `buttonIndex`, making it from the template when the list is shorter; a new cell's button
// calls `onClick` with the cell for as long as `owner` lives. The index moves on.
ItemButton* MakeItemButton(GridCtrl<ItemButton>& gridCtrl, const Component* owner, const std::shared_ptr<Item>& item,
                           const ItemButtonHandler& onClick, int& buttonIndex);
// Empties the cells from the last down to `buttonIndex`, then lays the list out and brings its end into view.
void FinishItemList(GridCtrl<ItemButton>& gridCtrl, int buttonIndex);

// The older compose panel: three items of the same kind and grade, picked from the free items into three slots, are
// composed into one of the next grade. Slot k always shows the k-th pick.
class ItemUpgradeMode : public Component {
public:
    static constexpr int SelectCount = Item::UpgradeSelectCount;

    void SetUpgradCallback(Callback onUpgrade) { _onUpgrade = std::move(onUpgrade); }

    void UpdateItems();
    void OnClickItem(ItemButton* item);
    void OnClickSelectedItem(ItemButton* item);
    void OnUpgradeItem();
    void OnUpgradeItemResponse(bool success);
    ItemButton* MakeItemButton(const std::shared_ptr<Item>& item, void (ItemUpgradeMode::*onClick)(ItemButton*),
                               int& buttonIndex);
    static void HideItemButton(ItemButton* itemButton);

    OSV_FIELDS(Optional(_itemSelected), Optional(_upgradeButton), Optional(_itemGrid), Optional(_itemTemplate))
    OSV_METHODS(OnUpgradeItem)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ResetSelection();
    int FindPick(int itemId) const;
    // Takes out the pick at that place; the later picks move down a slot.
    void TakeOut(int pick);
    void BlockOthers(const Item& first);
    void UnblockAll();
    void EnableUpgrade(bool on);

    std::vector<Handle<ItemButton>> _itemSelected{SelectCount};  // The selection slots.
    Handle<Button> _upgradeButton;
    Handle<Grid> _itemGrid;
    Handle<ItemButton> _itemTemplate;

    std::optional<GridCtrl<ItemButton>> _itemGridCtrl;
    std::vector<Handle<ItemButton>> _selectedButtons;  // The list cells picked, in order of picking.
    Callback _onUpgrade;
};

}  // namespace Ostrevan::Outgame
