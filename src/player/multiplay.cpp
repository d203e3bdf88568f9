/*
 * Moves a server season onto the local clock, tells whether it is open, and gives the id by which
 * a player's own entry is found.
 */
#include "player/multiplay.h"

#include "player/profile_owner.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {

void SeasonWindow::UpdateSeasonTime(int serverTime, int seasonStartServerTime, int nextSeasonServerTime) {
    // Server time 1000 at local time 1030 gives 30, so a season that starts at 5000 opens locally
    // at 5000 + 30 + 600 = 5630.
    const int offset = ServerTimeUtil::instance()->GetUnixtime() - serverTime;
    _seasonStartTime = seasonStartServerTime + offset + SeasonStartDelay;
    _seasonEndTime = nextSeasonServerTime + offset - SeasonEndDelay;
    _nextSeasonStartTime = nextSeasonServerTime + offset + SeasonStartDelay;
}

bool SeasonWindow::IsOnSeason(int& restTime) const {
    const int now = ServerTimeUtil::instance()->GetUnixtime();
    const bool open = now >= _seasonStartTime && now <= _seasonEndTime;
    // While closed, the target is this season's opening if that is still ahead, or else the next
    // season's.
    const int until = open ? _seasonEndTime : now < _seasonStartTime ? _seasonStartTime : _nextSeasonStartTime;
    restTime = ServerTimeUtil::GetElapsedTime(until, now);
    return open;
}

uint64_t OwnPlayerId() {
    return CurrentUser() ? CurrentUser()->id : 0;
}

}  // namespace Ostrevan
