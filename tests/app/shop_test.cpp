// The shop screens in the whole game: how the shell answers them.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "engine/scene/world.h"
#include "outgame/shop/goods/shop_ctrl_v2.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"
#include "player/shop_item.h"
#include "player/stacks.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kDay = 86400;

class Shops : public InGame {
protected:
    Shops() {
        Launch();
        Run({"tap TitleEnd", "wait 2.5"});
    }

    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }
    static ShopCtrlV2& gemShop() {
        return *dynamic_cast<ShopCtrlV2*>(ctrl().GetPriorityModeCtrl(PriorityMode::Shop_Gem));
    }
    // The day ends a few seconds from now.
    void NearTheDaysEnd() {
        const int restOfDay = ServerTimeUtil::instance()->GetRestTime(kDay, 0);
        Run({fmt::format("clock {}", restOfDay - 3)});
    }
};

// The gem shop asks for the day shop's refresh as the shop does, and the answer must reach it, or it would wait for
// ever and take no touch again.
TEST_F(Shops, TheGemShopHearsTheAnswerToItsOwnDayShopRefresh) {
    NearTheDaysEnd();
    ctrl().ShowShopGem();
    Run({"wait 1"});
    ASSERT_TRUE(gemShop().IsOn());
    Run({"wait 4"});
    EXPECT_FALSE(gemShop().IsWaiting());
    Run({"tap GemShop/Window/Header/Close", "wait 0.5"});
    EXPECT_FALSE(gemShop().IsOn());
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
}

// The names on the shown cells of a group, in order.
std::vector<std::string> Names(Driving::Driver& driver, std::ostringstream& output, std::string_view group) {
    std::vector<std::string> names;
    output.str("");
    driver.RunLine("widgets");
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Json> widget = Json::Parse(line);
        const std::string path = widget ? (*widget)["path"].AsString() : "";
        if (path.find(fmt::format("/{}/Grid/", group)) != std::string::npos && path.ends_with("/Card/Name"))
            names.push_back((*widget)["text"].AsString());
    }
    return names;
}

TEST_F(Shops, TheStarterPackLeavesThePackageShopOnceBought) {
    CurrentUser()->gem = 1000;
    Run({"tap ToPackageShop", "wait 1"});
    ASSERT_THAT(Names(*driver, output, "Limited"), testing::Contains("Starter pack"));
    Run({"tap Limited/Grid/Goods/Card/Prices/Gem", "wait 1"});
    Run({"expect GoodsDetail/Notice/Window/Body/Message You bought Starter pack.", "tap Notice/Window/Body/Ok",
         "wait 1", "expect GoodsDetail/Rewards/Window/Title/Label Starter pack", "tap Rewards/Window/Ok", "wait 1"});
    EXPECT_EQ(CurrentUser()->gem, 800);
    EXPECT_THAT(Names(*driver, output, "Limited"), testing::Not(testing::Contains("Starter pack")));
    // And it stays away when the package shop is opened again.
    Run({"key escape", "wait 1", "tap ToPackageShop", "wait 1"});
    EXPECT_THAT(Names(*driver, output, "Limited"), testing::Not(testing::Contains("Starter pack")));
}

// The gem shop pays by advert through its own goods detail, and closing that closes the gem shop too.
TEST_F(Shops, TheGemShopsAdvertPaysAndItsDetailClosesTheGemShop) {
    const int gems = CurrentUser()->gem;
    ctrl().ShowShopGem();
    Run({"wait 1", "tap GemShop/Window/Body/GoodsList/Strip/View/Content/Gems/Grid/Goods/Card/Prices/Ad",
         "wait-for AdNotice 2", "wait 5"});
    EXPECT_EQ(CurrentUser()->gem, gems + 15);
    EXPECT_FALSE(gemShop().IsOn());
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
}

// The shell checks a gem price less the discount of the purchases in a row, and offers the gem page, or during a series
// the gem shop, when the gems fall short; the data manager is asked only when they do not.
TEST_F(Shops, AGemPriceIsCheckedLessItsDiscountAndAShortfallOffersGems) {
    const ShopItem scrolls(502);  // 80 gems, 10 off for each purchase in a row, up to 3.
    ASSERT_EQ(scrolls.GetDiscountedCost(5), 50);
    CurrentUser()->gem = 50;
    ctrl().Buy(&scrolls, 5);
    Run({"wait 1"});
    EXPECT_EQ(CurrentUser()->gem, 0);
    EXPECT_NE(ctrl().GetPriorityMode(), PriorityMode::Suggest);
    EXPECT_FALSE(ctrl().IsLocked());

    CurrentUser()->gem = 79;
    ctrl().Buy(&scrolls, 0);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Suggest);
    Run({"wait 0.5", "expect Suggest/Dialog/Window/Body/Message You don’t have enough gems. Go to the shop?",
         "key escape", "wait 0.5"});
    CurrentUser()->gem = 69;
    ctrl().Buy(&scrolls, 1);
    Run({"wait 0.5", "tap Suggest/Dialog/Window/Body/Buttons/Confirm", "wait 1"});
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Shop_Gem);
    EXPECT_EQ(CurrentUser()->gem, 69);
}

