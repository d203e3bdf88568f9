/*
 * Keeps the doubly linked list of HUD items, newest first behind the head.
 */
#include "battle/ui/hud/hud_item_ctrl.h"

namespace Ostrevan::Ingame::UI {

void HudItemCtrl::Add(IHudItem* item) {
    if (!item) return;
    item->SetNextHudItem(_next);
    item->SetPrevHudItem(this);
    if (_next) _next->SetPrevHudItem(item);
    _next = item;
}

void HudItemCtrl::ResetCtrl() {
    for (IHudItem* item = _next; item;) {
        // Read before Destroy, which takes the item off the list and clears its links.
        IHudItem* next = item->GetNextHudItem();
        item->Destroy();
        item = next;
    }
}

void HudItemUtil::PopFromList(IHudItem* item) {
    if (!item) return;
    IHudItem* prev = item->GetPrevHudItem();
    IHudItem* next = item->GetNextHudItem();
    if (next) next->SetPrevHudItem(prev);
    if (prev) prev->SetNextHudItem(next);
    // With its links cleared, popping the item a second time does nothing.
    item->SetPrevHudItem(nullptr);
    item->SetNextHudItem(nullptr);
}

}  // namespace Ostrevan::Ingame::UI
