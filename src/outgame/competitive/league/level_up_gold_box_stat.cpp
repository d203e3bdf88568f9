/*
 * Reads the hourly gold, the chest's capacity and the box's rest from the player's data and draws
 * them, in a step that runs from enable to disable.
 */
#include "outgame/competitive/league/level_up_gold_box_stat.h"

#include "outgame/competitive/league/league_gold.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

void LevelUpGoldBoxStat::Set(int goldBoxIndex) {
    // Not drawn here: the new box appears at the next redraw, within about a second while the row
    // is enabled.
    _goldBoxIndex = goldBoxIndex;
}

Task LevelUpGoldBoxStat::Updating() {
    for (;;) {
        UpdateView();
        co_await Seconds(1);
    }
}

void LevelUpGoldBoxStat::UpdateView() {
    const DataMngr* data = DataMngr::instance();
    const User* user = data ? data->user() : nullptr;
    int rate = 0, max = 0, rest = 0;
    if (user) {
        rate = user->GoldPerHourInChest();
        max = user->MaxGoldInChest();
        if (const League* league = user->GetLeague(static_cast<int>(_leagueType)))
            rest = league->GetRestGoldInBox(static_cast<float>(rate), _goldBoxIndex, max);
    }
    // A max below 1, as without a user, gives an empty bar instead of a division by zero; 50 of
    // 200 gives 0.25.
    SetValue(_goldBar, max < 1 ? 0 : static_cast<float>(rest) / static_cast<float>(max));
    SetText(_goldLabel, fmt::format("{}/{}", rest, max));
    SetText(_yieldLabel, std::to_string(GoldPerHour(rate)));
}

}  // namespace Ostrevan::Outgame
