#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan {
struct Buff;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// A battle buff's icon with the time it has left, as the lobby and the season screens show it beside their play
// buttons. The icon is hidden unless the buff is on; a missing icon or timer is skipped.
void ShowBuffIcon(const Buff* buff, Sprite* icon, RestTimeLabel* timer);

// The profile's running attack and health buffs beside a play button, each an icon with its clock. An icon whose
// buff is off is hidden and the grid closes the gap. Any part may be missing.
void ShowBuffIcons(Sprite* atkIcon, RestTimeLabel* atkTimer, Sprite* hpIcon, RestTimeLabel* hpTimer, Grid* grid);

}  // namespace Ostrevan::Outgame
