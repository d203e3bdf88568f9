// The goods detail overlay over the shipped shop and a real data manager: what each purchase sends, what it costs,
// and what it leaves on screen. The shell's part is played by the fixture, as the outgame controller plays it.
#include <gmock/gmock.h>

#include "app/components.h"
#include "battle/setup/loader/prefab_store.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/services/wall_clock.h"
#include "outgame/shop/detail/buy_energy_view_v2.h"
#include "outgame/shop/detail/goods_detail_ctrl_v2.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/ad_mngr.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"
#include "support/log_capture.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The ids are rows of the shipped shop. The tests read prices from the table, so a price may
// change freely, but they rely on the kind of each row: a discount that grows, an advert, a
// monthly pack and a limited package.
constexpr int kScrollArchive = 503;  // Gems, a discount for each purchase in a row, no advert.
constexpr int kScrollBox = 502;      // Gems, or one advert a day.
constexpr int kMonthPack = 1301;
constexpr int kLimitedPack = 1601;

// Only the parts that these flows show.
constexpr std::string_view kView = R"({"name": "Detail", "active": false,
    "GoodsDetailViewV2": {"_goodsDetail": "$Detail/Goods", "_monthPackDetail": "$Detail/Month",
        "_itemset1PackageDetail": "$Detail/Set1", "_scrollList": "$Detail/Scrolls", "_scrollBuyAgain": "$Detail/Again",
        "_buyNotification": "$Detail/Notice", "_monthPackReward": "$Detail/MonthPanel", "_waiting": "$Detail/Waiting"},
    "children": [
        {"name": "Goods", "active": false, "BuyGoodsViewV2": {"_goods": "$Detail/Goods/Cell"},
         "children": [{"name": "Cell", "GoodsViewV2": {}}]},
        {"name": "Month", "active": false, "BuyGoodsViewV2": {"_goods": "$Detail/Month/Cell"},
         "children": [{"name": "Cell", "GoodsViewV2": {}}]},
        {"name": "Set1", "active": false, "BuyGoodsViewV2": {"_goods": "$Detail/Set1/Cell"},
         "children": [{"name": "Cell", "GoodsViewV2": {}}]},
        {"name": "Scrolls", "active": false,
         "ScrollListViewV2": {"_grid": "$Detail/Scrolls/Grid", "_scrollPrefab": "$Detail/Scrolls/Scroll"},
         "children": [{"name": "Grid", "Grid": {}},
            {"name": "Scroll", "active": false, "ScrollViewV2": {"_icon": "$Detail/Scrolls/Scroll/Icon",
             "_count": "$Detail/Scrolls/Scroll/Count"}, "children": [{"name": "Icon", "Sprite": {}}, {"name": "Count", "Label": {}}]}]},
        {"name": "Again", "active": false, "GoodsViewV2": {}},
        {"name": "Notice", "active": false},
        {"name": "MonthPanel", "active": false},
        {"name": "Waiting", "active": false}]})";

