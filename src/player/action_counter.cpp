/*
 * Counts player actions, mostly as a running total paired with a daily figure. The counting
 * methods do not look at the date, so CheckDayChange has to run first for a new day's actions to
 * start from zero. Ad views and shop purchases are passed on to the gamble counters according to
 * their kind.
 */
#include "player/action_counter.h"

#include "core/tables/db_shop.h"
#include "player/amounts.h"
#include "player/reward_figure.h"
#include "player/server_time_util.h"

namespace Ostrevan {
namespace {

// Maps grade 1 to index 0 and so on, for both writing and reading. The accepted range follows the
// array's size, so a further grade needs only its field and an entry here.
constexpr int ActionCounter::*kItemGets[] = {&ActionCounter::itemGet_grade1, &ActionCounter::itemGet_grade2,
                                             &ActionCounter::itemGet_grade3, &ActionCounter::itemGet_grade4,
                                             &ActionCounter::itemGet_grade5};

bool IsCountedGrade(int grade) {
    return grade >= 1 && grade <= std::ssize(kItemGets);
}

void Count(int& total, int& daily, int64_t amount = 1) {
    AddAmount(total, amount);
    AddAmount(daily, amount);
}

}  // namespace

void ActionCounter::CheckDayChange(int time) {
    // dayCheckTime moves only when the day has changed, so it holds the first check of the day and
    // not the latest.
    if (ServerTimeUtil::instance()->IsInDayLimit(time, dayCheckTime)) return;
    // Each counter with a _daily twin is cleared here and the totals stay. A new daily counter
    // must join this list, or it would never start over.
    stagePlay_daily = towerPlay_daily = sprintPlay_daily = stageGoalGet_daily = 0;
    tokenGamble_daily = itemGamble_daily = itemCompose_daily = itemLevelUp_daily = 0;
    dayCheckTime = time;
}

void ActionCounter::IncStagePlay() {
    Count(stagePlay, stagePlay_daily);
}
void ActionCounter::IncTowerPlay() {
    Count(towerPlay, towerPlay_daily);
}
void ActionCounter::IncStageGoalGet() {
    Count(stageGoalGet, stageGoalGet_daily);
}
void ActionCounter::IncItemCompose() {
    Count(itemCompose, itemCompose_daily);
}
void ActionCounter::IncItemLevelUp() {
    Count(itemLevelUp, itemLevelUp_daily);
}

void ActionCounter::UpdateSprintMaxTier(int tier) {
    sprintMaxTier = std::max(sprintMaxTier, tier);
}

void ActionCounter::IncSprintPlay(int tier) {
    UpdateSprintMaxTier(tier);
    Count(sprintPlay, sprintPlay_daily);
}

void ActionCounter::IncSprintSeasonReward(int tier) {
    UpdateSprintMaxTier(tier);
    ++sprintSeasonReward;
}

void ActionCounter::IncTokenGamble(const RewardFigure* bundle) {
    if (!bundle) return;
    // Adds up the amounts, so entries of 3 and 5 count as 8. IncItemGamble counts entries instead,
    // so two items count as 2.
    for (const Token& entry : bundle->tokens) Count(tokenGamble, tokenGamble_daily, entry.count);
}

void ActionCounter::IncItemGamble(const RewardFigure* bundle) {
    if (bundle) Count(itemGamble, itemGamble_daily, std::ssize(bundle->items));
}

void ActionCounter::IncShowAd(AdType adType, const RewardFigure* bundle) {
    IncAdSuccess(static_cast<int>(adType));
    if (adType == AdType::Box || adType == AdType::GoldBox) IncItemGamble(bundle);
    if (adType == AdType::TokenBox || adType == AdType::BigTokenBox) IncTokenGamble(bundle);
}

void ActionCounter::IncAdSuccess(int adId) {
    const auto counter = std::ranges::find(adSuccess, adId, &AdSuccessCounter::id);
    // The first success of an ad appends its entry with a count of 1; later ones find it, so each
    // id appears once.
    if (counter == adSuccess.end()) return adSuccess.push_back({adId, 1});
    ++counter->count;
}

void ActionCounter::IncShopBuy(ShopRewardType shopRewardType, const RewardFigure* bundle) {
    if (shopRewardType == ShopRewardType::Token) IncTokenGamble(bundle);
    if (shopRewardType == ShopRewardType::Item) IncItemGamble(bundle);
}

void ActionCounter::IncItemGet(int grade) {
    // Grades outside 1 to 5 are ignored here and read as 0 in GetItemGet, which keeps the index
    // inside the array.
    if (IsCountedGrade(grade)) ++(this->*kItemGets[grade - 1]);
}

int ActionCounter::GetItemGet(int grade) const {
    return IsCountedGrade(grade) ? this->*kItemGets[grade - 1] : 0;
}

bool ActionCounter::IncCloudSave() {
    // std::exchange sets the flag and returns its old value, so the test and the mark are one
    // step.
    return !std::exchange(cloudSave, true);
}

void ActionCounter::IncSweepRewardUp(int sweepCount) {
    // Only sweeps beyond the first count: 5 add 4, while 1 or fewer add nothing.
    if (sweepCount > 1) AddAmount(extraSweepRewardUp, sweepCount - 1);
}

}  // namespace Ostrevan
