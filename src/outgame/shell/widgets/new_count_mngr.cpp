/*
 * Counts new things in the player's data and writes them to three badges once a second. The badges
 * ask the hub for their numbers rather than calling GetNewCount here, so without a hub they are
 * hidden.
 */
#include "outgame/shell/widgets/new_count_mngr.h"

#include "player/amounts.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

namespace {

int Unless(const ButtonLock* lock, int64_t count) {
    // A locked mode counts as 0, which also keeps its badge hidden.
    return lock && lock->IsLockedLevel() ? 0 : ClampAmount(count);
}

void ShowBadge(Label* badge, NewCountType type) {
    if (!badge) return;
    const int count = IOutgameHub::instance ? IOutgameHub::instance->GetNewCount(type, 0) : 0;
    badge->SetText(std::to_string(count));
    SetActive(badge, count > 0);
}

}  // namespace

int NewCountMngr::GetNewCount(NewCountType newCountType, int /*id*/) const {
    const User* user = CurrentUser();
    if (!user) return 0;
    const DataStore<int>* seenCards = IProfileOwner::current->GetSeenCards();
    switch (newCountType) {
        // Widened before adding, so the sum of two large key counts cannot overflow an int.
        case NewCountType::Key: return Unless(_shopModeLock, int64_t{user->boxKey} + user->goldKey);
        case NewCountType::BoxKey: return Unless(_shopModeLock, user->boxKey);
        case NewCountType::GoldKey: return Unless(_shopModeLock, user->goldKey);
        case NewCountType::Card: return Unless(_characterModeLock, seenCards ? seenCards->NewCount() : 0);
        // Level 12 with talent 9 gives 3.
        case NewCountType::Talent: return Unless(_talentmodeLock, int64_t{user->level} - user->talent);
        default: return 0;
    }
}

Task NewCountMngr::Refresh() {
    while (true) {
        ShowBadge(_key, NewCountType::Key);
        ShowBadge(_card, NewCountType::Card);
        ShowBadge(_talent, NewCountType::Talent);
        co_await Seconds(1);
    }
}

}  // namespace Ostrevan::Outgame
