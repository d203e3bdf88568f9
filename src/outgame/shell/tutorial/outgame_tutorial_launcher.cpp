/*
 * Waits a frame, then offers the screen's tutorials to StartTutorial, ignoring its answer.
 */
#include "outgame/shell/tutorial/outgame_tutorial_launcher.h"

namespace Ostrevan::Outgame {

Task OutgameTutorialLauncher::StartLater() {
    co_await NextFrame();
    OutgameTutorialStart::StartTutorial(_tutorials);
}

}  // namespace Ostrevan::Outgame
