#pragma once

#include "engine/ui/grid.h"
#include "outgame/collection/legacy/item_button.h"
#include "outgame/collection/legacy/item_upgrade_mode.h"
#include "player/card.h"

namespace Ostrevan::Outgame {

// The icons of the items that a card wears: button i shows the item in card slot i.
class CardItemSet : public Component {
public:
    // Handlers are added to those the buttons have; `target` owns them.
    void SetClickHandler(const Component* target, const ItemButtonHandler& onClick);
    void SetCard(const std::shared_ptr<Card>& card);
    void HideItemIcons();

    OSV_FIELDS(Optional(_grid), Optional(_items))

private:
    // The buttons under the grid, hidden ones too, unless the template lists them.
    void CollectItems();

    Handle<Grid> _grid;
    std::vector<Handle<ItemButton>> _items;
};

}  // namespace Ostrevan::Outgame
