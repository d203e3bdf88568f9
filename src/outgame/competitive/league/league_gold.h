// The gold chest's figures, which the chest pop-up and the box rows read alike.
#pragma once

#include <cmath>

#include "outgame/shell/widgets/day_limit.h"
#include "player/user.h"

namespace Ostrevan::Outgame {

// The profile's league record of that type; null without the data manager or the profile.
League* FindLeague(LeagueType type);

// The chest's rate is gold a second: an hour's worth, to the nearest whole gold (halves to even).
inline long GoldPerHour(int goldPerSecond) {
    return std::lrint(static_cast<double>(goldPerSecond) * 3600);
}

}  // namespace Ostrevan::Outgame
