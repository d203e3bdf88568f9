/*
 * Registers the component classes of the battle's panels and result screens, with one entry point
 * for all of them. The work is split into four calls by subject: summoning and input, settings and
 * exploring, sprint standings, and results with their rewards. The panel headers only
 * forward-declare widgets such as Button and Grid, so the full headers of those are included here
 * beside the components' own.
 */
#include "battle/ui/results/components.h"

#include "battle/ui/hud/event_tween.h"
#include "battle/ui/hud/icon_level.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/input/touch_pad.h"
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/ui/panels/defense_summon_button.h"
#include "battle/ui/panels/defense_summon_button_list.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "battle/ui/panels/ingame_setting.h"
#include "battle/ui/panels/ingame_setting_explore.h"
#include "battle/ui/panels/ingame_setting_multi.h"
#include "battle/ui/panels/map_setting_panel.h"
#include "battle/ui/panels/sprinter_on_boss.h"
#include "battle/ui/panels/sprinter_on_result.h"
#include "battle/ui/panels/sprinter_on_road.h"
#include "battle/ui/panels/sprinter_set.h"
#include "battle/ui/results/ingame_result_ad_reward_ctrl.h"
#include "battle/ui/results/ingame_result_box.h"
#include "battle/ui/results/ingame_result_multi.h"
#include "battle/ui/results/ingame_result_single.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/league_player.h"
#include "battle/ui/results/map_tutorial_ingame_result.h"
#include "battle/ui/results/number_changer.h"
#include "battle/ui/results/play_reward.h"
#include "battle/ui/results/play_reward_ctrl.h"
#include "battle/ui/results/play_reward_particle_ctrl.h"
#include "battle/ui/results/revival_popup.h"
#include "battle/ui/results/reward_tooltip.h"
#include "core/text/qel_localization.h"
#include "engine/scene/register_components.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "mapeditor/camera/use_map_joystick.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/dialog_view_v2.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/tween_player.h"

namespace Ostrevan::Ingame::UI {

void RegisterResultComponents() {
    // Classes are named one by one, so a new component of these screens has to be added to one of
    // these lists.
    RegisterComponents<DefenseCool, DefenseCounter, DefenseInputMngr, DefenseSummonButton, DefenseSummonButtonList,
                       DefenseUnitMode>();
    // IngameSettingMulti stands beside its base IngameSetting, as each is a component type of its
    // own that a template can carry.
    RegisterComponents<IngameSceneExplorer, IngameSetting, IngameSettingExplore, IngameSettingMulti,
                       UseMap::UseMapJoystick>();
    // Entries, sets and the rank anchor are all components and are listed separately.
    // SprinterLanes and RankedSprinterLanes are class templates without a type of their own, so
    // the sets derived from them stand here instead.
    RegisterComponents<SprinterOnBoss, SprinterOnBossSet, SprinterOnResult, SprinterOnResultSet, SprinterOnRoad,
                       SprinterOnRoadSet, SprinterRankAnchor, SprinterSet>();
    RegisterComponents<IngameResultAdRewardCtrl, IngameResultBox, IngameResultMulti, IngameResultSingle, IngameResultV2,
                       LeaguePlayer, MapTutorialIngameResult, NumberChanger, NumberChangerXp, PlayReward,
                       PlayRewardCtrl, PlayRewardParticleCtrl, RevivalPopup, RewardTooltip>();
}

}  // namespace Ostrevan::Ingame::UI
