/*
 * Registers the league's component classes in a single call, the small parts such as GoldChest as
 * well as the modes that hold them, such as GoldChestMode.
 */
#include "outgame/competitive/components.h"

#include "engine/scene/register_components.h"
#include "outgame/competitive/league/gold_chest_mode.h"
#include "outgame/competitive/league/league_button.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/competitive/league/league_progress.h"
#include "outgame/competitive/league/level_up_gold_box_stat.h"
#include "outgame/competitive/league/reward_mode.h"
#include "outgame/competitive/league/season_reward.h"
#include "outgame/competitive/league/tier_button.h"
#include "outgame/competitive/league/tier_up.h"
#include "outgame/competitive/league/tier_user.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"

namespace Ostrevan::Outgame {

// Reached through RegisterCompetitiveComponents. A new league component has to be added to this
// list, with its header included above, because the classes are named as template arguments.
void RegisterLeagueComponents() {
    RegisterComponents<TierButton, TierPopup, TierUp, TierReward, TierRewardGroup, SeasonReward, TierUser,
                       LeagueProgress, GoldChest, GoldChestMode, LevelUpGoldBoxStat, LeagueButton, RewardMode,
                       LeagueMode>();
}

}  // namespace Ostrevan::Outgame
