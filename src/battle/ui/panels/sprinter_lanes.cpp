/*
 * Switches the medal and the fallen mark of one rank and takes in the entry of the racer who holds
 * it. The state of both marks is remembered, so that unforced calls touch the scene only upon a
 * change.
 */
#include "battle/ui/panels/sprinter_lanes.h"

#include "engine/ui/sprite.h"

namespace Ostrevan::Ingame::UI {

void SprinterRankAnchor::ResetAnchor() {
    ShowRank(false, true);
    ShowDead(false, true);
}

void SprinterRankAnchor::UpdateAnchor(bool goalIn, bool alive, bool forced) {
    ShowRank(goalIn || (alive && _forResult), forced);
    // Arrival outweighs death, so the two marks are never on together after this call.
    ShowDead(!goalIn && !alive, forced);
}

void SprinterRankAnchor::ShowRank(bool onOff, bool forced) {
    if (!forced && onOff == _rankOn) return;
    _rankOn = onOff;
    SetActive(_rank, onOff);
}

void SprinterRankAnchor::ShowDead(bool onOff, bool forced) {
    if (!forced && onOff == _deadOn) return;
    _deadOn = onOff;
    SetActive(_dead, onOff);
}

void SprinterRankAnchor::Hold(Node* entry) {
    // Every frame asks, and a change to the tree is not free.
    if (entry->Parent() == node()) return;
    entry->SetParent(node(), false);
    entry->ResetLocal();
}

}  // namespace Ostrevan::Ingame::UI
