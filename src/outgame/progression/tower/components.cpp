/*
 * Hands the tower screen's component classes to RegisterComponents in one call, so a new component
 * of this folder joins that type list.
 */
#include "outgame/progression/components.h"
#include "engine/scene/register_components.h"
#include "outgame/progression/tower/tower_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterTowerComponents() {
    RegisterComponents<FloorViewV2, FloorListV2, RankerViewV2, RankerListV2, RankerDeckViewV2, TierRewardViewV2,
                       TierRewardListV2, TierUpViewV2, SeasonRewardViewV2, TowerPlayButtonViewV2, TowerViewV2>();
}

}  // namespace Ostrevan::Outgame
