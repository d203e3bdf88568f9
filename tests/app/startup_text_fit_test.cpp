// The start-up screens in every language: the logo, the terms and their notice, both layouts of the consent and its
// refusal, and the consent's entry in the settings.
#include <gmock/gmock.h>

#include <sstream>

#include "app/text_fit.h"
#include "core/text/localization.h"
#include "drive/driver.h"

namespace Ostrevan::Outgame {
namespace {

class StartUpTextFit : public testing::TestWithParam<std::string_view> {
protected:
    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    TextFitCheck fit{driver};
};

TEST_P(StartUpTextFit, OnEveryStartUpScreenAtBothSizes) {
    driver.RunLine("wait-for TapToStart");
    fit.LookAtAllOf(*driver.FindNodes("Screens/Palunex", true).at(0));
    fit.LookAtAllOf(*driver.FindNodes("Settings/Window/Body/ToConsent", true).at(0));
    EXPECT_EQ(fit.faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, StartUpTextFit, testing::ValuesIn(kLanguageNames),
                         [](const testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
