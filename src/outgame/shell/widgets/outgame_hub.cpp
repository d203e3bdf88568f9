/*
 * Passes an amount to the hub's counter for its reward type, first to reserve it under a key and
 * later to apply it by the same key.
 */
#include "outgame/shell/widgets/outgame_hub.h"

namespace Ostrevan::Outgame {

void ReserveInCounter(RewardType type, ResvKey key, int add, bool withoutViewChange) {
    IOutgameHub* hub = IOutgameHub::instance;
    if (!hub) return;
    if (type == RewardType::Gold) hub->ResvGoldUp(key, add, withoutViewChange);
    if (type == RewardType::Gem) hub->ResvGemUp(key, add, withoutViewChange);
    if (type == RewardType::Energy) hub->ResvEnergyUp(key, add, withoutViewChange);
}

void ApplyToCounter(RewardType type, ResvKey key) {
    IOutgameHub* hub = IOutgameHub::instance;
    // Key 0 means nothing was reserved, as when GemUp::ResvUp found no hub, even if there is one
    // by now.
    if (!hub || key == 0) return;
    if (type == RewardType::Gold) hub->ApplyGoldUp(key, false);
    if (type == RewardType::Gem) hub->ApplyGemUp(key, false);
    if (type == RewardType::Energy) hub->ApplyEnergyUp(key, false);
}

}  // namespace Ostrevan::Outgame
