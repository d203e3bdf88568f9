/*
 * Registers the sprint screen's view classes with the engine in one call; a new sprint component
 * has to join this list to be registered with them.
 */
#include "outgame/competitive/components.h"

#include "engine/scene/register_components.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"

namespace Ostrevan::Outgame {

void RegisterSprintComponents() {
    RegisterComponents<SprintMatchingViewV2, SprintPlayButtonViewV2, SprintSeasonRewardViewV2, SprintTierUpViewV2,
                       SprintTierRewardViewV2, SprintTierRewardListV2, SprintRankerViewV2, SprintRankerListV2,
                       SprintRecordUserViewV2, SprintRecordViewV2, SprintHistoryViewV2, SprintViewV2>();
}

}  // namespace Ostrevan::Outgame
