/*
 * Tests the shop's goods lists, cells and controller on a data manager that runs over small tables
 * and scene templates written here as text. The ShopGoods fixture loads the tables and starts the
 * data; a test then builds a view from JSON, shows it, and reads the result back from the scene
 * nodes through Shown, Cell and Price. Purchases made straight on the data do not go through the
 * view, so a test follows them with UpdateGoods or UpdateGoodsList before it looks again.
 * ShopScreen puts the controller between taps and recorded callbacks, and GoodsRewards checks the
 * sorted list of what a purchase granted.
 */
#include "core/tables/db_buff.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_item.h"
#include "core/tables/db_shop.h"
#include "core/text/local_mngr.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shop/components.h"
#include "outgame/shop/goods/goods_reward_list_view_v2.h"
#include "outgame/shop/goods/shop_ctrl_v2.h"
#include "outgame/shop/goods/shop_view_v2.h"
#include "player/data_mngr.h"
#include "player/item.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The doubled quotes are CSV escapes that keep a reward's JSON, commas included, in one field.
// Empty fields matter too: 1602 has no productLimit and stays on sale, while 1601 stops at 2. The
// order column rises with the id, so the expected lists in the tests run in id order.
constexpr std::string_view kShop =
    R"(id,rewardType,costType,cost,discount,discountMaxStack,productLimit,token,order,name,rewardJson
    101,1,2,60,,,,,1,1,"{""gold"":5000}"
    501,5,1,2000,,,,boxKey,2,1,"{""scrolls"":[{""type"":1,""stack"":3}]}"
    502,5,2,80,10,3,,,3,1,"{""scrolls"":[{""type"":1,""stack"":5}]}"
    701,7,2,300,,,,,4,1,"{""cards"":[{""card_id"":1001}]}"
    1001,10,2,150,,,,,5,1,"{""buffs"":[{""type"":1}]}"
    1201,12,2,200,,,1,,6,1,"{""gold"":20000}"
    1301,13,2,600,,,,,7,1,"{""gold"":30000}"
    1401,14,3,0,,,,,8,1,"{""gem"":40}"
    1504,15,2,150,,,,,9,1,"{""gold"":10000}"
    1601,16,2,500,,,2,,10,1,"{""gold"":50000}"
    1602,16,2,1200,,,,,11,1,"{""gold"":60000}"
    1701,17,2,1500,,,1,,12,1,"{""gem"":300}")";

// Seven price buttons, each with its amount, over one button for the whole cell.
constexpr std::string_view kCell = R"({"name": "Goods", "Button": {}, "ButtonHandler": {},
    "GoodsViewV2": {"_buttonHandler": "$", "_name": "$Name", "_rewardText": "$RewardText", "_rewardGold": "$RewardGold",
        "_restTimeLabel": "$RestTime", "_restBuyCount": "$BuysLeft",
        "_costAd": "$Ad", "_costLocal": "$Local", "_costLocalText": "$Local/Label", "_costGem": "$Gem",
        "_costGemCount": "$Gem/Label", "_costGem_discount": "$GemDiscount",
        "_costGemCount_beforeDiscount": "$GemDiscount/Before", "_costGemCount_afterDiscount": "$GemDiscount/After",
        "_costGold": "$Gold", "_costGoldCount": "$Gold/Label", "_costKey": "$Key", "_costKeyCount": "$Key/Label",
        "_costGoldKey": "$GoldKey", "_costGoldKeyCount": "$GoldKey/Label"},
    "children": [{"name": "Name", "Label": {}}, {"name": "RewardText", "Label": {}}, {"name": "RewardGold", "Label": {}},
        {"name": "RestTime", "RestTimeLabel": {"_label": "$RestTime"}, "Label": {}},
        {"name": "BuysLeft", "Label": {}, "QelLocalization": {"localId": 80005}},
        {"name": "Ad", "Button": {}, "ButtonHandler": {}},
        {"name": "Local", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]},
        {"name": "Gem", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]},
        {"name": "GemDiscount", "Button": {}, "ButtonHandler": {},
         "children": [{"name": "Before", "Label": {}}, {"name": "After", "Label": {}}]},
        {"name": "Gold", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]},
        {"name": "Key", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]},
        {"name": "GoldKey", "Button": {}, "ButtonHandler": {}, "children": [{"name": "Label", "Label": {}}]}]})";

