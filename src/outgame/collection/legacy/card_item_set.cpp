/*
 * Ties a row of item cells to the slots of one card. The public methods gather the cells under the
 * grid if the list is still empty, then walk them to attach a click handler, to show what the card
 * wears or to empty them.
 */
#include "outgame/collection/legacy/card_item_set.h"

namespace Ostrevan::Outgame {

void CardItemSet::CollectItems() {
    if (!_items.empty() || !_grid) return;
    for (ItemButton* item : _grid->node()->GetComponentsInChildren<ItemButton>(true)) _items.emplace_back(item);
}

void CardItemSet::SetClickHandler(const Component* target, const ItemButtonHandler& onClick) {
    if (!onClick) return;
    CollectItems();
    for (ItemButton* item : _items) {
        if (!item || !item->button) continue;
        // The handler tests its handle, so a click that arrives after the cell is gone does
        // nothing.
        item->button->onClick.Add(target, [onClick, handle = Handle(item)] {
            if (handle) onClick(handle);
        });
    }
}

void CardItemSet::SetCard(const std::shared_ptr<Card>& card) {
    CollectItems();
    if (!card) return HideItemIcons();
    const std::vector<std::shared_ptr<Item>> worn = card->GetItems();
    // Button i stands for card slot i, which is numbered like the item types.
    for (int slot = std::ssize(_items) - 1; slot >= 0; --slot) {
        if (!_items[slot]) continue;
        const auto found = std::ranges::find_if(worn, [slot](const auto& item) { return item->card_slot == slot; });
        // A slot without a worn item is given null, which clears what the previous card left in
        // the cell.
        _items[slot]->Set(found == worn.end() ? nullptr : *found, false);
    }
}

void CardItemSet::HideItemIcons() {
    CollectItems();
    for (ItemButton* item : _items) {
        if (item) item->Set(nullptr, false);
    }
}

}  // namespace Ostrevan::Outgame
