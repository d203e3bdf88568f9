#pragma once

#include <memory>
#include <string>

#include "core/tables/db_shop.h"
#include "player/ad.h"

namespace Ostrevan {

class DayShop;

// One offer of the shop: a row of its table, seen with the current profile.
class ShopItem {
public:
    explicit ShopItem(int shopId, const DbShop_Record* dbShop = nullptr);

    const DbShop_Record* dbShop() const { return _dbShop; }
    ShopCostType costType() const { return static_cast<ShopCostType>(GetInt(DbShop_Int::costType)); }
    ShopRewardType rewardType() const { return static_cast<ShopRewardType>(GetInt(DbShop_Int::rewardType)); }
    int order() const { return GetInt(DbShop_Int::order); }
    AdType adType() const { return static_cast<AdType>(GetInt(DbShop_Int::ad)); }
    // The profile's field whose units can pay instead of the price.
    const std::string& tokenName() const { return DbShop::instance()->GetStr(_dbShop, DbShop_Str::token); }
    bool isDayShopItem() const { return rewardType() == ShopRewardType::DayShop; }
    float cost() const;
    // A fresh bundle, and the one that the table keeps.
    std::shared_ptr<RewardFigure> reward() const;
    const RewardFigure* cachedReward() const;
    Ad* ad() const;

    // Shows what the player lacks.
    bool CanBuy() const;
    bool CanGetByToken() const;
    bool CanGetByToken(std::string& name, int& count) const;
    // A yes also marks the ad as new, unless the shop has shown it.
    bool CanGetByAd() const;
    bool CanGetByAd(AdType& typeOfAd, int& restTime) const;
    bool TryGetDiscountedAmount(int discountNumber, int& amount) const;
    float GetDiscountedCost(int discountNumber) const;

    int id;

private:
    int GetInt(DbShop_Int column) const { return DbShop::instance()->GetInt(_dbShop, column); }
    const DayShop* FindDayShop() const;

    const DbShop_Record* _dbShop;
};

}  // namespace Ostrevan
