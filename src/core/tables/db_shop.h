/*
 * Declares the shop table: the kinds of cost, reward and sprite, the columns, the record of one
 * offer and the table over them. The record names rewardJson as the column its reward base works
 * with. The table finds its special offers by scanning for their reward type instead of fixing
 * their ids in code, and their reward figures are then fetched by the id found.
 */
#pragma once

#include "core/tables/reward_table.h"

namespace Ostrevan {

// Time is the monthly reward's daily claim.
enum class ShopCostType { None = -1, Cash, Gold, Gem, Time, Ad, BoxKey = 11, GoldKey };

// Compared with the numbers in the `rewardType` column, so a value must not shift: Buff is set to
// 10, which leaves 9 out and makes StarterPack 12.
enum class ShopRewardType {
    None,
    Gold,
    Gem,
    Energy,
    Revival,
    Scroll,
    Item,
    Wyvel,
    Token,
    Buff = 10,
    DayShop,
    StarterPack,
    Month,
    MonthReward,
    Package,
    LimitedPackage,
    GrowthPack,
    Size
};

// The order is that of the column list in DbShop_Record::GetSpriteName, which these values index.
enum class ShopSpriteType { Icon, Bg, Frame, SalesBg, SalesFrame, SalesArrow, RestTimeBg };

OSV_COLUMNS(DbShop, Ints(costType, discount, discountMaxStack, rewardType, ad, buyCool, order, productLimit),
            Floats(cost), Bools(),
            Strs(icon, icon_closed, icon_opened, icon_bg, icon_info, icon_frame, icon_salesBg, icon_salesFrame,
                 icon_salesArrow, icon_restTimeBg, rewardJson, token, extraText),
            IntArrs(), Locals(name, Text, info));

// One offer.
class DbShop_Record : public RewardDbRecord<DbShop_Columns, DbShop_Str::rewardJson> {
public:
    // A null record gives an empty name and an empty atlas.
    static std::string GetSpriteName(const DbShop_Record* record, ShopSpriteType spriteType, Asset<Atlas>& atlas);
    static void SetSprite(Sprite* sprite, const DbShop_Record* record, ShopSpriteType spriteType);
    std::string GetRecordSpriteName(ShopSpriteType spriteType, Asset<Atlas>& atlas) const {
        return GetSpriteName(this, spriteType, atlas);
    }
    void SetRecordSprite(Sprite* sprite, ShopSpriteType spriteType) const { SetSprite(sprite, this, spriteType); }
    std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const override;

protected:
    // `cost` is the one float column, so this formats prices.
    std::string GetFloatLabelText(Float t) const override { return FormatNumber(GetFloat(t), "N0"); }
};

// The shop's goods, by shop id.
class DbShop : public RewardDbTable<DbShop, DbShop_Record> {
public:
    // The growth pack pays out every GrowthStep stage levels.
    static constexpr int GrowthStep = 10;
    static constexpr int MaxGrowthStep = 20;

    // -1 when the shop has no such offer.
    int GetShopId_StarterPack() const { return FindLast(ShopRewardType::StarterPack); }
    int GetShopId_MonthReward() const { return FindLast(ShopRewardType::MonthReward); }
    int GetShopId_GrowthPack() const { return FindLast(ShopRewardType::GrowthPack); }

    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure_StarterPack() const {
        // The id is searched for anew on each call, and -1 is passed on when there is no such
        // offer.
        return GetCachedRewardFigure<Figure>(GetShopId_StarterPack());
    }
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure_MonthReward() const {
        return GetCachedRewardFigure<Figure>(GetShopId_MonthReward());
    }
    template <class Figure = RewardFigure>
    const Figure* GetCachedRewardFigure_GrowthPack() const {
        return GetCachedRewardFigure<Figure>(GetShopId_GrowthPack());
    }

    // A missing row hides the sprite.
    void SetSprite(Sprite* sprite, Row row, ShopSpriteType spriteType) const {
        Record::SetSprite(sprite, row, spriteType);
    }
    // False, changing nothing, when there is nothing to set.
    bool SetInfoButton(Button* button, int shopId, bool setNormal, bool setPressed, bool setDisabled) const;

private:
    // Walks the whole table in file order and gives the last id of that type, or -1.
    int FindLast(ShopRewardType type) const;
};

}  // namespace Ostrevan