// A shop view whose list has the groups named, each a grid in a scrolled strip.
std::string ShopViewJson(bool package, std::initializer_list<std::string_view> groups) {
    // Fields follow _goodsPrefab inside the list's object, so each one starts with a comma.
    // Children form an array of their own and take a comma only from the second one on.
    std::string fields, children;
    for (std::string_view group : groups) {
        // For "gold" this adds "_goldGroup": "$View/gold", and the next line adds the node gold
        // with its Grid, the path that Shown and Cell look up.
        fields += fmt::format(R"(, "_{}Group": "$View/{}")", group, group);
        children += fmt::format(R"({}{{"name": "{}", "GoodsGroupV2": {{"goodsGrid": "$View/{}/Grid"}},
            "children": [{{"name": "Grid", "Grid": {{"cell": [300, 600]}}}}]}})",
                                children.empty() ? "" : ",", group, group);
    }
    // fmt prints the bool as true or false, which is valid JSON. kCell goes in as an argument, so
    // its single braces stay as they are, while literal braces in this string have to be doubled.
    return fmt::format(R"({{"name": "Shop", "active": false,
        "ShopViewV2": {{"_goodsList": "$List", "_back": "$Back"}},
        "children": [{{"name": "Back", "Button": {{}}, "ButtonHandler": {{}}}},
            {{"name": "List", "GoodsListV2": {{"_onlyForPackage": {}, "_goodsPrefab": "$Templates/Goods"{}}},
             "children": [{{"name": "Templates", "active": false, "children": [{}]}},
                {{"name": "View", "Panel": {{"clips": true}}, "ScrollView": {{}}, "children": [{}]}}]}}]}})",
                       package, fields, kCell, children);
}

// GoogleTest constructs a new fixture for each test, so the tables are loaded and the data started
// again every time.
class ShopGoods : public OutgameDataTest {
protected:
    ShopGoods() {
        // The components are registered first, because the templates that MakeView builds refer to
        // them by name.
        RegisterGoodsComponents();
        LoadTable<DbShop>(kShop);
        LoadTable<DbIngameRule>("id,value\n5,1");
        LoadTable<DbBuff>("id,time\n1,3600");
        // The tests compare whole strings made from these texts: 1038 with one claim due reads
        // "Claim (1)", and 4006, the number of days and 4005 together read "Ends in 29 days".
        LoadTexts(
            "id,english\n1,Goods\n80005,{0} left\n1009,Free\n1041,Open\n1038,Claim ({0})\n4006,Ends in\n4005,days");
        Node::Create("LocalMngr")->AddComponent<LocalMngr>();
        // Comes last, so that the data manager starts with the tables and texts above in place.
        StartData();
    }

    // The root starts inactive and its grids start empty, so there is nothing to read until a test
    // calls Show or ShopScreen enters its controller.
    ShopViewV2* MakeView(bool package, std::initializer_list<std::string_view> groups) {
        Node* node = Instantiate(Templates::Build("shop", Json::Parse(ShopViewJson(package, groups)).value()));
        return node->GetComponent<ShopViewV2>();
    }
    // The shop ids that each named group shows, in order.
    static std::vector<int> Shown(const ShopViewV2* view, std::string_view group) {
        std::vector<int> ids;
        const Node* grid = view->node()->Find(fmt::format("List/View/{}/Grid", group));
        for (const Node* cell : grid->Children()) {
            // A cell that is still in the grid but switched off counts as gone, so the result is
            // what the player would see.
            if (cell->IsActive()) ids.push_back(cell->GetComponent<GoodsViewV2>()->id());
        }
        return ids;
    }
    // Looks through the same grid as Shown but takes inactive cells as well.
    GoodsViewV2* Cell(ShopViewV2* view, std::string_view group, int shopId) {
        for (Node* cell : view->node()->Find(fmt::format("List/View/{}/Grid", group))->Children()) {
            if (cell->GetComponent<GoodsViewV2>()->id() == shopId) return cell->GetComponent<GoodsViewV2>();
        }
        // ADD_FAILURE instead of FAIL, because FAIL returns without a value and this method has to
        // return a pointer.
        ADD_FAILURE() << "no cell " << shopId;
        return nullptr;
    }
    // The one price button that the cell shows, with its text and whether it can be pressed.
    static std::tuple<std::string, std::string, bool> Price(const GoodsViewV2* cell) {
        // Goes through the direct children in template order and stops at the first active one
        // with a Button. Labels such as Name and BuysLeft have no Button and are passed over, as
        // is the button on the cell's own node.
        for (const Node* child : cell->node()->Children()) {
            const Button* button = child->GetComponent<Button>();
            if (!button || !child->IsActive()) continue;
            std::string text;
            for (const Label* label : child->GetComponentsInChildren<Label>()) {
                // Joins the active labels with a space, so a discounted price reads as before and
                // after: "80 50".
                if (label->node()->IsActive()) text += (text.empty() ? "" : " ") + label->text();
            }
            return {child->Name(), text, button->IsEnabled()};
        }
        // No node of kCell is called "none", so a cell without a price button fails its comparison
        // with a readable name.
        return {"none", "", false};
    }
};

