/*
 * Writes a ranking row's rank, name and points into its labels; only the one-argument point also
 * stores the number that point() returns.
 */
#include "outgame/competitive/league/tier_user.h"

#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void TierUser::point(int value) {
    _point = value;
    SetText(userPoint, std::to_string(value));
}

void TierUser::Set(int rank, const std::string& name, int point) {
    SetText(userRank, std::to_string(rank));
    SetText(userName, name);
    SetText(userPoint, std::to_string(point));
}

}  // namespace Ostrevan::Outgame
