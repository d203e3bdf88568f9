#pragma once

#include <memory>
#include <optional>

#include "engine/ui/grid.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan {
class DataMngr;
}

namespace Ostrevan::Outgame {

class ItemSetViewV2;

// The scrolling inventory of the character screen and of the item compose view: the player's items in the data
// manager's order, filtered by type, with their count against the limit and the new marks of items not looked at
// yet. Cells come from the shared pool and are reused by index from one build to the next.
class ItemListV2 : public GridListV2 {
public:
    using ItemClickHandler = std::function<void(ItemViewV2*)>;

    void MoveTo(int viewIndex) override;
    void MoveToCenter(int index) override;
    Node* GetItem(int index) override;

    void SetClickHandlers(ItemClickHandler itemClickHandler, std::function<void()> filterClickHandler,
                          std::function<void()> bgClickHandler, std::function<void()> toComposeClickHandler);
    void ShowList(bool hideMaxGrade);
    void HideList();
    void UpdateList(bool resetScroll);
    NewItemSet& GetNewItemSet();
    void AddNewItem(int itemId) { GetNewItemSet().insert(itemId); }
    ItemViewV2* GetItemView(int viewIndex) const;
    void SetSelection(ItemSetViewV2* selection);

    void OnItemClicked(int viewIndex);
    void OnFilterClicked(int type);
    void OnItemComposeClicked();

    OSV_FIELDS(_showCardItems, Optional(_itemGrid), Optional(_itemTemplate), _filterButtons, Optional(_toItemCompose),
               Optional(_countLabel), Optional(_background), _scrollX, _itemScale)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task ResetScrollNextFrame();
    void UpdateCount(DataMngr& data, size_t listed);
    void MarkSelectable(ItemViewV2* cell);
    void WireCells();

    bool _showCardItems = false;
    Handle<Grid> _itemGrid;
    Handle<ItemViewV2> _itemTemplate;
    std::vector<Handle<ButtonHandler>> _filterButtons;  // Tab i keeps items of type i; tab 0 keeps all.
    Handle<ButtonHandler> _toItemCompose;
    Handle<Label> _countLabel;
    Handle<ButtonHandler> _background;
    bool _scrollX = false;
    float _itemScale = 1;

    std::unique_ptr<GridCtrl<ItemViewV2>> _itemGridCtrl;
    int _filterType = 0;
    int _moveTargetViewIndex = 0;
    bool _scrollUpdated = false;
    bool _hideMaxGrade = false;
    bool _firstEnabled = false;
    Handle<ItemSetViewV2> _selection;
    std::optional<NewItemSet> _newItemSet;
    ItemClickHandler _itemClickHandler;
    std::function<void()> _filterClickHandler;
    std::function<void()> _itemComposeClickHandler;
    StepHandle _resetScroll;
};

}  // namespace Ostrevan::Outgame
