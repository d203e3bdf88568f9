/*
 * Works out a stage's stars from its stored bits and the current user's progress.
 */
#include "player/progress.h"

#include <bit>

#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan {

int Stage::GetStar(int flag) {
    return std::popcount(static_cast<unsigned>(flag & static_cast<int>(Stage_Star::All)));
}

int Stage::flag() const {
    const Progress* progress = CurrentUser() ? CurrentUser()->GetProgress(type) : nullptr;
    // The progress level is the highest playable stage, so at level 5 stages 1 to 4 count as won.
    return progress && level < progress->level ? starFlag | static_cast<int>(Stage_Star::Win) : starFlag;
}

void Stage::AddFlag(Stage_Star mask) {
    if (mask == Stage_Star::Box || mask == Stage_Star::Time) starFlag |= static_cast<int>(mask);
}

}  // namespace Ostrevan
