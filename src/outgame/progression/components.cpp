/*
 * Registers the component types of this part of the outgame through one entry point. It hands its
 * own types to the engine as one template list, then calls the four functions declared beside it,
 * which stand for further groups.
 */
#include "outgame/progression/components.h"

#include "engine/scene/register_components.h"
#include "outgame/collection/cards/buy_button_view_v2.h"
#include "outgame/progression/app_pause_timer.h"
#include "outgame/progression/attendance/attend_view_v2.h"
#include "outgame/progression/lobby/lobby_view_v2.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/progression/talent/talent_mode_view_v2.h"
#include "outgame/progression/talent/talent_tooltip.h"
#include "outgame/progression/talent/talent_view_v2.h"
#include "outgame/progression/time_reward/time_reward_view_v2.h"
#include "outgame/progression/tutorial/tutorial_step.h"
#include "outgame/progression/tutorial/tutorial_view_v2.h"
#include "outgame/shell/widgets/exp_bar.h"

namespace Ostrevan::Outgame {

void RegisterProgressionComponents() {
    // The types are template arguments, so their declarations must be visible here. ChapterViewV2
    // and the stage types have no include of their own above and arrive through another header.
    RegisterComponents<AppPauseTimer, PreferenceSaver, AttendRewardV2, AttendListViewV2, AttendViewV2, LobbyViewV2,
                       ChapterViewV2, ChapterStageViewV2, ChapterStageSelectV2, LandingFxCtrlV2,
                       PlayModeButtonListViewV2, TimeRewardViewV2, TutorialViewV2, TutorialSequenceV2,
                       TutorialWidgetAnchorV2, TutorialStep, TalentTooltip, TalentViewV2, TalentModeViewV2>();
    RegisterQuestComponents();
    RegisterStagePickerComponents();
    RegisterSuggestComponents();
    RegisterTowerComponents();
}

}  // namespace Ostrevan::Outgame
