#pragma once

#include "engine/ui/grid.h"
#include "outgame/competitive/league/league_mode.h"

namespace Ostrevan::Outgame {

// The multiplayer screen: it only holds the grid of its mode buttons and the league panel, for the screens and the
// tutorials that look them up.
class MultiplayerMode : public Component {
public:
    Handle<Grid> modeSelectGrid;
    Handle<LeagueMode> leagueModePanel;
    OSV_FIELDS(Optional(modeSelectGrid), Optional(leagueModePanel))
};

}  // namespace Ostrevan::Outgame
