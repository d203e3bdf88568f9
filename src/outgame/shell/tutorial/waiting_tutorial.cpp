/*
 * Runs the shared life of waiting steps: Turn sets `_on` and calls Guide, and HandOn turns the
 * step off and plays the next.
 */
#include "outgame/shell/tutorial/waiting_tutorial.h"

#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void WaitingTutorial::StopTutorial() {
    OutgameTutorial::StopTutorial();
    Turn(false);
}

void WaitingTutorial::HandOn() {
    // Off first, so that this step's clean-up cannot undo what the next one sets up.
    Turn(false);
    PlayNextTutorial();
}

void WaitingTutorial::PointAt(Node* target, const Vec3& offset) {
    if (_tutorialUi) _tutorialUi->ShowArrow(target && target->IsActiveInTree() ? target : nullptr, offset);
}

void WaitingTutorial::AwaitClick(Button& button, std::function<void()> onClick) {
    // Drops the listener of an earlier play, so a replay does not leave two.
    button.onClick.RemoveAllOf(this);
    button.onClick.AddOnce(this, std::move(onClick));
}

void NumberedTutorial::InitTutorial() {
    OutgameTutorial::InitTutorial();
    SetActive(_help, false);
}

void NumberedTutorial::PlayTutorial() {
    OutgameTutorial::PlayTutorial();
    const User* user = CurrentUser();
    if (!user || !HasScreens()) return StopTutorialAll();
    // Any other counter, lower or higher, passes the step by.
    user->tutorial == _tutorialId ? Turn(true) : HandOn();
}

void NumberedTutorial::CheckCounter() {
    if (!_on) return;
    const User* user = CurrentUser();
    if (!user) return StopTutorialAll();
    if (user->tutorial != _tutorialId) HandOn();
}

}  // namespace Ostrevan::Outgame
