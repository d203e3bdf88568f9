/*
 * Checks the older shop's tab bar and the effect played for a sold card. The bar tests build an
 * all tab and five group tabs from JSON, switch tabs by tapping or through ChangeTab, and read
 * back the visible buttons, the listed kinds of goods and the number of change calls. The card
 * test builds its own cell and effect and needs no bar.
 */
#include "outgame/collection/legacy/sell_card.h"
#include "outgame/legacy_screens.h"
#include "outgame/shop/legacy/shop_tab.h"

namespace Ostrevan::Outgame {
namespace {

using Legacy::SellCard;
using Legacy::ShopTab;
using testing::ElementsAre;
using testing::ElementsAreArray;

class LegacyShopTab : public Testing::LegacyScreens {
protected:
    // The bar with the all tab and five group tabs.
    ShopTab* Open() {
        std::string tabs;
        // The entries begin with a comma because they follow the All child in the same JSON array.
        // Doubled braces come out of fmt::format as single ones.
        for (int tab = 0; tab < 5; ++tab)
            tabs += fmt::format(R"(, {{"name": "Tab{}", "Widget": {{"size": 100}}, "Button": {{}}}})", tab);
        tab = Make<ShopTab>(fmt::format(R"({{"name": "Tabs", "Grid": {{"cell": 110}},
            "ShopTab": {{"_grid": "$", "_tabForAll": "$All", "_tabs": ["$Tab0", "$Tab1", "$Tab2", "$Tab3", "$Tab4"]}},
            "children": [{{"name": "All", "Widget": {{"size": 100}}, "Button": {{}}}}{}]}})",
                                        tabs));
        tab->SetOnTabChanged([this] { ++changes; });
        return tab;
    }
    // Which of the all tab and the five tabs show.
    std::vector<bool> Visible() const {
        std::vector<bool> visible{Active("All")};
        for (int index = 0; index < 5; ++index) visible.push_back(Active(fmt::format("Tab{}", index)));
        return visible;
    }
    std::vector<ShopRewardType> Listed() {
        std::vector<ShopRewardType> listed;
        const ShopTab::RewardsInTab& kinds = tab->GetRewardsInTab();
        // The flags are read by rising enum value, so expected lists have to be written in enum
        // order, not in tab order.
        for (int kind = 0; kind < ShopTab::kRewardTypeCount; ++kind) {
            if (kinds[kind]) listed.push_back(static_cast<ShopRewardType>(kind));
        }
        return listed;
    }
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }

    ShopTab* tab = nullptr;
    int changes = 0;
};

TEST_F(LegacyShopTab, TheFirstTapOpensTheBarAndTheSecondChoosesATab) {
    Open();
    EXPECT_THAT(Visible(), ElementsAre(true, false, false, false, false, false));
    Click(Part<Button>("All"));
    EXPECT_TRUE(tab->IsTabSelecting());
    EXPECT_THAT(Visible(), ElementsAre(true, true, true, true, true, true));
    Click(Part<Button>("Tab2"));
    EXPECT_EQ(tab->curTabIndex(), 2);
    // Opening the bar was not a change; the one call comes from choosing Tab2, after which the bar
    // folds to that tab alone.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(Visible(), ElementsAre(false, false, false, true, false, false));
}

TEST_F(LegacyShopTab, EachTabListsItsKindsOfGoodsAndNoTabListsEveryMappedKind) {
    using enum ShopRewardType;
    Open();
    const std::vector<ShopRewardType> mapped = {Gold, Gem, Scroll, Wyvel, StarterPack, Month};
    EXPECT_THAT(Listed(), ElementsAreArray(mapped));
    tab->ChangeTab(2);
    EXPECT_THAT(Listed(), ElementsAre(Gold, Gem));
    tab->ChangeTab(0);
    // Tabs 2 and 0 together cover the six mapped kinds, two and four of them.
    EXPECT_THAT(Listed(), ElementsAre(Scroll, Wyvel, StarterPack, Month));
    // Tab 7 names no tab of the five: the bar shows the all tab and lists everything.
    tab->ChangeTab(7);
    EXPECT_THAT(Visible(), ElementsAre(true, false, false, false, false, false));
    EXPECT_THAT(Listed(), ElementsAreArray(mapped));
    // Kinds that belong to no tab answer -1, and they are absent from the full list above too.
    for (ShopRewardType kind : {Energy, Item, Token, Buff, Package, LimitedPackage, GrowthPack})
        EXPECT_EQ(tab->GetRewardTabIndex(kind), -1);
}

TEST_F(LegacyShopTab, AHiddenBarOnlyRecordsTheTabUntilItIsShownAgain) {
    Open();
    root->SetActive(false);
    tab->ChangeTab(2);
    EXPECT_EQ(changes, 0);
    // The goods already follow the recorded tab although the change handler was not called; the
    // buttons catch up when the bar is shown.
    EXPECT_THAT(Listed(), testing::ElementsAre(ShopRewardType::Gold, ShopRewardType::Gem));
    root->SetActive(true);
    EXPECT_THAT(Visible(), ElementsAre(false, false, false, true, false, false));
    tab->ClearTab();
    EXPECT_THAT(Visible(), ElementsAre(true, false, false, false, false, false));
}

TEST_F(LegacyShopTab, ASoldCardsEffectClosesTheGapAndEndsOnceEvenWhenCutShort) {
    CardButton* cell = Make<CardButton>(Testing::kCardCell);
    cell->Set(data->GetUserCard(2));
    // The effect starts inactive, so the check after Play proves that Play turned it on.
    SellCard* effect = Make<SellCard>(R"({"name": "Sold", "active": false, "SellCard": {}})");
    int repositions = 0;
    int ends = 0;
    effect->Play(
        cell, 0, 0, [&] { ++repositions; }, [&] { ++ends; });
    EXPECT_TRUE(effect->node()->IsActive());
    EXPECT_FALSE(cell->node()->IsActive());
    EXPECT_EQ(cell->GetCardDotId(), -1);

    // No frames run in this test, so the steps of the effect are called by hand. Hiding straight
    // after cuts it short, and the second Hide must not report the end again.
    effect->RepositionCardGrid();
    effect->Hide();
    effect->Hide();
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->node()->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
