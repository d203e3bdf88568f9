// The sprint screen in every language, reached by taps from the lobby's play modes: each label of the screen, its lists
// and its pop-ups fits its room and has all its glyphs, at 4:3 and 16:9.
#include <gmock/gmock.h>

#include "app/text_fit.h"
#include "app/text_fit_tour.h"
#include "core/tables/db_sprint_tier.h"
#include "core/text/localization.h"
#include "drive/driver.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {
namespace {

class SprintTextFit : public TextFitTour {
protected:
    SprintTextFit() {
        CurrentUser()->nameChanged = true;
        Run({"tap TitleEnd", "wait 2.5", "tap Lobby/PlayModes/0", "wait 0.3"});
        Look();
        Run({"tap Lobby/PlayModes/1", "wait-for Sprint/Body/Card 3", "wait 0.5"});
    }

    SprintViewV2& View() { return *driver.FindNode("Screens/Sprint").GetComponent<SprintViewV2>(); }

    // A race of six with the longest tier name, finished by four.
    static Sprint_Record LongRace(const User& user) {
        Sprint_Record race;
        race.mapTier = DbSprintTier::instance()->GetTierIdMax();
        race.deadRank = 5;
        race.saveTime = ServerTimeUtil::instance()->GetServerUnixtime() - 3 * 3600;
        for (int place = 0; place < 6; ++place) {
            Sprint_RecordUser racer;
            racer.id = place == 2 ? user.id : 100 + place;
            racer.name = place == 2 ? user.name : "Wwwwwwwwwwww";
            racer.point = 3000;
            racer.goalInTime = place < 4 ? 600 + place : 0;
            race.data.push_back(racer);
        }
        return race;
    }
};

TEST_P(SprintTextFit, OnTheScreenItsListsAndItsPopUps) {
    Look();
    Stop({"tap Ways/ToRanking", "wait 1"});
    Stop({"tap Grid/Ranker/ShowDeck", "wait 0.5"});
    Run({"key escape", "wait 0.3", "key escape", "wait 0.5"});
    Stop({"tap Ways/ToRewards", "wait 1"});
    Run({"key escape", "wait 0.5"});
    Stop({"tap Ways/ToHelp", "wait 0.5"});
    for (int page = 2; page <= 4; ++page) Stop({"tap Next", "wait 0.3"});
    Run({"key escape", "wait 0.5"});

    CurrentUser()->sprint.histories = {LongRace(*CurrentUser())};
    Stop({"tap Ways/ToHistory", "wait 1"});
    Run({"key escape", "wait 0.5"});
    Stop({"tap Sprint/Body/Play/Button", "wait 0.1"});
    Run({"key escape", "wait 0.5"});

    // The pop-ups that the season's turn brings, with the longest tier name and the best rank.
    const int top = DbSprintTier::instance()->GetTierIdMax();
    for (int tier = DbSprintTier::instance()->GetTierIdMin(); tier <= top; tier += 4) {
        ASSERT_TRUE(View().ShowTierUp(tier));
        Look();
        View().HideTierUp();
        ASSERT_TRUE(View().ShowLastSeasonTierReward(tier));
        Look();
    }
    ASSERT_TRUE(View().ShowLastSeasonRankReward(1));
    Look();
    View().HideLastSeasonReward();
    fit.LookAtAllOf(driver.FindNode("Screens/Sprint"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SprintTextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
