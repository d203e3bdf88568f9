// The reward box and the growth pack in every language: each label fits its room and has all its glyphs.
#include <gmock/gmock.h>

#include <sstream>

#include "app/text_fit.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/growth/growth_view_v2.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

class BoxTextFit : public testing::TestWithParam<std::string_view> {
protected:
    void Run(std::string_view line) { driver.RunLine(line); }
    Node& Find(std::string_view name) { return *driver.FindNodes(name, true).at(0); }

    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    TextFitCheck fit{driver};
};

TEST_P(BoxTextFit, TheBoxAndTheGrowthPackFit) {
    Run("wait-for TapToStart");
    Node& box = Find("RewardBox");
    for (RewardBox* panel : box.GetComponentsInChildren<RewardBox>(true)) panel->SetLocalIdToName();
    fit.LookAtAllOf(box);

    // The stage levels at their longest, before and after the purchase.
    auto* growth = Find("Screens/Growth").GetComponent<GrowthViewV2>();
    CurrentUser()->progress.front().level = 201;
    growth->Show();
    fit.LookAtAllOf(*growth->node());
    CurrentUser()->SetHaveGrowthPack();
    CurrentUser()->SetGrowthRewarded(10);
    growth->UpdateView(false);
    fit.LookAtAllOf(*growth->node());
    growth->Hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, BoxTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
