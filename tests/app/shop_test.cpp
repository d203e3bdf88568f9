// The shop screens in the whole game: how the shell answers them.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "engine/scene/world.h"
#include "outgame/shop/goods/shop_ctrl_v2.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kDay = 86400;

class Shops : public InGame {
protected:
    Shops() {
        Launch();
        Run({"tap TitleEnd", "wait 1"});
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

}  // namespace
}  // namespace Ostrevan::Outgame