// The growth pack's cell opens the growth screen, and the package shop takes touches again once it closes.
TEST_F(Shops, TheGrowthPacksCellOpensTheGrowthScreen) {
    Run({"tap ToPackageShop", "wait 1"});
    ASSERT_EQ(Names(*driver, output, "Limited").at(4), "Growth pack");
    TapWidget("Limited/Grid/Goods/Card", 4);
    Run({"wait 1"});
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Growth);
    EXPECT_FALSE(dynamic_cast<ShopCtrlV2*>(ctrl().GetModeCtrl(Mode::PackageShop))->IsWaiting());
    Run({"key escape", "wait 1", "key escape", "wait 1"});
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);
}

// Past the third stage the lobby offers the growth pack beside its other offers.
TEST_F(Shops, TheLobbysGrowthButtonComesAfterTheThirdStageAndOpensTheGrowthScreen) {
    CurrentUser()->defaultStage()->level = 4;
    Run({"tap ToShop", "wait 1", "key escape", "wait 1", "tap Offers/Growth", "wait 1"});
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Growth);
    Run({"key escape", "wait 1"});
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
}

// Short of gold for a card's level, the player is offered the shop's gold, taken there, and comes back home.
TEST_F(Shops, AGoldShortageLeadsToTheShopsGoldAndBack) {
    DataMngr& data = *DataMngr::instance();
    const std::shared_ptr<Card> minion = data.GetUserCard(2);
    data.AddToken(Token(minion->card_id, minion->levelUpToken()), false);
    CurrentUser()->gold = minion->levelUpCost() - 1;
    const int level = minion->level;
    Run({"tap ToCharacter", "wait 1", "tap Deck/Row/Minion1", "wait 0.5", "tap Buttons/Info", "wait 1",
         "tap Detail/LevelDetail", "wait 1", "tap LevelUp/Window/Buy", "wait 1",
         "expect Suggest/Dialog/Window/Body/Message You don’t have enough gold. Go to the shop?",
         "tap Suggest/Dialog/Window/Body/Buttons/Confirm", "wait 2", "expect-no Suggest/Dialog/Window"});
    EXPECT_EQ(minion->level, level);
    EXPECT_EQ(ctrl().GetMode(), Mode::Shop);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
    EXPECT_THAT(Names(*driver, output, "Gold"), testing::Contains("Gold pouch"));
    EXPECT_EQ(Label("Shop/Body/GoodsList/Tabs/Gold/Label"), "Gold");
    Run({"key escape", "wait 1", "wait-for LobbyBar 1"});
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);
}

// A battle that the energy cannot pay for leads to the shop's energy, but only beyond the first stages: before that
// the player is told that energy comes later.
TEST_F(Shops, TooLittleEnergyForABattleLeadsToTheShopsEnergyBeyondTheFirstStages) {
    CurrentUser()->UseEnergy(CurrentUser()->GetCurrentEnergy());
    CurrentUser()->defaultStage()->level = 3;
    Run({"tap Lobby/Start", "wait 1",
         "expect SystemDialogs/Error/Window/Body/Message Energy can be bought after a few more stages.",
         "tap SystemDialogs/Error/Window/Header/Close", "wait 0.5"});
    EXPECT_EQ(ctrl().GetMode(), Mode::Lobby);

    CurrentUser()->defaultStage()->level = 4;

    Run({"tap Lobby/Start", "wait 1.5"});
    EXPECT_EQ(ctrl().GetMode(), Mode::Shop);
    EXPECT_EQ(Label("Shop/Body/GoodsList/Tabs/Energy/Label"), "Energy");
    Run({"tap Energy/Grid/Goods/Card/Prices/Gem", "wait 1",
         "expect GoodsDetail/Goods/Window/Body/Cell/Card/Name Energy flask"});
}

// The shop's badge tells of adverts that the player has not seen in the shop; one visit sees them all.
TEST_F(Shops, TheShopsBadgeGoesOnceItsAdvertsWereSeen) {
    Run({"wait 1"});
    ASSERT_TRUE(FindShownWidget(*driver, output, "Store/ToShop/Badge"));
    Run({"tap ToShop", "wait 1", "key escape", "wait 2"});
    ASSERT_TRUE(FindShownWidget(*driver, output, "Store/ToShop"));
    EXPECT_FALSE(FindShownWidget(*driver, output, "Store/ToShop/Badge"));
}

}  // namespace
}  // namespace Ostrevan::Outgame
