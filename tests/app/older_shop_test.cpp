// The older shop panel, opened from its own template over the outgame with the shipped goods: its groups, purchases
// made by tapping a goods and then Buy or Cancel, and its labels in every language.
#include <gmock/gmock.h>

#include <sstream>

#include "app/past_the_welcome.h"
#include "app/text_fit.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/legacy/shop_mode.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

class OlderShopInGame : public PastTheWelcomeTest {
protected:
    void Start(std::string_view language) {
        PlayPastTheWelcomeIn(language);
        ASSERT_TRUE(DataMngr::instance() && DataMngr::instance()->user());
        // The first steps' tutorial lies over everything, and the panel is not among its steps.
        driver->FindNode("Screens/Tutorial").SetActive(false);
        Node* ui = driver->FindNode("Screens").Parent();
        shop = Instantiate(Templates::Load("ui/outgame/shop/older_shop"), ui)->GetComponent<ShopMode>();
        shop->node()->SetActive(true);
        driver->RunFrames(2);
    }

    static User& user() { return *CurrentUser(); }
    Node& Group(std::string_view name) const { return *shop->node()->FindDeep("Groups")->Find(name); }
    std::vector<int> GoodsIn(std::string_view group) const {
        std::vector<int> ids;
        for (const GoodsButton* goods : Group(group).GetComponentsInChildren<GoodsButton>()) ids.push_back(goods->id());
        return ids;
    }
    GoodsButton* Goods(int shopId) const {
        for (GoodsButton* goods : shop->node()->FindDeep("Groups")->GetComponentsInChildren<GoodsButton>()) {
            if (goods->id() == shopId) return goods;
        }
        return nullptr;
    }
    // A real touch on the goods, once the strip has brought it into view.
    void Tap(int shopId) {
        GoodsButton* goods = Goods(shopId);
        ASSERT_NE(goods, nullptr) << "goods " << shopId;
        for (int group = 0; GridCtrl<GoodsButton>* ctrl = shop->GetGridCtrl(group); ++group) {
            if (goods->node()->IsUnder(ctrl->GetGridGo())) ctrl->JumpTo_x(goods->node());
        }
        goods->node()->SetName(fmt::format("Goods {}", shopId));
        driver->RunFrames(2);
        driver->RunLine(fmt::format("tap \"Goods {}\"", shopId));
        driver->RunFrames(30);
    }
    void Answer(std::string_view button) {
        driver->RunLine(fmt::format("tap BuyConfirm/Window/Body/{}", button));
        driver->RunFrames(30);
    }
    // Some shown label holds the text.
    bool Shows(std::string_view text) {
        output.str("");
        driver->RunLine("widgets");
        return output.str().find(text) != std::string::npos;
    }
    OpenBox& Box() const { return *shop->node()->FindDeep("RewardBox")->GetComponent<OpenBox>(); }
    bool BoxShown() const { return Box().node()->IsActiveInTree(); }
    // What the box shows now, as kind and count.
    std::pair<RewardType, std::string> Shown() const {
        const RewardSlot::DataList* list = Box().rewardDataList();
        const RewardSlot::Data* last = list && list->GetCount() > 0 ? list->GetData(list->GetCount() - 1) : nullptr;
        return last ? std::pair{last->rewardType, last->count.value_or("")}
                    : std::pair{RewardType::None, std::string()};
    }
    void TapBoxAway() {
        for (int tap = 0; tap < 20 && BoxShown(); ++tap) {
            driver->RunLine("tap RewardBox/Dim");
            driver->RunFrames(60);
        }
        ASSERT_FALSE(BoxShown());
    }

    ShopMode* shop = nullptr;
};

class OlderShop : public OlderShopInGame {
protected:
    void SetUp() override { Start("english"); }
};

