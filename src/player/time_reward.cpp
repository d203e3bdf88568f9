/*
 * Turns the time since the last claim into gold, scrolls and tokens at the chest rates of the
 * player's stage. `Update` may run as often as wanted: it sets gold afresh, but draws just the
 * scrolls and tokens that are due beyond those already in `reward`. `Clear` empties `reward` and
 * starts the next period from the server's time.
 */
#include "player/time_reward.h"

#include "core/tables/db_chest.h"
#include "core/tables/db_scroll.h"
#include "player/amounts.h"
#include "player/profile_owner.h"
#include "player/random_pick.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// A column's value is what 14400 seconds yield, so a `gold_max` of 100 comes to about 600 at the
// one-day cap of 86400 seconds.
float RatePerSecond(DbChest_Int column) {
    return static_cast<float>(DbChest::instance()->GetInt(TimeReward::GetChestInfo(), column)) *
           TimeReward::REWARD_PER_SECONDS;
}

template <class Kind>
void AddOne(std::vector<Kind>& stacks, int type) {
    Kind* stack = FindStack(stacks, type);
    AddAmount((stack ? *stack : stacks.emplace_back(type)).stack, 1);
}

}  // namespace

int TimeReward::SecondsSinceClaim() {
    // Zero means that no period has begun. `Clear` then also drops what `reward` held.
    if (_lastRewardTime == 0) Clear();
    return ServerTimeUtil::instance()->GetElapsedTime(_lastRewardTime);
}

int TimeReward::GetRewardElapsedTime() {
    return std::min(SecondsSinceClaim(), MAX_TIME);
}

int TimeReward::GetRestRewardTime() {
    return std::max(REWARD_COOLTIME - SecondsSinceClaim(), 0);
}

const DbChest_Record* TimeReward::GetChestInfo() {
    const Progress* progress = CurrentUser() ? CurrentUser()->defaultStage() : nullptr;
    return progress ? DbChest::instance()->GetRecord(progress->level) : nullptr;
}

void TimeReward::GetRewardPerMinute(float& gold, float& token, float& scroll) {
    gold = RatePerSecond(DbChest_Int::gold_max) * ServerTimeUtil::MinInSec;
    token = RatePerSecond(DbChest_Int::token_max) * ServerTimeUtil::MinInSec;
    scroll = RatePerSecond(DbChest_Int::scroll_max) * ServerTimeUtil::MinInSec;
}

void TimeReward::Update() {
    // Read before the chest is checked, so the first period starts even without a chest record,
    // and before `reward` is counted, since this call may clear it.
    const auto elapsed = static_cast<float>(GetRewardElapsedTime());
    if (!GetChestInfo()) return;
    reward.gold = ToInt(RatePerSecond(DbChest_Int::gold_max) * elapsed);
    // If the rate has fallen, the difference can be negative, and then nothing is drawn and
    // nothing is taken back.
    DrawScrolls(ToInt(RatePerSecond(DbChest_Int::scroll_max) * elapsed) - reward.GetScrollCount());
    DrawTokens(ToInt(RatePerSecond(DbChest_Int::token_max) * elapsed) - reward.GetTokenCount());
    std::ranges::stable_sort(reward.scrolls, {}, &Scroll::type);
    std::ranges::stable_sort(reward.tokens, {}, &Token::type);
    reward.Update();
}

void TimeReward::DrawScrolls(int count) {
    const std::vector<int>& kinds = DbScroll::instance()->GetKeys();
    for (; count > 0 && !kinds.empty(); --count) AddOne(reward.scrolls, PickRandomId(kinds));
}

void TimeReward::DrawTokens(int count) {
    // Past this point the user exists, because `Update` goes on only when `GetChestInfo` found
    // that user's stage.
    if (count <= 0) return;
    for (std::vector<TokenRoom> candidates = CurrentUser()->GetTokenRooms(); count > 0 && !candidates.empty();
         --count) {
        const auto picked = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        AddOne(reward.tokens, picked->cardId);
        // A card leaves the draw once its room is used up. When no card has room left, the rest of
        // `count` is dropped.
        if (--picked->room == 0) candidates.erase(picked);
    }
}

void TimeReward::Clear() {
    _lastRewardTime = ServerTimeUtil::instance()->GetServerUnixtime();
    reward = {};
}

}  // namespace Ostrevan