TEST_F(ShopGoods, EachListShowsItsKindsOfGoodsInTheirGroups) {
    // Both views read the same table and the same user; the package flag decides which rows each
    // of them lists.
    ShopViewV2* shop = MakeView(false, {"gold", "equipBox", "buff", "package", "gem"});
    ShopViewV2* packages = MakeView(true, {"limitPackage", "package", "gem"});
    shop->Show();
    packages->Show();
    // Wyvel goods stand with the packages; kinds without a group of their own fall to the last one.
    EXPECT_THAT(Shown(shop, "gold"), ElementsAre(101));
    // The group follows from rewardType: the two rows of type 5 go to equipBox and the one of type
    // 7 to package. No row of this table lands in gem, so that grid stays empty.
    EXPECT_THAT(Shown(shop, "equipBox"), ElementsAre(501, 502));
    EXPECT_THAT(Shown(shop, "package"), ElementsAre(701));
    EXPECT_THAT(Shown(shop, "gem"), testing::IsEmpty());
    // The month pack's daily claim is listed nowhere.
    EXPECT_THAT(Shown(packages, "limitPackage"), ElementsAre(1201, 1601, 1602, 1701));
    // Types 13 and 15 go to package, and types 12, 16 and 17 to limitPackage. The type decides,
    // not the limit: 1602 has no productLimit and still stands among the limited ones.
    EXPECT_THAT(Shown(packages, "package"), ElementsAre(1301, 1504));

    // Bought out, the starter pack and a limited pack leave the list; a pack without a limit stays.
    user().gem = 10'000;
    // The four purchases cost 200 + 500 + 500 + 1200 = 2400 gems, well within the 10,000. They use
    // up the limit of 1 on 1201 and of 2 on 1601.
    for (const int shopId : {1201, 1601, 1601, 1602}) data->Buy(shopId, nullptr);
    packages->UpdateGoodsList();
    EXPECT_THAT(Shown(packages, "limitPackage"), ElementsAre(1602, 1701));
    EXPECT_THAT(Shown(shop, "gold"), ElementsAre(101));
}

TEST_F(ShopGoods, TheCellShowsThePriceButtonOfHowTheGoodsCanBePaidNow) {
    ShopViewV2* shop = MakeView(false, {"equipBox", "buff", "package", "gold"});
    shop->Show();
    EXPECT_EQ(Price(Cell(shop, "gold", 101)), std::tuple("Gem", "60", true));
    // costType picks the button, 1 for Gold and 2 for Gem, and the amount is written with a
    // thousands separator.
    EXPECT_EQ(Price(Cell(shop, "equipBox", 501)), std::tuple("Gold", "2,000", true));
    EXPECT_EQ(Price(Cell(shop, "buff", 1001)), std::tuple("Gem", "150", true));

    // A box key pays before the price; a running buff cannot be bought again until it ends.
    user().boxKey = 3;
    user().gem = 1000;
    // The buff of type 1 runs for 3600 seconds in the table, so it is still running when the cell
    // is read below.
    data->Buy(1001, nullptr);
    shop->UpdateGoods(501, true);
    shop->UpdateGoods(1001, true);
    // The text starts with the 3 keys held. Row 501 accepts them because its token column names
    // boxKey.
    EXPECT_EQ(Price(Cell(shop, "equipBox", 501)), std::tuple("Key", "3/1", true));
    EXPECT_EQ(std::get<2>(Price(Cell(shop, "buff", 1001))), false);
    EXPECT_TRUE(Cell(shop, "buff", 1001)->node()->Find("RestTime")->IsActive());

    // A purchase in a row takes off the discount for each, up to its most.
    GoodsViewV2* again = Cell(shop, "equipBox", 502);
    // Five purchases in a row count as three, the row's discountMaxStack: 80 - 3 * 10 = 50. Row
    // 502 has no token, so the box keys set above do not put a Key button here.
    again->Set(again->item(), again->sharedInfo(), 5, false);
    EXPECT_EQ(Price(again), std::tuple("GemDiscount", "80 50", true));
}

