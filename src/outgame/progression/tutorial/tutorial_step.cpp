/*
 * Compares the listed tutorials' ids with the user's tutorial number and writes the resulting
 * position to the label.
 */
#include "outgame/progression/tutorial/tutorial_step.h"

#include "engine/base/format.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

void TutorialStep::UpdateStep() {
    if (!_label) return;
    const int count = static_cast<int>(_tutorials.size());
    const User* user = CurrentUser();
    // Steps back to the last tutorial below the user's number: ids 1, 2, 3 and number 2 leave 1
    // done, shown as "2/3". With all three done the minimum keeps it at "3/3"; without a user it
    // is "1/3".
    int done = user ? count : 0;
    while (done > 0 && !(_tutorials[done - 1] && _tutorials[done - 1]->GetTutorialId() < user->tutorial)) --done;
    _label->SetText(count == 0 ? "" : FormatText("{0}/{1}", std::min(done + 1, count), count));
}

}  // namespace Ostrevan::Outgame
