// The league's screens, opened from their templates over the outgame with a league record lent to the profile: what
// they show and what their buttons open, and in every language that each label fits its room.
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "app/in_game.h"
#include "app/past_the_welcome.h"
#include "app/text_fit.h"
#include "drive/driver.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/competitive/league/reward_mode.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

constexpr std::string_view kFolder = "ui/outgame/league/";

// The outgame in one language, past the welcome, with a racing league at 1700 points (tier 7 of the shipped table,
// whose first-reach gems were given up to tier 5), a defence map whose chest was robbed today, and two defences.
class LeagueInGame : public PastTheWelcomeTest {
protected:
    void Start(std::string_view language) {
        PlayPastTheWelcomeIn(language);
        ASSERT_TRUE(CurrentUser());
        // The league's screens stand alone, as the shell shows a full screen: the lobby, its bar and its guide go.
        CurrentUser()->tutorial = 99;
        for (std::string_view other : {"Screens/Lobby", "Screens/LobbyBar", "Screens/Tutorial"})
            Find(other).SetActive(false);
        Find("Screens/DefaultBar").SetActive(true);
        lent.emplace(*CurrentUser(), Testing::LentLeague::Racing(1700, 1700));
        league().first = 7;
        league().stolenGold = {0, 1500, 0};
        league().stolenTime = ServerTimeUtil::instance()->GetServerUnixtime();
        league().nextSeasonTime = ServerTimeUtil::instance()->GetServerUnixtime() + 5 * 86400 + 3 * 3600;
        lent->AddDefenseMap();
        lent->AddDefenseLog(true);
        lent->AddDefenseLog(false);
    }
    ~LeagueInGame() override {
        lent.reset();
        driver.reset();
    }

    League& league() { return lent->league(); }
    template <class T>
    T* Open(std::string_view name) {
        Node& screen = OpenScreen(*driver, fmt::format("{}{}", kFolder, name));
        // The end of the login rewards is what first draws the tier strip.
        if (auto* panel = screen.GetComponent<LeagueMode>()) panel->OnLoginComplete();
        driver->RunFrames(60);
        return screen.GetComponentInChildren<T>(true);
    }
    // By the tail of its path, as the drive names nodes.
    Node& Find(std::string_view tail) {
        const std::vector<Node*> found = driver->FindNodes(tail, true);
        if (found.empty()) throw std::runtime_error(fmt::format("no {}", tail));
        return *found.front();
    }
    std::string Text(const Component* /*screen*/, std::string_view tail) {
        return Find(tail).GetComponent<Label>()->text();
    }
    bool Shown(const Component* /*screen*/, std::string_view tail) { return Find(tail).IsActiveInTree(); }
    // Where LEAGUE_SHOTS names a folder, the screen goes there to be looked at.
    void Shot(std::string_view name) {
        if (const char* folder = std::getenv("LEAGUE_SHOTS"))
            driver->RunLine(fmt::format("shot {}/{}.png", folder, name));
    }

    std::optional<Testing::LentLeague> lent;
};

class LeagueScreens : public LeagueInGame {
protected:
    void SetUp() override { Start("english"); }
};

TEST_F(LeagueScreens, WithoutALeagueThePanelTurnsItselfOff) {
    lent.reset();
    auto* panel = Open<LeagueMode>("league");
    EXPECT_FALSE(panel->node()->IsActive());
}

TEST_F(LeagueScreens, ThePanelShowsTheTierRecordKeysAndChest) {
    auto* panel = Open<LeagueMode>("league");
    ASSERT_TRUE(panel->node()->IsActiveInTree());
    Shot("league_panel");
    EXPECT_EQ(Text(panel, "League/Body/Card/Points/Value"), "1,700");
    EXPECT_EQ(Text(panel, "League/Body/Card/Attack/Wins"), "12");
    EXPECT_EQ(Text(panel, "League/Body/Card/Attack/Defeats"), "6");
    EXPECT_EQ(Text(panel, "League/Body/Card/Attack/Ratio"), "67%");
    EXPECT_EQ(Text(panel, "League/Body/Card/Defense/Ratio"), "56%");
    EXPECT_EQ(Text(panel, "League/Body/Keys/Count/Label"), "3/5");
    EXPECT_TRUE(Find("League/Body/Keys/Next/Time").GetComponent<Label>()->IsEnabled());
    EXPECT_TRUE(Shown(panel, "League/Body/Card/Season/Time"));
    EXPECT_TRUE(Shown(panel, "League/Body/Chest/Open"));
    // Past the first league battle the rank is news.
    EXPECT_TRUE(Shown(panel, "League/Body/Card/Rank"));
    EXPECT_EQ(Text(panel, "League/Body/Card/Rank"), "#42");

    const std::vector<TierButton*> tiers = panel->node()->FindDeep("Grid")->GetComponentsInChildren<TierButton>();
    ASSERT_EQ(tiers.size(), 21u);
    for (const TierButton* tier : tiers) {
        EXPECT_EQ(tier->node()->FindDeep("Gem")->IsActive(), tier->tierId() > 7) << tier->tierId();
        EXPECT_EQ(tier->node()->Parent()->LocalScale().x > 1.1f, tier->tierId() == 7) << tier->tierId();
    }

    CurrentUser()->boxKey = 5;
    driver->RunFrames(70);
    EXPECT_FALSE(Find("League/Body/Keys/Next/Time").GetComponent<Label>()->IsEnabled());  // Full keys do not recharge.
}