// Wires the overlay's controller to a real data manager. A tap reaches the controller, which calls
// args.buy or args.getByAd; the lambda notes the request and passes it to the data manager, whose
// answer goes back to the controller with the rewards. The tests then compare the gems, the
// requests noted and the parts shown. The lambdas hold the fixture's address.
class GoodsDetail : public testing::Test {
protected:
    GoodsDetail() {
        // The clock is virtual before the data manager exists, so the daily limits count from a
        // fixed moment and NextDay can move them on.
        WallClock::SetVirtual(1798459200);
        RegisterAllComponents();
        Node* managers = Node::Create("Managers");
        data = managers->AddComponent<DataMngr>(managers->AddComponent<PrefabStore>());
        managers->AddComponent<AdMngr>();
        // The answer may come some frames later, so Settle runs the world before loaded is read.
        // The check is an EXPECT because gtest's ASSERT macros cannot be used in a constructor.
        // The gems are set after the load, once there is a user to hold them.
        data->GetUserData([this](bool success) { loaded = success; });
        Settle();
        EXPECT_TRUE(loaded);
        data->user()->gem = kGems;

        view = Instantiate(Templates::Build("detail", Json::Parse(kView).value()))->GetComponent<GoodsDetailViewV2>();
        GoodsDetailCtrlV2::Args args;
        args.view = view;
        args.onExit = [this](bool) { ++exits; };
        args.isLocked = [] { return false; };
        // The discount number comes from the controller and goes to the data manager unchanged, so
        // the pairs in bought show the controller's own count.
        args.buy = [this](const ShopItem* goods, int discountNumber) {
            bought.emplace_back(goods->id, discountNumber);
            data->Buy(goods->id, discountNumber, [this](bool success) { ctrl->OnBuyResponse(success, data->rewards); });
        };
        args.getByAd = [this](const ShopItem* goods) {
            adverts.push_back(goods->id);
            data->ShowRewardAd(goods->adType(), [this](bool success) { ctrl->OnAdResponse(success, data->rewards); });
        };
        // The controller comes last: its arguments need the view, and the answers above reach it
        // through ctrl, which has to be filled before the first request.
        ctrl.emplace(std::move(args));
    }
    // This body runs before the members are destroyed, so the log is checked and the tables are
    // cleared while the world and the controller still exist. What they log during their own
    // destruction is not checked.
    ~GoodsDetail() override {
        EXPECT_THAT(log.problems, IsEmpty());
        ClearTables();
        WallClock::UseMachine();
    }

    // The shop's cell, drawn as the shop draws it now.
    GoodsViewV2* Cell(int shopId) {
        const ShopItem goods(shopId);
        GoodsViewV2* cell = Node::Create("Shop")->AddComponent<GoodsViewV2>();
        cell->Set(&goods, GoodsViewV2::SharedInfo{}, 0, false);
        return cell;
    }
    // Runs 200 frames of 0.1 seconds, about 20 seconds of game time, so that answers arrive and
    // animations end before the next check.
    void Settle() {
        for (int frame = 0; frame < 200; ++frame) world.RunFrame(0.1f);
    }
    // Calls the controller's click handler directly, without a touch or a button, then lets the
    // answer come in. A test can therefore check the outcome on the next line.
    void Tap(void (GoodsDetailCtrlV2::*click)()) {
        (*ctrl.*click)();
        Settle();
    }
    // The part must be a name from kView, since the result of Find is used without a check.
    bool Shown(std::string_view part) const { return view->node()->Find(part)->IsActiveInTree(); }
    int Gems() const { return data->user()->gem; }
    static void NextDay() { WallClock::Advance(ServerTimeUtil::DayInSec); }

    // Has to cover the dearest flow in one test, such as three scroll archives in a row, because
    // the expected balances count on each purchase going through.
    static constexpr int kGems = 10'000;
    Testing::LogCapture log;
    World world;
    DataMngr* data = nullptr;
    bool loaded = false;
    GoodsDetailViewV2* view = nullptr;
    // Optional, so that it can be made at the end of the constructor. Declared after world, it is
    // destroyed before the world and the nodes that it works on.
    std::optional<GoodsDetailCtrlV2> ctrl;
    // The shop id and the discount number of each purchase request, in order. Requests are noted
    // before the answer, so a refused one would stand here too.
    std::vector<std::pair<int, int>> bought;
    std::vector<int> adverts;
    int exits = 0;
};

