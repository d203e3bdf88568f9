#pragma once

#include <memory>
#include <vector>

#include "engine/ui/grid.h"
#include "outgame/collection/lists/item_view_v2.h"

namespace Ostrevan::Outgame {

// A plain list of the items that a purchase gave, best first. It keeps every cell it ever made, and shows the cells
// it no longer needs empty.
class ItemListViewV2 : public Component {
public:
    void SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                          std::function<void(int)> showDetail);
    // Sorts the caller's list: grade descending, then item type ascending.
    void Set(std::vector<Item>& items);
    void Set(std::vector<std::shared_ptr<Item>>& items);
    void Hide();
    void OnItemClicked(int itemIndex);

    OSV_FIELDS(Optional(_grid), Optional(_itemTemplate), Optional(_back), Optional(_background))

private:
    void Show(const std::vector<const Item*>& items);

    Handle<Grid> _grid;
    Handle<ItemViewV2> _itemTemplate;
    Handle<ButtonHandler> _back, _background;
    std::vector<Handle<ItemViewV2>> _items;
    std::function<void(int)> _showDetail;
};

}  // namespace Ostrevan::Outgame
