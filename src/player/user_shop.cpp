// The profile's rules for what was bought: the monthly pass, the packs, limits and buffs.
#include "core/tables/db_shop.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {
namespace {

constexpr int kPremiumDays = 30;

// To the pass's last day; negative after it.
int PremiumDaysAhead(int premiumTimer) {
    // The day the pass starts counts as its first: 30 - 1 - 0 gives 29 days ahead, 0 once 29 days
    // have passed, and -1 after 30.
    return kPremiumDays - 1 - ServerTimeUtil::instance()->GetElapsedDays(premiumTimer);
}

int CountOf(const std::vector<int>& list, int value) {
    return static_cast<int>(std::ranges::count(list, value));
}

bool IsMonthReward(int shopId) {
    return shopId == DbShop::instance()->GetShopId_MonthReward();
}

}  // namespace

// A pass with days ahead is left alone, so a second start cannot refill its rewards.
void User::StartPremium() {
    if (GetPremiumRestDays() >= 1) return;
    premiumTimer = ServerTimeUtil::instance()->GetServerUnixtime();
    _premiumCount = kPremiumDays;
}

int User::GetPremiumRestDays() const {
    return premiumTimer < 1 ? 0 : std::max(PremiumDaysAhead(premiumTimer), 0);
}

bool User::ConsumePremium() {
    if (_premiumCount < 1) return false;
    --_premiumCount;
    return true;
}

// Rewards due but not yet taken. On the first day 30 - 29 leaves one; ConsumePremium brings it to
// 0, and 29 - 28 makes one due again the next day. Missed days add up and stay claimable after the
// last day.
int User::GetMonthRewardCount() const {
    return premiumTimer < 1 ? 0 : _premiumCount - GetPremiumRestDays();
}

bool User::CanBuyMonthProduct(int& restDays) const {
    restDays = GetPremiumRestDays();
    return restDays == 0 && GetMonthRewardCount() == 0;
}

bool User::IsGrowthRewarded(int stageLevel) const {
    return (stageLevel == 0 && _hasGrowthPack) || CountOf(_growthRewarded, stageLevel) > 0;
}

bool User::CanGetGrowthReward(int stageLevel) const {
    return stageLevel > 0 && stageLevel % DbShop::GrowthStep == 0 && _hasGrowthPack && !IsGrowthRewarded(stageLevel) &&
           stageLevel < MainLevel();
}

void User::SetGrowthRewarded(int stageLevel) {
    if (CanGetGrowthReward(stageLevel)) _growthRewarded.push_back(stageLevel);
}

// The first unrewarded stage below the main level, or the last such stage when all are rewarded.
// Were the step 10, level 35 with 10 and 20 rewarded would give 30, and still 30 once that is
// taken, since 40 is not below 35.
int User::GetGrowthStageLevel() const {
    if (!_hasGrowthPack || MainLevel() <= DbShop::GrowthStep) return 0;
    int stageLevel = DbShop::GrowthStep;
    while (IsGrowthRewarded(stageLevel) && stageLevel + DbShop::GrowthStep < MainLevel())
        stageLevel += DbShop::GrowthStep;
    return stageLevel;
}

bool User::IsGrowthOn() const {
    return !_hasGrowthPack || std::ssize(_growthRewarded) != DbShop::MaxGrowthStep;
}

// (MainLevel() - 1) / GrowthStep counts the stages strictly below the main level, the same bound
// as in CanGetGrowthReward. The two must change together.
bool User::HasRestGrowthReward() const {
    return _hasGrowthPack && MainLevel() > DbShop::GrowthStep &&
           std::ssize(_growthRewarded) != (MainLevel() - 1) / DbShop::GrowthStep;
}

bool User::HasBought(int shopId) const {
    return CountOf(_productBuyList, shopId) > 0;
}

// -1 means no limit, 0 means used up. A limit of 3 with the product listed once leaves 2.
int User::GetRestShopLimit(int shopId) const {
    const int limit = DbShop::instance()->GetInt(shopId, DbShop_Int::productLimit);
    return limit < 1 ? -1 : std::max(limit - CountOf(_productBuyList, shopId), 0);
}

ShopCool* User::GetShopCool(int shopId) {
    const auto cool = std::ranges::find(shopCools, shopId, &ShopCool::shopId);
    return cool == shopCools.end() ? nullptr : &*cool;
}

bool User::CheckBuyCool(int shopId) {
    return IsMonthReward(shopId) || !GetShopCool(shopId) || GetShopCool(shopId)->canBuy();
}

void User::Bought(int shopId) {
    if (IsMonthReward(shopId) || DbShop::instance()->GetInt(shopId, DbShop_Int::buyCool) <= 0) return;
    if (ShopCool* cool = GetShopCool(shopId)) return cool->Update();
    shopCools.emplace_back(shopId);
}

// Adds an entry when the type has none, so the result is never null, but asking can grow `buffs`.
Buff* User::GetBuff(UserBuffType type) {
    const auto buff = std::ranges::find(buffs, type, &Buff::type);
    return buff == buffs.end() ? &buffs.emplace_back(type) : &*buff;
}

Buff* User::GetRunningBuff(UserBuffType bought, UserBuffType fromAd) {
    for (const UserBuffType type : {bought, fromAd}) {
        if (GetBuff(type)->isOn()) return GetBuff(type);
    }
    return nullptr;
}

// Scans `buffs` directly because GetBuff may add an entry, which a const method cannot do. The
// order of each list decides: the plain type wins over its _ad type when both run.
void User::GetBuffType(UserBuffType& atkBuffType, UserBuffType& hpBuffType) const {
    const int now = ServerTimeUtil::instance()->GetUnixtime();
    const auto firstRunning = [&](std::initializer_list<UserBuffType> types) {
        for (const UserBuffType type : types) {
            if (std::ranges::any_of(buffs,
                                    [&](const Buff& buff) { return buff.type == type && buff.GetEndTime() >= now; }))
                return type;
        }
        return UserBuffType::None;
    };
    atkBuffType = firstRunning({UserBuffType::Atk, UserBuffType::Atk_ad});
    hpBuffType = firstRunning({UserBuffType::Hp, UserBuffType::Hp_ad});
}

}  // namespace Ostrevan
