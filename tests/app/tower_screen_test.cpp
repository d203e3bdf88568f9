// The tower screen in the whole game while its server goes away and comes back.
#include <gmock/gmock.h>

#include "app/in_game.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/bot/fight.h"
#include "engine/services/settings.h"

namespace Ostrevan::Outgame {
namespace {

// Nothing listens there.
constexpr std::string_view kStoppedServer = "http://127.0.0.1:9";
constexpr std::string_view kNetworkError = "The network can’t be reached. Please check your connection.";

class TowerScreen : public InGame {
protected:
    TowerScreen() {
        Launch();
        CurrentUser()->nameChanged = true;
        Run({"tap TitleEnd", "wait-for LobbyBar 5", "wait 1", "tap PlayModes/0", "wait 0.3", "tap PlayModes/2",
             "wait-for Tower/Body/Floors 5", "wait 1"});
        server = Settings::Get("gameServer").AsString();
    }
    void StopServer() { Settings::Set("gameServer", std::string(kStoppedServer)); }
    void RestartServer() { Settings::Set("gameServer", server); }
    static User& user() { return *CurrentUser(); }
    bool Shows(std::string_view path) { return FindShownWidget(*driver, output, path).has_value(); }

    std::string server;
};

TEST_F(TowerScreen, WithTheServerGoneAClimbCostsNothingAndARetryLaterCountsOnce) {
    const int energy = user().GetCurrentEnergy();
    StopServer();
    Run({"tap Play/Go", "wait 1"});
    EXPECT_EQ(Label("Error/Window/Body/Message"), kNetworkError);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    Run({"key escape", "wait 0.3", "tap Play/Go", "wait 1"});
    EXPECT_EQ(user().GetCurrentEnergy(), energy) << "each failed start";

    RestartServer();
    Run({"key escape", "wait 0.3", "tap Play/Go", "wait-for Controls/Attack 20"});
    EXPECT_EQ(user().GetCurrentEnergy(), energy - 5);

    // The floor's result waits for the server, and is taken once when it is back.
    const int played = user().actCounter.towerPlay;
    StopServer();
    EXPECT_TRUE(Driving::Fight(*driver, {}).win);
    Run({"wait-for NetworkFailRetry 30", "wait 0.5"});
    EXPECT_EQ(user().infiniteTower.currentLevel, 1);
    RestartServer();
    Run({"tap NetworkFailRetry/Window/Body/Buttons/Confirm", "wait-for TowerResult/Result/Ending/Buttons/Next 30"});
    EXPECT_EQ(user().actCounter.towerPlay, played + 1);
    EXPECT_EQ(user().infiniteTower.currentLevel, 2);
    EXPECT_EQ(user().GetCurrentEnergy(), energy - 5);
}

TEST_F(TowerScreen, AClimbAskedForLongAfterTheSeasonsTurnFindsTheNewSeason) {
    int rest = 0;
    ASSERT_TRUE(user().IsOnInfiniteTowerSeason(rest));
    // Past the next season's start as well: the dates that the screen holds tell no time to wait.
    Run({"clock 604800", "wait 1.5"});
    ASSERT_FALSE(user().IsOnInfiniteTowerSeason(rest));
    ASSERT_EQ(rest, 0);
    const int energy = user().GetCurrentEnergy();

    Run({"tap Play/Go", "wait-for Tower/Body/Floors 5", "wait 1"});
    EXPECT_FALSE(Shows("OffSeason/Window"));
    EXPECT_TRUE(user().IsOnInfiniteTowerSeason(rest));
    EXPECT_GT(rest, 0);
    EXPECT_EQ(user().GetCurrentEnergy(), energy);
    Run({"tap Play/Go", "wait-for Controls/Attack 20"});
    EXPECT_EQ(user().infiniteTower.currentLevel, 1);
}

}  // namespace
}  // namespace Ostrevan::Outgame
