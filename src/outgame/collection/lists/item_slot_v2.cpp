/*
 * Draws the frame of an item slot and plays its tweens on the slot or on the item in it.
 */
#include "outgame/collection/lists/item_slot_v2.h"

namespace Ostrevan::Outgame {

void ItemSlotV2::InitSlotBg() {
    DbItem::instance()->SetItemSlotSprite(_slotBg.get(), _itemType);
}

void ItemSlotV2::SetItemView(ItemViewV2* view) {
    InitSlotBg();
    _itemView = view;
    // With this set, an empty cell has its icon background off, and Rocking reads that background
    // as the sign of an item.
    if (view) view->hideIconBgIfEmpty = true;
}

void ItemSlotV2::Rocking(bool on) {
    if (_fx_itemRocking && _itemView && _itemView->IsIconBgOn()) {
        PlayFx(_fx_itemRocking.get(), on);
        // Stops the slot's own tween, so it does not rock along with the item.
        PlayFx(_fx_slotRocking.get(), false);
        return;
    }
    PlayFx(_fx_slotRocking.get(), on);
}

void ItemSlotV2::PlayEquipped() {
    if (_fx_equipped) _fx_equipped->Play();
}

void ItemSlotV2::PlayFx(TweenPlayer* fx, bool on) {
    if (!fx) return;
    if (on)
        fx->RewindAndPlay();
    else
        fx->Rewind();
}

}  // namespace Ostrevan::Outgame
