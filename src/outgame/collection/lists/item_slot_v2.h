#pragma once

#include "core/tables/db_item.h"
#include "engine/ui/sprite.h"
#include "outgame/collection/lists/item_view_v2.h"
#include "outgame/shell/widgets/tween_player.h"

namespace Ostrevan::Outgame {

// One slot of a row of item slots: the type it takes, its empty frame, and the cell of the item in it.
class ItemSlotV2 : public Component {
public:
    ItemType GetItemType() const { return _itemType; }
    ItemViewV2* GetItemView() const { return _itemView.get(); }
    Node* GetItemAnchor() const { return _itemAnchor ? _itemAnchor.get() : node(); }
    void InitSlotBg();
    void SetItemView(ItemViewV2* view);
    // Rocks the item when there is one and the slot has an item tween; else the empty slot.
    void Rocking(bool on);
    void PlayEquipped();
    static void PlayFx(TweenPlayer* fx, bool on);

    OSV_FIELDS(_itemType, Optional(_slotBg), Optional(_itemAnchor), Optional(_fx_slotRocking),
               Optional(_fx_itemRocking), Optional(_fx_equipped), Optional(_itemView))

private:
    ItemType _itemType = ItemType::None;
    Handle<Sprite> _slotBg;
    Handle<Node> _itemAnchor;
    Handle<TweenPlayer> _fx_slotRocking, _fx_itemRocking, _fx_equipped;
    Handle<ItemViewV2> _itemView;
};

}  // namespace Ostrevan::Outgame
