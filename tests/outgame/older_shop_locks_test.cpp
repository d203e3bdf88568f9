// The older shop panel over small tables, with a hub that counts its locks: every purchase, however it ends, gives
// the lock back, the monthly pass's day is claimed without a question, and a go-to-shop button opens the shop's tab
// and brings its gold or gem goods into view.
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_shop.h"
#include "outgame/older_panels.h"
#include "outgame/shop/components.h"
#include "outgame/shop/detail/buy_confirm.h"
#include "outgame/shop/legacy/go_to_shop.h"
#include "outgame/shop/legacy/shop_mode.h"

namespace Ostrevan::Outgame::Testing {
namespace {

constexpr std::string_view kPanel = R"({"name": "Shop",
    "ShopMode": {"_prefab": "$Templates/Goods", "_buyConfirm": "$Confirm",
                 "_groups": [{"_grid": "$Gold", "_rewardType": "Gold"}, {"_grid": "$Rest", "_rewardType": "None"}]},
    "children": [
        {"name": "Templates", "active": false, "children": [
            {"name": "Goods", "Widget": {"size": [100, 100]}, "Button": {},
             "GoodsButton": {"button": "$", "cost": "$Cost"}, "children": [{"name": "Cost", "Label": {}}]}]},
        {"name": "Gold", "Grid": {}}, {"name": "Rest", "Grid": {}},
        {"name": "Confirm", "active": false, "BuyConfirm": {"_buttonYes": "$Yes", "_buttonNo": "$No"},
         "children": [{"name": "Yes", "Widget": {"size": [100, 100]}, "Button": {}, "ButtonHandler": {}},
                      {"name": "No", "Widget": {"size": [100, 100]}, "Button": {}, "ButtonHandler": {}}]}]})";

// The same panel, its groups side by side in a view three goods wide, and a go-to-shop button for its gems.
constexpr std::string_view kScrollingPanel = R"({"name": "Shop",
    "ShopMode": {"_prefab": "$Templates/Goods",
                 "_groups": [{"_grid": "$Gold", "_rewardType": "Gold"}, {"_grid": "$Rest", "_rewardType": "None"},
                             {"_grid": "$Gems", "_rewardType": "Gem"}]},
    "children": [
        {"name": "Templates", "active": false, "children": [
            {"name": "Goods", "Widget": {"size": [100, 100]}, "Button": {},
             "GoodsButton": {"button": "$", "cost": "$Cost"}, "children": [{"name": "Cost", "Label": {}}]}]},
        {"name": "View", "Panel": {"clips": true, "clipSize": [300, 100]}, "ScrollView": {"movement": "horizontal"},
         "children": [{"name": "Content", "children": [
            {"name": "Gold", "at": [-100, 0], "Grid": {"cell": 100}}, {"name": "Rest", "Grid": {"cell": 100}},
            {"name": "Gems", "Grid": {"cell": 100}}]}]},
        {"name": "Tab"},
        {"name": "ToGems", "Widget": {"size": [100, 100]}, "Button": {},
         "ButtonLock": {"_button": "$", "_modeChanger": true},
         "GoToShop": {"_buttonLock": "$", "_buyGem": true, "_toShop": "$Tab", "_shopMode": "$.."}}]})";

// A tab that counts the taps that reach it.
class CountingTab : public Component, public ITapButton {
public:
    void IgnoreButtonClick(bool) override {}
    void OnButtonClicked() override { ++clicks; }
    int clicks = 0;
};

