/*
 * Hands the tutorial step types to RegisterComponents in one call. A new step class needs its
 * header included here and its name added to the list. The bases that the league steps derive
 * from, NumberedTutorial and WaitingTutorial, aren't in it.
 */
#include "outgame/shell/tutorial/components.h"

#include "engine/scene/register_components.h"
#include "outgame/shell/tutorial/league_tutorials.h"
#include "outgame/shell/tutorial/outgame_tutorial_button_gem.h"
#include "outgame/shell/tutorial/outgame_tutorial_launcher.h"
#include "outgame/shell/tutorial/outgame_tutorial_start.h"
#include "outgame/shell/tutorial/path_tutorials.h"

namespace Ostrevan::Outgame {

void RegisterTutorialComponents() {
    RegisterComponents<OutgameTutorialStart, OutgameTutorialDefLogCtrl, OutgameTutorialButtonGem, OutgameTutorialMode,
                       OutgameTutorialCharacter, OutgameTutorialShop, OutgameTutorialMapSetting, OutgameTutorialScene,
                       OutgameTutorialPlay, OutgameTutorialRevenge, OutgameTutorialReward, OutgameTutorialLauncher>();
}

}  // namespace Ostrevan::Outgame
