/*
 * Builds the tower's request body from a profile, takes the server's league into the player's own
 * record, and keeps the marks of floor rewards already taken. The league's Update copies the
 * player's entry while it is still in the stored list, then sorts that list and moves it to the
 * clone that the getters read, so the steps must keep this order.
 */
#include "player/infinite_tower.h"

#include <tuple>

#include "engine/services/wall_clock.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

void CopyRun(InfiniteTower& to, const InfiniteTower& from) {
    to.currentLevel = from.currentLevel;
    to.currentTime = from.currentTime;
    to.totalLevel = from.totalLevel;
    to.totalTime = from.totalTime;
}

}  // namespace

InfiniteTower_User::InfiniteTower_User(const User& user)
    : id(user.id),
      name(user.name),
      level(user.level),
      cards(user.GetMultiplayCards()),
      uuid(user.uuid),
      cert(user.infiniteTower.cert) {
    CopyRun(*this, user.infiniteTower);
}

int InfiniteTower_League::GetUserRank(Members& list) {
    const InfiniteTower_User* own = GetUserInfo(list);
    return own ? static_cast<int>(own - list.data()) + 1 : 0;
}

void InfiniteTower_League::Update() {
    if (const InfiniteTower_User* own = GetUserInfo(members)) {
        CopyRun(*this, *own);
        tier = own->tier;
        pre_rank = own->pre_rank;
        pre_tier = own->pre_tier;
        banned = own->banned;
    }
    SortMembers();
    updateTime = WallClock::Steady();
    notified = true;
    UpdateMembers();
}

void InfiniteTower_League::SortMembers() {
    // Highest total level first, then the shorter total time, then the lower player level.
    // Widening to 64 bits keeps the negation from overflowing.
    std::ranges::stable_sort(members, {}, [](const InfiniteTower_User& m) {
        return std::tuple(-int64_t{m.totalLevel}, m.totalTime, m.level);
    });
}

int InfiniteTower_Transaction::CalcRevivalLevel(bool win, int level, bool revived) const {
    if (!win) return 0;
    if (revived) return level;
    // With 7 stored, winning floor 9 without a revival keeps 7, while winning floor 7 or below
    // clears it.
    return revivalLevel < level ? revivalLevel : 0;
}

bool InfiniteTower_Transaction::TryGetRewardMask(int level, uint32_t& mask) {
    const bool rewarded = level >= 1 && level <= MaxLevel && level % RewardLevels == 0;
    // Floor 5 takes bit 0, floor 10 bit 1 and floor 100 bit 19, so the marks fit in the 32-bit
    // flag.
    mask = rewarded ? 1u << (level / RewardLevels - 1) : 0;
    return rewarded;
}

bool InfiniteTower_Transaction::IsRewardIn(int level) const {
    uint32_t mask;
    return TryGetRewardMask(level, mask) && (reward_flag & mask) == 0;
}

void InfiniteTower_Transaction::SetRewarded(int level) {
    uint32_t mask;
    if (TryGetRewardMask(level, mask)) reward_flag |= mask;
}

void InfiniteTower_Transaction::UpdateRewarded(int pre_seasonNum) {
    // Season 4 stores 5 here, so a second report of season 4 stops at this check and leaves the
    // marks alone.
    if (pre_seasonNum < seasonNum_reward) return;
    seasonNum_reward = pre_seasonNum + 1;
    reward_flag = 0;
}

}  // namespace Ostrevan