TEST_F(OlderShop, EachGroupTakesItsKindAndTheOffersTakeTheRest) {
    using testing::ElementsAre;
    EXPECT_THAT(GoodsIn("Chests"), ElementsAre(601, 602, 603));
    EXPECT_THAT(GoodsIn("Gold"), ElementsAre(101, 102, 104, 103));
    EXPECT_THAT(GoodsIn("Gems"), ElementsAre(201));
    // The packs have no group of their own; the monthly pass's daily reward is never sold.
    EXPECT_THAT(GoodsIn("Offers"),
                ElementsAre(1201, 1301, 1504, 1505, 1506, 1507, 1508, 1509, 1510, 1601, 1602, 1603, 1701));
    EXPECT_TRUE(shop->node()->FindDeep("StarterPack")->IsActiveInTree());

    // Two to a column: 13 goods take 7 columns of 290, and each background reaches 25 past its cells.
    const auto* offers = shop->node()->FindDeep("Backs")->Find("Offers")->GetComponent<Widget>();
    EXPECT_EQ(offers->width(), 7 * 290 + 50);
    const Node& grid = Group("Offers");
    EXPECT_FLOAT_EQ(offers->node()->Position().x, grid.Position().x - 25);
    EXPECT_FLOAT_EQ(Group("Gold").LocalPosition().x, grid.LocalPosition().x + 7 * 290 + 50);
}

TEST_F(OlderShop, APurchaseIsConfirmedPaidAndShownAndACancelOrALackChangesNothing) {
    user().gem = 1000;
    const int gold = user().gold;

    Tap(101);
    Answer("No");
    EXPECT_EQ(user().gem, 1000);
    EXPECT_EQ(user().gold, gold);

    Tap(101);
    EXPECT_TRUE(driver->FindNode("BuyConfirm/Window/Body/Goods").IsActiveInTree());
    Answer("Yes");
    EXPECT_EQ(user().gem, 940);
    EXPECT_EQ(user().gold, gold + 5000);

    user().gem = 10;
    Tap(102);
    Answer("Yes");
    EXPECT_EQ(user().gem, 10) << "too few gems";
    EXPECT_EQ(user().gold, gold + 5000);
    EXPECT_TRUE(Shows("enough gems")) << "a refusal says why";
}

TEST_F(OlderShop, TheStarterPackLeavesOnceBoughtAndTheMonthlyPackCountsItsDays) {
    user().gem = 5000;
    Tap(1201);
    EXPECT_TRUE(driver->FindNode("BuyConfirm/Window/Body/StarterNote").IsActiveInTree());
    Answer("Yes");
    TapBoxAway();
    EXPECT_FALSE(user().CanBuyStarterPack());
    EXPECT_THAT(GoodsIn("Offers"), testing::Not(testing::Contains(1201)));
    EXPECT_FALSE(shop->node()->FindDeep("StarterPack")->IsActiveInTree());
    // The button it leaves is hidden before the groups are laid out, so its group closes up at once.
    EXPECT_EQ(shop->node()->FindDeep("Backs")->Find("Offers")->GetComponent<Widget>()->width(), 6 * 290 + 50);

    Tap(1301);
    EXPECT_TRUE(driver->FindNode("BuyConfirm/Window/Body/MonthNote").IsActiveInTree());
    Answer("Yes");
    TapBoxAway();
    // The purchase grants no day of its own: the message tells what each day brings, and the first is still to claim.
    EXPECT_EQ(driver->FindNode("RewardMsg/Window/Body/ShortText").GetComponent<Label>()->text(),
              "The pass gives its daily reward for 30 days: claim it each day.");
    EXPECT_EQ(user().GetMonthRewardCount(), 1);
    driver->RunLine("tap RewardMsg/Window/Body/Ok");
    driver->RunFrames(30);
    EXPECT_EQ(user().gem, 5000 - 200 - 600);
    GoodsButton* month = Goods(1301);
    ASSERT_NE(month, nullptr);
    EXPECT_FALSE(month->button->IsEnabled());
    EXPECT_EQ(month->noIconCost->text(), "Ends in 29 days");

    // While it runs, a tap asks nothing, and a purchase asked for all the same is refused without a charge.
    Tap(1301);
    EXPECT_FALSE(shop->node()->FindDeep("BuyConfirm")->IsActiveInTree());
    shop->OnClickGoodsButton(month);
    driver->RunFrames(30);
    Answer("Yes");
    EXPECT_EQ(user().gem, 5000 - 200 - 600);
    int restDays = 0;
    EXPECT_FALSE(user().CanBuyMonthProduct(restDays));

    // On the pass's last day, with every day claimed, it is for sale again.
    while (user().ConsumePremium()) {
    }
    user().premiumTimer -= 29 * 86400;
    driver->RunFrames(2);
    EXPECT_TRUE(month->button->IsEnabled());
    EXPECT_EQ(month->cost->text(), "600");
    EXPECT_EQ(month->noIconCost->text(), "");
}

