/*
 * Looks up the player's league record for the current scene type, and writes a player's name, tier
 * and points to the widgets. A missing manager gives a standing of zeros.
 */
#include "battle/ui/results/league_player.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "engine/base/format.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

LeagueStanding LeagueStanding::OfPlayer() {
    const DataMngr* data = DataMngr::instance();
    const SceneMngr* scenes = SceneMngr::instance();
    if (!data || !scenes) return {};

    const League* league = data->user() ? data->user()->GetLeague(scenes->GetSceneType()) : nullptr;
    return {league ? league->tier() : 0, league ? league->point : 0,
            scenes->CanPointChange() ? data->leaguePointUp : 0};
}

void LeaguePlayer::Set(const std::string& userName, int tierId, int point) {
    SetUserName(userName);
    SetTierPoint(tierId, point, 0);
}

void LeaguePlayer::SetUserName(const std::string& userName) {
    Parts::SetText(nameLabel, userName);
}

void LeaguePlayer::SetTierPoint(int tierId, int point, int pointChange) {
    Parts::SetTierIcon(tierIcon, tierId);
    std::string text = FormatNumber(point, "N0");
    // 120 points with a change of 25 read "120  ( +25 )"; a loss brings its own minus sign, so
    // none is added, and 0 leaves the brackets out.
    if (pointChange != 0) text += FormatText("  ( {0}{1:N0} )", pointChange > 0 ? "+" : "", pointChange);
    Parts::SetText(pointLabel, text);
}

}  // namespace Ostrevan::Ingame::UI
