// A new player's first launch, played to the lobby: the title, the welcome's gift, and the two notices after it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/text_fit.h"
#include "drive/driver.h"

namespace Ostrevan::Outgame {

inline void PlayPastTheWelcome(Driving::Driver& driver) {
    for (std::string_view line :
         {"wait-for TitleEnd 20", "wait 1", "tap TitleEnd", "wait 2.5", "tap Welcome/Window/Body/Collect", "wait 1",
          "key escape", "wait 1", "key escape", "wait 2"})
        driver.RunLine(line);
}

// The whole game in one language, played past the welcome, and a check of the labels that its screens show.
class PastTheWelcomeTest : public testing::Test {
protected:
    void PlayPastTheWelcomeIn(std::string_view language) {
        driver.emplace(Driving::DriveOptions{.game = {.language = std::string(language)}}, output);
        fit.emplace(*driver);
        PlayPastTheWelcome(*driver);
    }

    std::ostringstream output;
    std::optional<Driving::Driver> driver;
    std::optional<TextFitCheck> fit;
};

}  // namespace Ostrevan::Outgame