class OlderShopLocks : public OlderPanels {
protected:
    OlderShopLocks() {
        RegisterShopComponents();
        // 1: 100 gold for 10 gems; 2: a pouch too dear; 13 and 14: the monthly pass and its day.
        LoadTable<DbShop>(R"(id,rewardType,costType,cost,order,rewardJson
                             1,1,2,10,1,"{""gold"":100}"
                             2,1,2,999,2,"{""gold"":9000}"
                             13,13,2,10,3,"{""gold"":1}"
                             14,14,3,0,4,"{""gem"":5}"
                             3,2,2,10,5,"{""gem"":1}")");
        LoadTable<DbIngameRule>("id,value\n200000,14");
        shop = Make<ShopMode>(kPanel);
        root->SetActive(true);
        RunFrames(1);
    }
    GoodsButton* Goods(int shopId) const {
        for (GoodsButton* goods : root->GetComponentsInChildren<GoodsButton>()) {
            if (goods->id() == shopId) return goods;
        }
        return nullptr;
    }
    void Answer(std::string_view button) { Click(Part<Button>(button)); }

    ShopMode* shop = nullptr;
};

TEST_F(OlderShopLocks, EveryPurchaseGivesTheLockBackHoweverItEnds) {
    user().gem = 100;
    const int gold = user().gold;
    shop->OnClickGoodsButton(Goods(1));
    EXPECT_EQ(hub.locked, 1) << "held while the question is open";
    Answer("No");
    EXPECT_EQ(hub.locked, 0);
    EXPECT_EQ(user().gem, 100);

    shop->OnClickGoodsButton(Goods(2));
    Answer("Yes");
    EXPECT_EQ(hub.locked, 0) << "refused for want of gems";
    EXPECT_EQ(user().gem, 100);

    shop->OnClickGoodsButton(Goods(1));
    Answer("Yes");
    EXPECT_EQ(hub.locked, 0);
    EXPECT_EQ(user().gem, 90);
    EXPECT_EQ(user().gold, gold + 100);
}

TEST_F(OlderShopLocks, ThePasssDayIsClaimedAtOnceAndNeverListed) {
    EXPECT_EQ(Goods(14), nullptr);
    ASSERT_NE(Goods(13), nullptr);

    user().gem = 100;
    shop->OnClickGoodsButton(Goods(13));
    Answer("Yes");
    const int gems = user().gem;
    // No list shows the day, so a button is made to hold it: a goods paid by waiting skips the question.
    GoodsButton* claim = Goods(13);
    ASSERT_NE(claim, nullptr);
    claim->Set(ShopItem(14), nullptr);
    EXPECT_EQ(claim->id(), 14);
    shop->OnClickGoodsButton(claim);
    EXPECT_FALSE(Part<BuyConfirm>("Confirm")->node()->IsActive());
    EXPECT_EQ(user().gem, gems + 5);
    EXPECT_EQ(hub.locked, 0);
}

// The gems lie beyond the view's right edge until the button brings them in; while mode changes are locked the
// button does nothing.
TEST_F(OlderShopLocks, AGoToShopButtonOpensTheTabAndBringsTheGemsIntoView) {
    Destroy(root);
    shop = Make<ShopMode>(kScrollingPanel);
    root->SetActive(true);
    auto* tab = root->FindDeep("Tab")->AddComponent<CountingTab>();
    RunFrames(1);
    const GoodsButton* gems = Goods(3);
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(shop->buttonDic().GetGemFirst(), gems);
    const auto* view = Part<Panel>("View");
    const auto inView = [&] {
        const std::array<Vec3, 4> corners = view->worldCorners();
        const float x = gems->node()->Position().x;
        return x > corners[0].x && x < corners[2].x;
    };
    EXPECT_FALSE(inView());

    ButtonLock::SetModeChangeLock(true);
    Click(Part<Button>("ToGems"));
    RunSeconds(2);
    EXPECT_EQ(tab->clicks, 0);
    EXPECT_FALSE(inView());

    ButtonLock::SetModeChangeLock(false);
    Click(Part<Button>("ToGems"));
    RunSeconds(2);
    EXPECT_EQ(tab->clicks, 1);
    EXPECT_TRUE(inView());
}

}  // namespace
}  // namespace Ostrevan::Outgame::Testing
