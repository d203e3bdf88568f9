// Every goods that the shop and the package shop list can be had there: pressing its cell's price, then the detail's
// when it asks again, pays and changes the profile, whatever its kind; and the monthly pass's cell then claims its day.
// The gem shop lists every goods too, each in its own group, and shows only its gems.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "outgame/shop/detail/goods_detail_ctrl_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/data_mngr.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {
namespace {

class EveryGoods : public InGame {
protected:
    EveryGoods() {
        Launch();
        Run({"tap TitleEnd", "wait 2.5"});
        CurrentUser()->gem = 1'000'000;
        CurrentUser()->gold = 10'000'000;
    }

    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }
    static GoodsDetailCtrlV2& detail() {
        return *dynamic_cast<GoodsDetailCtrlV2*>(ctrl().GetPriorityModeCtrl(PriorityMode::GoodsDetail));
    }
    std::vector<GoodsViewV2*> Cells(std::string_view screen) const {
        std::vector<GoodsViewV2*> cells;
        for (GoodsViewV2* cell : driver->FindNode(screen).GetComponentsInChildren<GoodsViewV2>()) {
            if (cell->item()) cells.push_back(cell);
        }
        return cells;
    }
    GoodsViewV2* Cell(std::string_view screen, int shopId) const {
        for (GoodsViewV2* cell : Cells(screen)) {
            if (cell->item()->id == shopId) return cell;
        }
        return nullptr;
    }
    // The price that the cell shows: the one button under its prices that is on.
    static Button* Price(GoodsViewV2* cell) {
        const Node* prices = cell->node()->FindDeep("Prices");
        if (!prices) return nullptr;
        for (Node* price : prices->Children()) {
            if (price->IsActiveInTree() && price->GetComponent<Button>()) return price->GetComponent<Button>();
        }
        return nullptr;
    }
    // Presses the cell's price and, when the detail asks again, its own; then closes what the purchase showed.
    void Buy(GoodsViewV2* cell) {
        const int id = cell->item()->id;
        Button* price = Price(cell);
        ASSERT_NE(price, nullptr) << id;
        price->OnClick();
        Run({"wait 1"});
        // The detail shows the goods again, with a price of its own to press.
        if (detail().IsOn() && detail().CanInput() && detail().mode() == GoodsDetailCtrlV2::Mode::Detail) {
            const auto shown = driver->FindNode("Screens/GoodsDetail").GetComponentsInChildren<GoodsViewV2>();
            ASSERT_EQ(shown.size(), 1u) << id;
            Button* again = Price(shown.front());
            ASSERT_NE(again, nullptr) << id;
            again->OnClick();
        }
        Run({"wait 7"});
        for (int close = 0; close < 30 && ctrl().GetPriorityMode() != PriorityMode::None; ++close) {
            Run({"key escape", "wait 1"});
        }
        EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None) << id;
    }
    std::string Profile() {
        output.str("");
        Run({"profile"});
        return output.str();
    }
    // Adverts first, since a bought buff shuts its advert out while it runs.
    void BuyEach(std::string_view screen, std::string_view opener) {
        for (const bool byAd : {true, false}) {
            Run({opener, "wait 1"});
            std::vector<int> ids;
            for (GoodsViewV2* cell : Cells(screen)) {
                if ((cell->item()->costType() == ShopCostType::Ad) == byAd) ids.push_back(cell->item()->id);
            }
            for (const int id : ids) {
                const ShopItem goods(id);
                // The growth pack is bought on its own screen.
                if (goods.rewardType() == ShopRewardType::GrowthPack) continue;
                const bool month = goods.rewardType() == ShopRewardType::Month;
                for (int round = 0; round < (month ? 2 : 1); ++round) {
                    GoodsViewV2* cell = Cell(screen, id);
                    ASSERT_NE(cell, nullptr) << id;
                    const std::string before = Profile();
                    Buy(cell);
                    EXPECT_TRUE(Profile() != before) << "goods " << id << " changed nothing in round " << round;
                    if (ctrl().GetMode() != Mode::Shop && ctrl().GetMode() != Mode::PackageShop)
                        Run({opener, "wait 1"});
                }
                if (month) {
                    EXPECT_EQ(CurrentUser()->GetMonthRewardCount(), 0) << "the day is claimed";
                }
            }
            Run({"key escape", "wait 1"});
        }
    }
};

TEST_F(EveryGoods, EachGoodsOfTheShopCanBeBought) {
    BuyEach("Screens/Shop", "tap ToShop");
}

TEST_F(EveryGoods, EachGoodsOfThePackageShopCanBeBought) {
    BuyEach("Screens/PackageShop", "tap ToPackageShop");
}

TEST_F(EveryGoods, TheGemShopShowsOnlyItsGemsAfterEveryRefresh) {
    for (int round = 0; round < 2; ++round) {
        ctrl().ShowShopGem();
        Run({"wait 2"});
        std::vector<ShopRewardType> shown;
        for (GoodsViewV2* cell : Cells("Screens/GemShop")) shown.push_back(cell->item()->rewardType());
        ASSERT_THAT(shown, testing::ElementsAre(ShopRewardType::Gem)) << "round " << round;
        if (round > 0) continue;
        const int gems = CurrentUser()->gem;
        Buy(Cells("Screens/GemShop").front());
        EXPECT_EQ(CurrentUser()->gem, gems + 15) << "the advert paid its gems";
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
