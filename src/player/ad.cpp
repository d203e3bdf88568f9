/*
 * Works out whether a rewarded ad may be claimed again and how long the wait is, from the table's
 * limits and the stored time and count of the last view. Nothing here changes that time or count;
 * whoever records a view must update both.
 */
#include "player/ad.h"

#include "core/tables/db_ad.h"
#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

// Users without ads count as having a video that is loaded, so their rewards stay reachable.
bool SkipsVideos() {
    return CurrentUser() && CurrentUser()->NoAd();
}

}  // namespace

int Ad::period() const {
    return DbAd::instance()->GetInt(type, DbAd_Int::period);
}
int Ad::period_offset() const {
    return DbAd::instance()->GetInt(type, DbAd_Int::period_offset);
}
int Ad::max() const {
    return DbAd::instance()->GetInt(type, DbAd_Int::max);
}
int Ad::cool() const {
    return DbAd::instance()->GetInt(type, DbAd_Int::cool);
}
const std::string& Ad::adId() const {
    return DbAd::instance()->GetStr(type, DbAd_Str::android);
}
const RewardFigure* Ad::cachedReward() const {
    return DbAd::instance()->GetCachedRewardFigure(type);
}

std::shared_ptr<RewardFigure> Ad::reward() const {
    return IProfileOwner::current ? IProfileOwner::current->GetAdRewardFigure(static_cast<int>(type)) : nullptr;
}

bool Ad::isOnPeriod() const {
    return ServerTimeUtil::instance()->IsOnPeriod(timer, period(), period_offset());
}

int Ad::restTime() const {
    // With the quota used up, the end of the cool-down would not help, so the wait runs to the
    // next period.
    if (period() > 0 && isOnPeriod() && count >= max()) return nextRestTime();
    return ServerTimeUtil::instance()->GetRestTime(timer, period(), cool(), period_offset());
}

int Ad::nextRestTime() const {
    return ServerTimeUtil::instance()->GetRestTime(period(), period_offset());
}

bool Ad::canRewarded() const {
    // The count belongs to the period of the last view, so in a new one it no longer applies.
    if (!isOnPeriod()) return true;
    // Without a cool-down only the quota matters: with a max of 3, a count of 2 passes and 3 does
    // not.
    if (period() >= 1 && cool() <= 0) return count < max();
    return restTime() < 1 && (max() < 1 || count < max());
}

int Ad::canRestCount() const {
    if (!isOnPeriod()) return max();
    // Never negative: a max of 5 with a count of 7 gives 0.
    return count >= max() ? 0 : max() - count;
}

bool Ad::HasAd() const {
    return !adId().empty() || SkipsVideos();
}

bool Ad::isLoaded() const {
    return (IProfileOwner::current && IProfileOwner::current->IsAdLoaded()) || SkipsVideos();
}

void Ad::SetOld() const {
    DataStore<int>* seen = IProfileOwner::current ? IProfileOwner::current->GetSeenShopAds() : nullptr;
    if (seen) seen->Save(static_cast<int>(type));
}

}  // namespace Ostrevan