TEST_F(ShopGoods, GoodsWithoutPurchasesLeftCannotBeTouchedButTheGrowthPackStaysOpen) {
    ShopViewV2* packages = MakeView(true, {"limitPackage", "package"});
    packages->Show();
    // Row 1601 allows 2 purchases and none has been made, which fills text 80005 with 2.
    EXPECT_EQ(Cell(packages, "limitPackage", 1601)->node()->Find("BuysLeft")->GetComponent<Label>()->text(), "2 left");
    user().gem = 10'000;
    data->Buy(1701, nullptr);
    packages->UpdateGoodsList();
    GoodsViewV2* growth = Cell(packages, "limitPackage", 1701);
    // Row 1701 has a limit of 1 like 1201, yet it stays listed once bought: its price gives way to
    // the Local button with text 1041.
    EXPECT_EQ(Price(growth), std::tuple("Local", "Open", true));
    EXPECT_TRUE(growth->node()->GetComponent<Button>()->IsEnabled());
}

// A bought month pack counts down its days on the cell, and its button claims the day's reward only while one is due.
TEST_F(ShopGoods, TheMonthPackShowsItsDaysLeftAndClaimsOnlyWhileADayIsDue) {
    ShopViewV2* packages = MakeView(true, {"limitPackage", "package"});
    packages->Show();
    // The test keeps this pointer and the RestTime node through the updates below, so it relies on
    // UpdateGoods refreshing the cell in place.
    GoodsViewV2* month = Cell(packages, "package", 1301);
    const Node* restTime = month->node()->Find("RestTime");
    EXPECT_EQ(Price(month), std::tuple("Gem", "600", true));
    EXPECT_FALSE(restTime->IsActive());

    user().gem = 1000;
    data->Buy(1301, nullptr);
    packages->UpdateGoods(1301, true);
    EXPECT_EQ(Price(month), std::tuple("Local", "Claim (1)", true));
    EXPECT_TRUE(restTime->IsActive());
    EXPECT_EQ(restTime->GetComponent<Label>()->text(), "Ends in 29 days");

    // Takes the one reward that is due. It is an ASSERT because the texts below mean nothing if
    // the claim did not go through.
    ASSERT_TRUE(user().ConsumePremium());
    packages->UpdateGoods(1301, true);
    EXPECT_EQ(Price(month), std::tuple("Local", "Claim (0)", false));
    // Claiming changes the count on the button but not the days that are left.
    EXPECT_EQ(restTime->GetComponent<Label>()->text(), "Ends in 29 days");
}

// The shop hands each click on to its owner and takes no other until the owner answers.
class ShopScreen : public ShopGoods {
protected:
    ShopScreen() {
        view = MakeView(false, {"gold", "package"});
        // The callbacks only record what they are told, and no purchase is made. A test therefore
        // plays the owner itself and ends the wait with OnBuyFinished.
        ctrl = std::make_unique<ShopCtrlV2>(ShopCtrlV2::Args{
            .view = view,
            .onExit = [this](bool forced) { exits.push_back(forced); },
            .isLocked = [this] { return locked; },
            .buy = [this](GoodsViewV2* cell) { asked.push_back(cell->id()); },
        });
        ctrl->Enter(false);
    }
    // Presses the button of the whole cell, not one of the price buttons inside it.
    void Tap(GoodsViewV2* cell) { cell->node()->GetComponent<Button>()->OnClick(); }
    void Back() { view->node()->Find("Back")->GetComponent<Button>()->OnClick(); }

    ShopViewV2* view = nullptr;
    std::unique_ptr<ShopCtrlV2> ctrl;
    std::vector<bool> exits;
    std::vector<int> asked;
    // Read through isLocked at the moment of the call, so a test can switch it between two taps.
    bool locked = false;
};

