#include "outgame/competitive/components.h"

#include "engine/scene/register_components.h"
#include "outgame/competitive/league/gold_chest_mode.h"
#include "outgame/competitive/league/league_button.h"
#include "outgame/competitive/league/league_progress.h"
#include "outgame/competitive/league/level_up_gold_box_stat.h"
#include "outgame/competitive/league/reward_mode.h"
#include "outgame/competitive/league/season_reward.h"
#include "outgame/competitive/league/tier_button.h"
#include "outgame/competitive/league/tier_up.h"
#include "outgame/competitive/league/tier_user.h"

namespace Ostrevan::Outgame {

void RegisterLeagueComponents() {
    RegisterComponents<TierButton, TierPopup, TierUp, TierReward, TierRewardGroup, SeasonReward, TierUser,
                       LeagueProgress, GoldChest, GoldChestMode, LevelUpGoldBoxStat, LeagueButton, RewardMode>();
}

}  // namespace Ostrevan::Outgame
