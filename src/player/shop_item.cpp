/*
 * Works out the price of a shop offer and whether the player can get it by paying, with a token or
 * through an ad. An ordinary offer takes its price and goods from the shop table, while a day shop
 * offer finds its goods in the profile by id. Only the id and the table row are kept here; the
 * answers are worked out anew on each call, so they follow the profile.
 */
#include "player/shop_item.h"

#include "core/tables/db_scroll.h"
#include "player/data_mngr.h"

namespace Ostrevan {

// A caller that already has the row can pass it and save the lookup.
ShopItem::ShopItem(int shopId, const DbShop_Record* dbShop)
    : id(shopId), _dbShop(dbShop ? dbShop : DbShop::instance()->GetRecord(shopId)) {}

const DayShop* ShopItem::FindDayShop() const {
    return isDayShopItem() && DataMngr::instance() ? DataMngr::instance()->GetUserDayShopWithId(id) : nullptr;
}

float ShopItem::cost() const {
    const DayShop* offer = FindDayShop();
    // Only a day shop offer of scrolls sold for gold is priced by its contents; the rest use the
    // table's cost.
    if (!offer || offer->scrolls.empty() || costType() != ShopCostType::Gold)
        return DbShop::instance()->GetFloat(_dbShop, DbShop_Float::cost);

    // Three scrolls at 100 and two at 50 come to 400.
    float sum = 0;
    for (const Scroll& scroll : offer->scrolls)
        sum +=
            static_cast<float>(int64_t{DbScroll::instance()->GetInt(scroll.type, DbScroll_Int::price)} * scroll.stack);
    return sum;
}

const RewardFigure* ShopItem::cachedReward() const {
    return isDayShopItem() ? FindDayShop() : DbShop::instance()->GetCachedRewardFigure(_dbShop);
}

std::shared_ptr<RewardFigure> ShopItem::reward() const {
    const RewardFigure* kept = cachedReward();
    // Copied, so that the caller can draw or add to the bundle without changing the kept one.
    return kept ? std::make_shared<RewardFigure>(*kept) : nullptr;
}

Ad* ShopItem::ad() const {
    return DataMngr::instance() ? DataMngr::instance()->GetAd(adType()) : nullptr;
}

bool ShopItem::CanBuy() const {
    const User* user = CurrentUser();
    if (!user || (rewardType() == ShopRewardType::Token && !user->CanGetCharacterToken())) return false;
    // A token takes the place of the price, so neither the currency nor the purchased mark is
    // checked after this.
    if (CanGetByToken()) return true;

    // Offers with another cost type pass both tests, as there is no balance to compare here.
    const bool lacksGems = costType() == ShopCostType::Gem && cost() > static_cast<float>(user->gem);
    const bool lacksGold = costType() == ShopCostType::Gold && cost() > static_cast<float>(user->gold);
    if (lacksGems || lacksGold) {
        if (IDataMngrUI* ui = DataMngr::instance()->ui())
            lacksGems ? ui->ShowError_NotEnoughGem() : ui->ShowError_NotEnoughGold();
        return false;
    }
    // A day shop offer can be bought once, and not at all when the profile no longer has it.
    return !isDayShopItem() || (FindDayShop() && !FindDayShop()->purchased);
}

bool ShopItem::CanGetByToken() const {
    std::string name;
    int count;
    return CanGetByToken(name, count);
}

bool ShopItem::CanGetByToken(std::string& name, int& count) const {
    name = tokenName();
    // An offer without a token name, or a missing profile, counts as zero tokens.
    count = !name.empty() && CurrentUser() ? CurrentUser()->GetPropValue(name) : 0;
    return count > 0;
}

bool ShopItem::CanGetByAd() const {
    AdType typeOfAd;
    int restTime;
    return CanGetByAd(typeOfAd, restTime);
}

bool ShopItem::CanGetByAd(AdType& typeOfAd, int& restTime) const {
    typeOfAd = adType();
    const Ad* slot = typeOfAd > AdType::None ? ad() : nullptr;
    // Set before the refusals below, so the caller can show the wait even when the answer is no.
    restTime = slot ? slot->restTime() : 0;
    if (!slot) return false;

    DataMngr& data = *DataMngr::instance();
    if (rewardType() == ShopRewardType::Buff) {
        const RewardFigure* goods = cachedReward();
        if (!goods || goods->buffs.empty()) return false;
        const int buffRestTime = data.GetBuffBuyRestTime(goods->buffs.front().type);
        // The longer wait is reported: 30 seconds for the ad and 120 for the buff give 120.
        restTime = std::max(restTime, buffRestTime);
        if (buffRestTime > 0) return false;
    }
    // A slot that has an ad must have it loaded; one without an ad needs only `canRewarded`.
    if (!slot->canRewarded() || (slot->HasAd() && !slot->isLoaded())) return false;

    const int kind = static_cast<int>(typeOfAd);
    if (!data.cachedRewardableShopAd->Contains(kind)) data.cachedRewardableShopAd->Add(kind);
    return true;
}

bool ShopItem::TryGetDiscountedAmount(int discountNumber, int& amount) const {
    const int stacks = std::min(discountNumber, GetInt(DbShop_Int::discountMaxStack));
    // Five stacks with a limit of 3 and a discount of 10 take off 30. Negative values count as 0,
    // so a discount never raises the price.
    amount = std::max(stacks, 0) * std::max(GetInt(DbShop_Int::discount), 0);
    return amount > 0;
}

float ShopItem::GetDiscountedCost(int discountNumber) const {
    int amount;
    // The result can be ignored, since `amount` is set to 0 when there is no discount.
    TryGetDiscountedAmount(discountNumber, amount);
    return cost() - static_cast<float>(amount);
}

}  // namespace Ostrevan
