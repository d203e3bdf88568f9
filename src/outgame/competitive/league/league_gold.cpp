/*
 * Reaches the league record through the data manager and its profile, checking each link before
 * following it.
 */
#include "outgame/competitive/league/league_gold.h"

#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

League* FindLeague(LeagueType type) {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    return user ? user->GetLeague(static_cast<int>(type)) : nullptr;
}

}  // namespace Ostrevan::Outgame
