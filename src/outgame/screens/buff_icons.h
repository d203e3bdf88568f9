#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan::Outgame {

// The profile's running attack and health buffs beside a play button, each an icon with its clock. An icon whose
// buff is off is hidden and the grid closes the gap. Any part may be missing.
void ShowBuffIcons(Sprite* atkIcon, RestTimeLabel* atkTimer, Sprite* hpIcon, RestTimeLabel* hpTimer, Grid* grid);

}  // namespace Ostrevan::Outgame
