// A new player's first launch, played to the lobby: the title, the welcome's gift, and the two notices after it.
#pragma once

#include <string_view>

#include "drive/driver.h"

namespace Ostrevan::Outgame {

inline void PlayPastTheWelcome(Driving::Driver& driver) {
    for (std::string_view line :
         {"wait-for TitleEnd 20", "wait 1", "tap TitleEnd", "wait 2.5", "tap Welcome/Window/Body/Collect", "wait 1",
          "key escape", "wait 1", "key escape", "wait 2"})
        driver.RunLine(line);
}

}  // namespace Ostrevan::Outgame