TEST_F(ShopScreen, AWaitingShopDropsClicksAndBackUntilThePurchaseEnds) {
    Tap(Cell(view, "gold", 101));
    // The first tap is still waiting for its answer, so this one and the back click are dropped,
    // not queued: after OnBuyFinished nothing more is asked.
    Tap(Cell(view, "gold", 101));
    Back();
    EXPECT_THAT(asked, ElementsAre(101));
    EXPECT_THAT(exits, testing::IsEmpty());
    ctrl->OnBuyFinished();
    Back();
    EXPECT_THAT(exits, ElementsAre(false));
}

TEST_F(ShopScreen, ARefusedBuyNeverReachesTheOwner) {
    locked = true;
    Tap(Cell(view, "gold", 101));
    locked = false;
    // A full card collection refuses Wyvel goods with the error, and the screen stays ready.
    data->AddCard(Card(1001, 1), false);
    Tap(Cell(view, "package", 701));
    EXPECT_THAT(asked, testing::IsEmpty());
    EXPECT_TRUE(ctrl->CanInput());
    // -1 means that no purchase is under way.
    EXPECT_EQ(ctrl->buyId(), -1);
}

// What a package granted, as its list shows it.
class GoodsRewards : public ShopGoods {
protected:
    static constexpr std::string_view kList = R"({"name": "Rewards", "GoodsRewardListViewV2": {"_title": "$Title",
        "_grid": "$Grid", "_prefab": "$Templates/Reward"},
        "children": [{"name": "Title", "Label": {}}, {"name": "Grid", "Grid": {}},
            {"name": "Templates", "active": false, "children": [{"name": "Reward",
                "GoodsRewardViewV2": {"_countLabel": "$Count"}, "children": [{"name": "Count", "Label": {}}]}]}]})";

    // Item takes the type first and the grade second, the reverse of this helper. The id is read
    // from the back of the list, so it relies on AddItem appending.
    int OwnedItem(int grade, int type) {
        data->AddItem(Item(type, grade), false);
        return user().items.back()->id;
    }
};

TEST_F(GoodsRewards, ItemsComeByKindThenHigherGradeFirstAndEachReservesItsParticles) {
    LoadTable<DbItem>("id,type\n1,1\n2,2");
    const int weakSword = OwnedItem(2, 1);
    const int strongArmour = OwnedItem(5, 2);
    const int strongSword = OwnedItem(5, 1);
    // The input is out of order on purpose: a scroll comes first, the weak sword before the strong
    // one, and 9999 is an id that the user does not own.
    std::vector<Reward> rewards = {{RewardType::Scroll, 1, 35},        {RewardType::Item, weakSword, 1},
                                   {RewardType::Item, 9999, 1},        {RewardType::Item, strongArmour, 1},
                                   {RewardType::Item, strongSword, 1}, {RewardType::Scroll, 2, 10}};
    auto* list =
        Instantiate(Templates::Build("rewards", Json::Parse(kList).value()))->GetComponent<GoodsRewardListViewV2>();
    std::vector<std::pair<RewardType, int>> flights;
    // The handlers go in before Set, because the flights are reported during that call.
    list->SetHandlers(nullptr, nullptr, nullptr,
                      [&](RewardType type, const Node*, int count, int) { flights.emplace_back(type, count); });
    list->Set(ShopItem(1504), rewards);

    // An item that the profile does not hold goes last and flies nowhere.
    std::vector<int> order;
    // Set sorts the caller's vector in place, so the order is read from rewards itself. Items come
    // before scrolls; the two of grade 5 lead the one of grade 2, and between equals type 1 goes
    // before type 2.
    for (const Reward& reward : rewards) order.push_back(reward.id);
    EXPECT_THAT(order, ElementsAre(strongSword, strongArmour, weakSword, 9999, 1, 2));
    // Scrolls fly one icon for each ten once there are more than ten.
    EXPECT_THAT(flights, ElementsAre(std::pair{RewardType::Item, 1}, std::pair{RewardType::Item, 1},
                                     std::pair{RewardType::Item, 1}, std::pair{RewardType::Scroll, 3},
                                     std::pair{RewardType::Scroll, 10}));
}

}  // namespace
}  // namespace Ostrevan::Outgame
