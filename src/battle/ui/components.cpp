/*
 * Hands the component types of the battle's interface to the engine's registration, grouped by
 * their role: managers, bars, messages and icons, tweens, and controls. The types are template
 * arguments, so each one has to be declared by a header included here, directly or through
 * another. A new HUD component therefore needs both its header and a place in one of the lists.
 */
#include "battle/ui/components.h"

#include "battle/ui/hud/bonus_buff.h"
#include "battle/ui/hud/boss_hp_bar.h"
#include "battle/ui/hud/clock.h"
#include "battle/ui/hud/icon_level.h"
#include "battle/ui/hud/ingame_bag.h"
#include "battle/ui/hud/ingame_popup.h"
#include "battle/ui/hud/keep_clear.h"
#include "battle/ui/hud/kill_log.h"
#include "battle/ui/hud/target.h"
#include "battle/ui/input/attack_button.h"
#include "battle/ui/input/skill_button.h"
#include "battle/ui/input/touch_pad.h"
#include "battle/ui/manager/clear_of_switches.h"
#include "battle/ui/manager/hud_pools.h"
#include "battle/ui/manager/time_stop_popup.h"
#include "battle/ui/manager/tutorial.h"
#include "battle/ui/manager/ui_mngr.h"
#include "battle/ui/manager/way_on_mark.h"
#include "battle/ui/panels/defense_input_mngr.h"
#include "battle/ui/panels/ingame_scene_explorer.h"
#include "battle/ui/panels/ingame_setting_explore.h"
#include "battle/ui/panels/ingame_setting_multi.h"
#include "battle/ui/panels/sprinter_set.h"
#include "battle/ui/results/ingame_result_v2.h"
#include "battle/ui/results/league_player.h"
#include "battle/ui/results/revival_popup.h"
#include "engine/scene/register_components.h"
#include "engine/ui/panel.h"

namespace Ostrevan::Ingame::UI {

void RegisterHudComponents() {
    RegisterComponents<UIMngr, TimeStopPopup, Tutorial>();
    RegisterComponents<HeadHpBar, TimerBar, Attack, Combat, Follow, Icon2dIn3d, DamageText, MimicGem>();
    // DoubleBar is listed beside BossHpBar, which builds on it, because a template argument names
    // one exact type and does not bring in its base.
    RegisterComponents<DoubleBar, BossHpBar, PressureBar, LeaderTimerBar, Clock, ClockWave>();
    // BonusBuff relies on its template to call NextPhase and EndPhase.
    RegisterComponents<BuffIcon, BonusBuff, TimedMsg, TimedMsgMngr, KillLog, IngameBag, IngameBagSlot>();
    RegisterComponents<EventTween, EventTweenSelector, TweenOn, Target, Direction, IngamePopup, IconLevel, TryCount>();
    RegisterComponents<ClearOfSwitches, KeepClear, WayOnMark>();
    RegisterComponents<Joystick, TouchPad, AttackButton, AttackButtonFx, Cooldown, SkillButton, SkillButtonFx>();
}

}  // namespace Ostrevan::Ingame::UI