TEST_F(LeagueScreens, ClimbingATierSlidesTheMarkerAndPlaysTheTierUp) {
    auto* panel = Open<LeagueMode>("league");
    // Tier 8, whose first-reach gems the server has already given, so that no request waits for it.
    league().point = league().maxPoint = 1800;
    league().first = 8;
    panel->OnLeaguePointUpdated();
    driver->RunFrames(90);
    const Node* tierUp = &Find("League/Body/TierUp");
    ASSERT_TRUE(tierUp->IsActiveInTree());
    Shot("league_tier_up");
    EXPECT_EQ(Text(panel, "League/Body/TierUp/Window/Body/Tier/Name"), "Bronze 3");
    driver->RunLine("tap League/Body/TierUp/Window/Body/Tier/Hint");
    driver->RunFrames(30);
    EXPECT_FALSE(tierUp->IsActiveInTree());
    EXPECT_EQ(Text(panel, "League/Body/Card/Points/Value"), "1,800");
}

TEST_F(LeagueScreens, TheChestAndTheSeasonRewardsOpenFromThePanel) {
    auto* panel = Open<LeagueMode>("league");
    driver->RunLine("tap League/Body/Chest/Open");
    driver->RunFrames(30);
    ASSERT_TRUE(Shown(panel, "GoldChest"));
    Shot("league_gold_chest");
    EXPECT_EQ(Text(panel, "GoldChest/Window/Body/Yield/Amount/Label"), "7200");
    EXPECT_TRUE(Shown(panel, "GoldChest/Window/Body/Gold/CanNotGet"));  // Robbed today: nothing to take yet.
    EXPECT_TRUE(Shown(panel, "GoldChest/Window/Body/Rest/Time"));
    driver->RunLine("tap GoldChest/Window/Header/Close");
    driver->RunFrames(30);
    EXPECT_FALSE(Shown(panel, "GoldChest"));

    // A day later yesterday's boxes are there to take, less what was stolen from them, each at most full.
    league().stolenTime -= 86400;
    driver->RunLine("tap League/Body/Chest/Open");
    driver->RunFrames(30);
    Shot("league_gold_chest_ready");
    EXPECT_TRUE(Shown(panel, "GoldChest/Window/Body/Gold/CanGet"));
    EXPECT_TRUE(Shown(panel, "GoldChest/Window/Body/Get/Label"));
    EXPECT_FALSE(Shown(panel, "GoldChest/Window/Body/Rest/Time"));
    EXPECT_EQ(Text(panel, "GoldChest/Window/Body/Gold/Amount/Label"), "150,000");
    driver->RunLine("tap GoldChest/Window/Body/Get");  // The league's server is off: the request stays unanswered.
    driver->RunLine("tap GoldChest/Window/Header/Close");
    driver->RunFrames(30);

    driver->RunLine("tap League/Body/Ways/SeasonRewards");
    driver->RunFrames(30);
    ASSERT_TRUE(Shown(panel, "League/Body/SeasonReward"));
    const std::vector<TierReward*> rows =
        panel->node()->FindDeep("SeasonReward")->GetComponentsInChildren<TierReward>();
    ASSERT_EQ(rows.size(), 21u);
    int checked = 0;
    for (const TierReward* row : rows) checked += row->node()->Find("Check")->IsActive();
    EXPECT_EQ(checked, 1);
    Shot("league_season_rewards");
}

TEST_F(LeagueScreens, TheDefenceLogAndTheTagPopupOpenFromThePanel) {
    auto* panel = Open<LeagueMode>("league");
    driver->RunLine("tap League/Body/Ways/Revenge");
    driver->RunFrames(30);
    EXPECT_TRUE(Shown(panel, "League/Body/RevengeMode"));
    driver->RunLine("tap League/Body/RevengeMode/Window/Header/Close");
    driver->RunFrames(30);
    EXPECT_FALSE(Shown(panel, "League/Body/RevengeMode"));

    driver->RunLine("tap League/Body/Ways/EnemyTag");
    driver->RunFrames(30);
    EXPECT_TRUE(Shown(panel, "League/Body/SetEnemyTag"));
}

TEST_F(LeagueScreens, TheRewardBoxesCountTheKeys) {
    CurrentUser()->boxKey = 250;
    CurrentUser()->goldKey = 7;
    auto* boxes = Open<RewardMode>("rewards");
    Shot("league_reward_boxes");
    EXPECT_EQ(Text(boxes, "Boxes/Box/Count"), "2");
    EXPECT_EQ(Text(boxes, "Boxes/Box/Keys/Label"), "50/100");
    EXPECT_FALSE(Shown(boxes, "Boxes/Big/Count"));
    EXPECT_EQ(Text(boxes, "Boxes/Big/Keys/Label"), "7/10");
}

class LeagueLooks : public LeagueInGame, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(LeagueLooks, EveryLeagueScreenFitsItsTexts) {
    auto* panel = Open<LeagueMode>("league");
    fit->Look(*panel->node());
    fit->LookAtAllOf(*panel->node()->FindDeep("GoldChest"));
    fit->LookAtAllOf(*panel->node()->FindDeep("SeasonReward"));
    fit->LookAtAllOf(*panel->node()->FindDeep("TierUp"));
    fit->LookAtAllOf(*panel->node()->FindDeep("Balloon"));
    fit->LookAtAllOf(*panel->node()->FindDeep("Matching"));
    auto* boxes = Open<RewardMode>("rewards");
    fit->LookAtAllOf(*boxes->node());
}

INSTANTIATE_TEST_SUITE_P(Languages, LeagueLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
