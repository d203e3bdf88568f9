// The shop, the monthly pass and the growth pack.
#include "core/tables/db_ingame_rule.h"
#include "player/amounts.h"
#include "player/answer.h"
#include "player/data_mngr.h"

namespace Ostrevan {

namespace {

// Sells goods and pays out what the monthly pass and the growth pack bring. Buy() checks the
// player and the goods, takes a key or a currency, grants the reward and then records the
// purchase; goods paid by an ad leave this path early for ShowRewardAd(). The catalogue is built
// from the shop table on first use and shared through GetShopItems(). A reward type with a
// purchase limit needs its case in both CanTake() and RecordPurchase(), which check the limit and
// mark it as used.
constexpr int kDayShopTypes = 10000;
constexpr int kLastEarlyGrowthStage = 100;
constexpr int kEarlyGrowthGems = 300;
constexpr int kLateGrowthGems = 400;

int PremiumDayShopId() {
    return DbIngameRule::instance()->GetIntValue(IngameRule::PremiumDayShopId);
}

bool IsListed(ShopRewardType type) {
    return type > ShopRewardType::None && type < ShopRewardType::Size && type != ShopRewardType::Revival &&
           type != ShopRewardType::MonthReward;
}

bool CanTake(const User& user, const ShopItem& goods) {
    int restDays;
    switch (goods.rewardType()) {
        case ShopRewardType::Token: return user.CanGetCharacterToken();
        case ShopRewardType::DayShop: return false;
        case ShopRewardType::StarterPack: return user.CanBuyStarterPack();
        case ShopRewardType::Month: return user.CanBuyMonthProduct(restDays);
        case ShopRewardType::LimitedPackage: return user.GetRestShopLimit(goods.id) != 0;
        case ShopRewardType::GrowthPack: return user.CanBuyGrowthPack();
        default: return true;
    }
}

void RecordPurchase(User& user, const ShopItem& goods) {
    user.Bought(goods.id);
    switch (goods.rewardType()) {
        case ShopRewardType::StarterPack: return user.SetHaveStarterPack();
        case ShopRewardType::Month: return user.StartPremium();
        case ShopRewardType::LimitedPackage: return user.SetShopProductBuy(goods.id);
        case ShopRewardType::GrowthPack: return user.SetHaveGrowthPack();
        default: return;
    }
}

// A balance equal to the price is enough: 50 against 50 leaves 0. If it is short, nothing is
// taken.
bool Spend(int& balance, int price) {
    if (balance < price) return false;
    // The price is widened before its sign is turned, since the negative of the lowest int does
    // not fit an int.
    AddAmount(balance, -int64_t{price});
    return true;
}

// Takes one key at most, whatever the price. With no matching key it takes nothing, and Buy() goes
// on to the regular price.
bool SpendKey(User& user, const ShopItem& goods) {
    return (goods.tokenName() == "boxKey" && Spend(user.boxKey, 1)) ||
           (goods.tokenName() == "goldKey" && Spend(user.goldKey, 1));
}

}  // namespace

// The returned reference holds until MakeShopItems() runs again, as emplace() there destroys the
// old vector.
const std::vector<ShopItem>& DataMngr::GetShopItems() {
    if (!_shopItems) MakeShopItems();
    return *_shopItems;
}

void DataMngr::MakeShopItems() {
    std::vector<ShopItem>& list = _shopItems.emplace();
    for (const int id : DbShop::instance()->GetKeys()) {
        if (const ShopItem goods(id); IsListed(goods.rewardType())) list.push_back(goods);
    }
    // Stable, so goods with the same order stay in the sequence of the table's keys.
    std::ranges::stable_sort(list, {}, &ShopItem::order);
}

const ShopItem* DataMngr::GetShopItemForEnergy() {
    GetShopItems();
    return nullptr;
}

std::shared_ptr<RewardFigure> DataMngr::GetShopRewardFigure(int shopId) {
    return RewardFigure::MakeFromDbJson(DbShop::instance()->GetStr(shopId, DbShop_Str::rewardJson));
}

void DataMngr::Buy(int shopId, int buyStack, SuccessFailDelegate callback) {
    ClearRewards();
    const ShopItem goods(shopId);
    if (!_user || !_user->CheckBuyCool(shopId) || !goods.dbShop()) return Answer(callback, false);
    if (goods.costType() == ShopCostType::Ad) return ShowRewardAd(goods.adType(), std::move(callback));
    if (!CanTake(*_user, goods)) return Answer(callback, false);

    if (!SpendKey(*_user, goods)) {
        // Without a key, this is the only one of the goods costing time that can be had. The
        // others reach PayForGoods(), which takes gems and gold alone and refuses them.
        if (goods.costType() == ShopCostType::Time && shopId == PremiumDayShopId())
            return GetMonthReward(std::move(callback));
        if (!PayForGoods(goods, buyStack)) return Answer(callback, false);
    }
    _user->actCounter.IncShopBuy(goods.rewardType(), goods.cachedReward());
    GetReward(goods.cachedReward());
    RecordPurchase(*_user, goods);
    LevelUpAndSucceed(callback);
}

bool DataMngr::PayForGoods(const ShopItem& goods, int buyStack) {
    int discount;
    goods.TryGetDiscountedAmount(buyStack, discount);
    const int price = ToInt(goods.cost()) - discount;
    return (goods.costType() == ShopCostType::Gem && Spend(_user->gem, price)) ||
           (goods.costType() == ShopCostType::Gold && Spend(_user->gold, price));
}

void DataMngr::GetMonthReward(SuccessFailDelegate callback) {
    ClearRewards();
    const DbShop& shop = *DbShop::instance();
    // ConsumePremium() stands last because it uses up part of the pass: the earlier tests keep it
    // from running when there is no player or no such row.
    if (!_user || !shop.HasData(shop.GetShopId_MonthReward()) || !_user->ConsumePremium())
        return Answer(callback, false);
    GetReward(shop.GetCachedRewardFigure(PremiumDayShopId()));
    LevelUpAndSucceed(callback);
}

int DataMngr::GetGrowthRewardGem(int stageLevel) {
    // Stage 100 gives 300 gems and stage 101 gives 400. Stage 0 stands for the pack itself and
    // gives its gems; a negative stage gives 0.
    if (stageLevel > 0) return stageLevel <= kLastEarlyGrowthStage ? kEarlyGrowthGems : kLateGrowthGems;
    const RewardFigure* pack = DbShop::instance()->GetCachedRewardFigure_GrowthPack();
    return stageLevel == 0 && pack ? pack->gem : 0;
}

void DataMngr::GetGrowthReward(int stageLevel, SuccessFailDelegate callback) {
    ClearRewards();
    if (!_user || !_user->CanGetGrowthReward(stageLevel)) return Answer(callback, false);
    GrantGems(GetGrowthRewardGem(stageLevel));
    _user->SetGrowthRewarded(stageLevel);
    SucceedAndSave(callback);
}

int DataMngr::GetBuffBuyRestTime(UserBuffType type) const {
    if (!_user) return 0;
    const Buff* buff = nullptr;
    // The plain types are looked up by type, the _ad types through getters of their own; any other
    // type leaves buff null and gives 0.
    if (type == UserBuffType::Atk || type == UserBuffType::Hp) buff = _user->GetBuff(type);
    if (type == UserBuffType::Atk_ad) buff = _user->GetBuff_Atk();
    if (type == UserBuffType::Hp_ad) buff = _user->GetBuff_Hp();
    return buff && buff->isOn() ? buff->GetRestTime() : 0;
}

bool DataMngr::HasNewShopAd() {
    return std::ranges::any_of(GetShopItems(), [this](const ShopItem& goods) {
        // NewCount() does not depend on the goods, so it is asked only once some goods can be had
        // by an ad.
        return goods.CanGetByAd() && cachedRewardableShopAd->NewCount() > 0;
    });
}

// Points into the player's own list, so the result holds only until that list changes or the
// player is replaced.
DayShop* DataMngr::GetUserDayShop(int type) const {
    if (!_user) return nullptr;
    const auto offer = std::ranges::find(_user->dayShops, type, &DayShop::type);
    return offer == _user->dayShops.end() ? nullptr : &*offer;
}

DayShop* DataMngr::GetUserDayShopWithId(int shopId) const {
    // The last four digits are the type: 20003 gives 3.
    return GetUserDayShop(shopId % kDayShopTypes);
}

void DataMngr::UpdateDayShop(SuccessFailDelegate callback) {
    Answer(callback, false);
}

}  // namespace Ostrevan
