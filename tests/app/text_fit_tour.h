// The whole game in the language of the test's parameter, brought to the title of a player past the first tutorials
// and the day's attendance, for a tour of its screens whose labels are checked on the way.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "app/text_fit.h"
#include "drive/driver.h"
#include "engine/services/preferences.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

class TextFitTour : public testing::TestWithParam<std::string_view> {
protected:
    static constexpr int kPastTheTutorials = 99;

    // The title waits for its tap; the welcome and the attendance, which would lie over the lobby, are done.
    TextFitTour() {
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        User& user = *CurrentUser();
        user.tutorial = kPastTheTutorials;
        user.attendance.Attend();
    }

    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) driver.RunLine(line);
    }
    // Everything shown over the outgame, the bars included.
    void Look() { fit.Look(*driver.FindNode("Screens").Parent()); }
    void Stop(std::initializer_list<std::string_view> lines) {
        Run(lines);
        Look();
    }

    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    TextFitCheck fit{driver};
};

}  // namespace Ostrevan::Outgame
