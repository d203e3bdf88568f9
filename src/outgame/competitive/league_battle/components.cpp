/*
 * Hands the component types of the league battle screens, from the minimap to the revenge and
 * enemy tag panels, to the engine's registration in one call.
 */
#include "outgame/competitive/components.h"

#include "battle/setup/records/unit_view_data.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/multi_gold_key.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/multi_tutorial_reward.h"
#include "outgame/competitive/league_battle/multiplayer_mode.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/shell/widgets/day_limit.h"

namespace Ostrevan::Outgame {

void RegisterLeagueBattleComponents() {
    // The types are template arguments, so each must be declared by the includes above, and a type
    // left out of the list is not registered by this call.
    RegisterComponents<Minimap, MinimapMode, Legacy::RevengeSlotCard, Legacy::RevengeSlot, Legacy::RevengeMode,
                       SetEnemyTag, MultiOpen, MultiGoldKey, MultiTutorialReward, MultiplayerMode>();
}

}  // namespace Ostrevan::Outgame