// Each purchase in a row from the buy-again cell counts one more step of discount; a new flow starts again at none.
TEST_F(GoodsDetail, BuyingAgainCountsTowardTheDiscountUntilTheOverlayCloses) {
    GoodsViewV2* cell = Cell(kScrollArchive);
    ASSERT_TRUE(ctrl->Enter(cell));
    EXPECT_EQ(ctrl->mode(), GoodsDetailCtrlV2::Mode::Detail);
    EXPECT_TRUE(Shown("Goods"));

    // Runs down with the purchases: with prices c0, c1 and c2 for discount steps 0, 1 and 2, the
    // last pass expects 10,000 - c0 - c1 - c2.
    int expected = kGems;
    for (int purchase = 0; purchase < 3; ++purchase) {
        // The first pass buys from the detail pop-up, the next two from the buy-again cell on the
        // reward screen. Both go through the same handler.
        Tap(&GoodsDetailCtrlV2::OnBuyClicked);
        expected -= ToInt(ShopItem(kScrollArchive).GetDiscountedCost(purchase));
        EXPECT_EQ(Gems(), expected) << purchase;
        EXPECT_EQ(ctrl->mode(), GoodsDetailCtrlV2::Mode::Reward_Item);
        EXPECT_TRUE(Shown("Scrolls") && Shown("Again"));
        EXPECT_FALSE(Shown("Waiting"));
    }
    EXPECT_THAT(bought, ElementsAre(Pair(kScrollArchive, 0), Pair(kScrollArchive, 1), Pair(kScrollArchive, 2)));
    // Shows that the steps differ in price. With equal prices the balances above could not tell
    // one discount number from another.
    EXPECT_LT(ShopItem(kScrollArchive).GetDiscountedCost(2), ShopItem(kScrollArchive).GetDiscountedCost(0));

    Tap(&GoodsDetailCtrlV2::OnBackClicked);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ctrl->IsOn());
    ASSERT_TRUE(ctrl->Enter(Cell(kScrollArchive)));
    Tap(&GoodsDetailCtrlV2::OnBuyClicked);
    // A count that outlived the overlay would send 3 here.
    EXPECT_THAT(bought.back(), Pair(kScrollArchive, 0));
}

// The buy-again cell shows the advert once one is ready again: its tap takes the advert and charges nothing.
TEST_F(GoodsDetail, TheBuyAgainCellTakesTheAdvertItShows) {
    bool watched = false;
    // Spends today's advert through the data manager and not through the controller, so adverts
    // stays empty and later holds just what the tap asked for.
    data->ShowRewardAd(ShopItem(kScrollBox).adType(), [&](bool success) { watched = success; });
    for (int frame = 0; frame < 200 && !watched; ++frame) world.RunFrame(0.1f);
    ASSERT_FALSE(ShopItem(kScrollBox).CanGetByAd());
    ASSERT_TRUE(ctrl->Enter(Cell(kScrollBox)));
    EXPECT_EQ(ctrl->mode(), GoodsDetailCtrlV2::Mode::Detail) << "no advert is ready: the price pays";

    NextDay();
    // The flow was entered while no advert was ready, so this tap still pays gems although a new
    // day has begun. The buy-again cell is filled after the purchase and sees the new day's
    // advert.
    Tap(&GoodsDetailCtrlV2::OnBuyClicked);
    // The gems left after paying, not the price.
    const int paid = Gems();
    EXPECT_LT(paid, kGems);
    ASSERT_TRUE(view->BuyAgainOffersAd());

    Tap(&GoodsDetailCtrlV2::OnBuyClicked);
    EXPECT_THAT(adverts, ElementsAre(kScrollBox));
    EXPECT_THAT(bought, ElementsAre(Pair(kScrollBox, 0)));
    EXPECT_EQ(Gems(), paid);
    EXPECT_EQ(ctrl->mode(), GoodsDetailCtrlV2::Mode::Reward_Item);
    EXPECT_FALSE(view->BuyAgainOffersAd()) << "today's advert is spent";
}

// The pack is paid once; each later day's reward is claimed without a price, and only once a day.
TEST_F(GoodsDetail, TheMonthPackIsPaidOnceAndItsDailyRewardClaimedForFree) {
    ASSERT_TRUE(ctrl->Enter(Cell(kMonthPack)));
    // Entering on this pack's cell buys it at once: no buy tap comes before this check, and the
    // price is already gone from the gems.
    EXPECT_THAT(bought, ElementsAre(Pair(kMonthPack, 0)));
    const int afterPurchase = Gems();
    EXPECT_EQ(afterPurchase, kGems - ToInt(ShopItem(kMonthPack).cost()));
    while (ctrl->IsOn()) Tap(&GoodsDetailCtrlV2::OnBackClicked);

    NextDay();
    const int claims = data->user()->GetMonthRewardCount();  // The day of purchase's, and today's.
    // With no claims due, the loop below would pass without checking anything.
    ASSERT_GT(claims, 0);
    const int gemsOfADay = DbShop::instance()->GetCachedRewardFigure_MonthReward()->gem;
    for (int claim = 1; claim <= claims; ++claim) {
        ctrl->Enter(Cell(kMonthPack));
        Settle();
        // Each claim adds one day's gems: for two claims of g gems the balance is afterPurchase +
        // g, then afterPurchase + 2g.
        EXPECT_EQ(Gems(), afterPurchase + claim * gemsOfADay) << claim;
        EXPECT_FALSE(ctrl->IsOn()) << "the reward flies as the overlay closes";
    }
    EXPECT_THAT(bought, ElementsAre(Pair(kMonthPack, 0))) << "a claim buys nothing";

    EXPECT_FALSE(ctrl->Enter(Cell(kMonthPack))) << "the rewards due are taken";
    EXPECT_EQ(Gems(), afterPurchase + claims * gemsOfADay);
}

