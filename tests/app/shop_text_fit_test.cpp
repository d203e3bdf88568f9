// The shop screens in every language, reached from the lobby: each label of the shop, the package shop and the gem
// shop fits its room and has all its glyphs, at 4:3 and 16:9, the price buttons that the tour does not bring up too.
#include <gmock/gmock.h>

#include "app/text_fit.h"
#include "app/text_fit_tour.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {
namespace {

class ShopTextFit : public TextFitTour {
protected:
    ShopTextFit() { Run({"tap TitleEnd", "wait 2.5"}); }
};

TEST_P(ShopTextFit, OnEveryShopScreenAtBothSizes) {
    Stop({"wait 0.5"});
    Stop({"tap ToShop", "wait 1"});
    for (std::string_view tab : {"Chests", "Tokens", "Buffs", "Energy", "Gold", "Gems"})
        Stop({fmt::format("tap Shop/Body/GoodsList/Tabs/{}", tab), "wait 1.5"});
    fit.LookAtAllOf(driver.FindNode("Screens/Shop"));
    Run({"key escape", "wait 1"});

    Stop({"tap ToPackageShop", "wait 1", "tap PackageShop/Body/GoodsList/Tabs/Packages", "wait 1.5"});
    fit.LookAtAllOf(driver.FindNode("Screens/PackageShop"));
    Run({"key escape", "wait 1"});

    World::Current().FindComponent<OutgameCtrlV2>(true)->ShowShopGem();
    Stop({"wait 1"});
    fit.LookAtAllOf(driver.FindNode("Screens/GemShop"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
