// The words of the cross-promotion screen and of its lobby button fit their room in every language.
#include <gtest/gtest.h>

#include <sstream>

#include "app/text_fit.h"
#include "core/text/localization.h"
#include "drive/driver.h"

namespace Ostrevan::Outgame {
namespace {

class MoreGameTextFit : public testing::TestWithParam<std::string_view> {
protected:
    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    TextFitCheck fit{driver};
};

TEST_P(MoreGameTextFit, AtBothSizes) {
    driver.RunLine("wait-for TapToStart");
    for (std::string_view screen : {"Screens/MoreGame", "Offers/MoreGames"}) {
        const std::vector<Node*> found = driver.FindNodes(screen, true);
        ASSERT_FALSE(found.empty()) << screen;
        fit.LookAtAllOf(*found.front());
    }
    EXPECT_EQ(fit.faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, MoreGameTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