TEST_F(OlderShop, ChestsShowTheirRewardATapAtATimeScrollsOnlyInSumAndGoldInNoBox) {
    user().gem = 5000;
    Tap(101);
    Answer("Yes");
    EXPECT_FALSE(BoxShown());

    // The scrolls come as pages of the summary at once, the chest's item on its own first.
    Tap(502);
    Answer("Yes");
    driver->RunFrames(120);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Box().phase(), OpenBox::Phase::Open);
    EXPECT_TRUE(Box().node()->FindDeep("Summary")->IsActiveInTree());
    EXPECT_FALSE(DataMngr::instance()->HasReward());
    TapBoxAway();

    Tap(601);
    Answer("Yes");
    driver->RunFrames(120);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Box().phase(), OpenBox::Phase::Open);
    EXPECT_FALSE(Box().node()->FindDeep("Summary")->IsActiveInTree());
    EXPECT_EQ(Shown().first, RewardType::Item);
    TapBoxAway();
    EXPECT_EQ(user().gem, 5000 - 60 - 80 - 80);
}

// The pack's first day is taken off what it gave and shown on its own after the pass's message.
TEST_F(OlderShop, TheMonthlyPackShowsItsFirstDayApartAfterThePasssMessage) {
    // The shipped pack gives no gems, so this one gives 300 and its day 100, until the test ends.
    struct Changed {
        RewardFigure& figure;
        const RewardFigure shipped = figure;
        ~Changed() { figure = shipped; }
    };
    const Changed pack{const_cast<RewardFigure&>(*DbShop::instance()->GetCachedRewardFigure(1301))};
    const Changed day{const_cast<RewardFigure&>(*DbShop::instance()->GetCachedRewardFigure_MonthReward())};
    pack.figure.gem = 300;
    day.figure.gem = 100;
    pack.figure.Update();
    day.figure.Update();

    user().gem = 1000;
    Tap(1301);
    Answer("Yes");
    driver->RunFrames(120);
    ASSERT_TRUE(BoxShown());
    bool sawRest = false;
    for (int tap = 0; tap < 20 && BoxShown(); ++tap) {
        if (Shown().first == RewardType::Gem) sawRest = Shown().second.find("200") != std::string::npos;
        driver->RunLine("tap RewardBox/Dim");
        driver->RunFrames(60);
    }
    EXPECT_TRUE(sawRest) << "the box shows the 300 gems less the first day's 100";
    EXPECT_TRUE(driver->FindNode("RewardMsg").IsActiveInTree());
    driver->RunLine("tap RewardMsg/Window/Body/Ok");
    driver->RunFrames(120);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(Shown().first, RewardType::Gem);
    EXPECT_THAT(Shown().second, testing::HasSubstr("100"));
    TapBoxAway();
    EXPECT_EQ(user().gem, 1000 - 600 + 300);
}

class OlderShopLooks : public OlderShopInGame, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(OlderShopLooks, ThePanelAndItsConfirmationFitTheirTexts) {
    fit->Look(*shop->node());
    Tap(1301);
    fit->LookAtAllOf(driver->FindNode("BuyConfirm"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderShopLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