// Goes in through EnterDetail, which shows the package without buying it, so the purchase noted is
// the button's. It is a first purchase, so the number is 0 and the full cost is paid.
TEST_F(GoodsDetail, TheBuyButtonOfALimitedPackageBuysIt) {
    ASSERT_TRUE(ctrl->EnterDetail(Cell(kLimitedPack)));
    EXPECT_TRUE(Shown("Set1"));
    Tap(&GoodsDetailCtrlV2::OnBuyClicked);
    EXPECT_THAT(bought, ElementsAre(Pair(kLimitedPack, 0)));
    EXPECT_EQ(Gems(), kGems - ToInt(ShopItem(kLimitedPack).cost()));
}

// The data manager sells no energy for gems, so the pop-up's gem button stays off and its request fails; the advert
// button follows the energy advert.
TEST_F(GoodsDetail, TheEnergyPopUpOffersWhatTheDataManagerSells) {
    // The button and its count share one node here, so Energy/Gem is looked up for both.
    auto* energy = Instantiate(Templates::Build("energy", Json::Parse(R"({"name": "Energy", "active": false,
        "BuyEnergyViewV2": {"_gem": "$Energy/Gem", "_gemCount": "$Energy/Gem", "_ad": "$Energy/Ad"},
        "children": [{"name": "Gem", "Label": {}, "Button": {}, "ButtonHandler": {}},
                     {"name": "Ad", "Button": {}, "ButtonHandler": {}}]})")
                                                              .value()))
                       ->GetComponent<BuyEnergyViewV2>();
    int requests = 0;
    GoodsDetailCtrlV2::Args args;
    args.buyEnergyView = energy;
    args.isLocked = [] { return false; };
    // Counts the request and gives no answer, which keeps it pending. The second tap below is
    // therefore dropped, until OnBuyEnergyResponse ends the wait.
    args.gemToEnergy = [&] { ++requests; };
    GoodsDetailCtrlV2 popUp(std::move(args));
    ASSERT_TRUE(popUp.EnterBuyEnergy());
    EXPECT_FALSE(popUp.EnterBuyEnergy()) << "it is open";
    EXPECT_TRUE(energy->node()->IsActive());
    EXPECT_FALSE(energy->node()->Find("Gem")->GetComponent<Button>()->IsEnabled());
    EXPECT_EQ(energy->node()->Find("Gem")->GetComponent<Label>()->text(), "");
    const Ad* ad = energy->GetAdData();
    ASSERT_NE(ad, nullptr);
    // Compared with the advert's own state and not with a fixed value, so the check holds whether
    // or not an advert has loaded.
    EXPECT_EQ(energy->node()->Find("Ad")->GetComponent<Button>()->IsEnabled(), ad->canRewarded() && ad->isLoaded());

    popUp.OnGemToEnergyClicked();
    EXPECT_EQ(requests, 1);
    popUp.OnGemToEnergyClicked();
    EXPECT_EQ(requests, 1) << "one request at a time";
    popUp.OnBuyEnergyResponse(false);
    popUp.OnBackClicked();
    EXPECT_FALSE(popUp.IsOn());
    EXPECT_FALSE(energy->node()->IsActive());
}

}  // namespace
}  // namespace Ostrevan::Outgame
