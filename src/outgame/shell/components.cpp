/*
 * Hands the outgame shell's component classes to the engine's RegisterComponents as template
 * arguments, in three separate calls. The classes are fixed at compile time: nothing is looked up
 * by name here, no object is created and no state is kept. The argument lists draw on the headers
 * included above, so a class can be listed once its header is among them.
 */
#include "outgame/shell/components.h"

#include "engine/render/particle_system.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/cards/card_compose_view_v2.h"
#include "outgame/collection/character/character_view_v2.h"
#include "outgame/collection/deck/deck_view_v2.h"
#include "outgame/collection/items/item_compose_view_v2.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"
#include "outgame/progression/attendance/attend_view_v2.h"
#include "outgame/progression/lobby/lobby_view_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/progression/quest/quest_mode_view_v2.h"
#include "outgame/progression/suggest/suggest_view_v2.h"
#include "outgame/progression/talent/talent_mode_view_v2.h"
#include "outgame/progression/time_reward/time_reward_view_v2.h"
#include "outgame/progression/tower/tower_view_v2.h"
#include "outgame/progression/tutorial/tutorial_view_v2.h"
#include "outgame/shell/destroy_by_time.h"
#include "outgame/shell/dialogs/system_dialog_view_v2.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "outgame/shell/overlays/ad_notice.h"
#include "outgame/shell/overlays/ad_view_v2.h"
#include "outgame/shell/overlays/cloud_view_v2.h"
#include "outgame/shell/overlays/gdpr_agree.h"
#include "outgame/shell/overlays/more_game.h"
#include "outgame/shell/overlays/palunex_mngr.h"
#include "outgame/shell/overlays/pre_register.h"
#include "outgame/shell/settings/setting_mode.h"
#include "outgame/shell/tap_button.h"
#include "outgame/shell/title/main_title.h"
#include "outgame/shell/title/open_event_url.h"
#include "outgame/shell/widgets/exp_bar.h"
#include "outgame/shell/widgets/new_count_mngr.h"
#include "outgame/shell/widgets/render_queue.h"
#include "outgame/shop/detail/buy_energy_view_v2.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"
#include "outgame/shop/goods/shop_view_v2.h"
#include "outgame/shop/growth/growth_view_v2.h"
#include "outgame/shop/reward_msg.h"
#include "outgame/shop/reward_view_v2.h"

namespace Ostrevan::Outgame {

// A new class that derives from Component, as DestroyByTime and DigitCtrl do, is added by
// including its header and naming it in one of these lists. SystemDialogCtrlV2 has no entry,
// though its view does: the controller is constructed in code from its Args.
void RegisterShellComponents() {
    RegisterComponents<MainTitle, OpenEventUrl, OutgameUI, OutgameCtrlV2, DigitCtrl, TapButton, DestroyByTime,
                       SystemDialogViewV2, SettingMode, SetUserName, CountrySelector, CountryButton, HelpViewV2,
                       CloudViewV2, PreRegisterViewV2, AdViewV2, AdNotice, PalunexMngr, LegalAgree>();
    RegisterComponents<GdprAgree>();
    RegisterComponents<MoreGame, MoreGamePackage>();
}

}  // namespace Ostrevan::Outgame
