// The league panel's figures and its pop-up rules, on a panel made of only the parts that each case reads.
#include "core/tables/db_tier.h"
#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "outgame/competitive/components.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/league_hub.h"
#include "outgame/outgame_data_test.h"
#include "outgame/shell/tutorial/components.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

class LeaguePanel : public OutgameDataTest {
protected:
    // The components must be registered before a panel is built from JSON that names them. The
    // user stands at tutorial 10, past the panel's step 5, so the rank is not hidden unless a case
    // sets the tutorial back.
    LeaguePanel() {
        RegisterTutorialComponents();
        RegisterCompetitiveComponents();
        LoadTable<DbTier>("id,min,L1_first,icon,name\n1,0,0,tier_iron,0\n2,1100,10,tier_iron,0\n3,1200,15,tier_iron,0");
        StartData();
        user().tutorial = 10;
    }

    // Builds the panel switched off, so a case can set up the league first and choose when to show
    // it. The tier template sits under an inactive node outside the grid, so it is not counted
    // among the grid's buttons, and Rewards can be switched on to stand for an open pop-up.
    LeagueMode* MakePanel() {
        return Instantiate(Templates::Build("panel", Json::Parse(R"({"name": "Panel", "active": false,
            "LeagueMode": {"userTierPoint": "$Points", "_rankNum": "$Rank", "_rankStartTutorial": "$RankStep",
              "_attackWinCount": "$AttackWins", "_attackDefeatCount": "$AttackDefeats", "_attackWinRatio": "$AttackRatio",
              "seasonReward": "$Rewards", "revengeModeButton": "$Revenge", "tierGrid": "$Grid", "tierPrefab": "$Templates/Tier"},
            "children": [{"name": "Points", "Label": {"text": "-"}}, {"name": "Rank", "Label": {}},
              {"name": "RankStep", "OutgameTutorialMapSetting": {"_tutorialId": 5}},
              {"name": "AttackWins", "Label": {}}, {"name": "AttackDefeats", "Label": {}}, {"name": "AttackRatio", "Label": {}},
              {"name": "Revenge", "Button": {}}, {"name": "Grid", "Grid": {}},
              {"name": "Templates", "active": false, "children": [{"name": "Tier", "TierButton": {}}]},
              {"name": "Rewards", "active": false, "SeasonReward": {}}]})")
                                                         .value()))
            ->GetComponent<LeagueMode>();
    }
    static std::string Text(const LeagueMode* panel, std::string_view path) {
        return panel->node()->Find(path)->GetComponent<Label>()->text();
    }

    LeagueHub hub;
};

// Ranks up to 100 read as places, with 0 raised to #1. Beyond that the share is shown: 250 of 1000
// is 25%, and 99.9% is rounded to 100%. A total of 0 gives 100% instead of a division by zero.
TEST_F(LeaguePanel, TheRankReadsAsAPlaceUpToAHundredAndAsAShareBeyond) {
    Testing::LentLeague lent(user());
    LeagueMode* panel = MakePanel();
    struct Case {
        int rank, total;
        std::string text;
    };
    for (const Case& c : {Case{1, 1000, "#1"}, Case{0, 1000, "#1"}, Case{100, 1000, "#100"}, Case{250, 1000, "25%"},
                          Case{101, 0, "100%"}, Case{999, 1000, "100%"}}) {
        lent.league().rank = c.rank;
        lent.league().total = c.total;
        panel->UpdateRank(&lent.league());
        EXPECT_EQ(Text(panel, "Rank"), c.text) << c.rank << " of " << c.total;
        EXPECT_TRUE(panel->node()->Find("Rank")->IsActive());
    }
    // The step's `_tutorialId` is 5 as well, so being on the step still hides the rank; the user
    // must have gone beyond it.
    user().tutorial = 5;  // Not yet past the step that explains it.
    panel->UpdateRank(&lent.league());
    EXPECT_FALSE(panel->node()->Find("Rank")->IsActive());
}

// Two of three is 66.7 and reads 67%, one of 250 is 0.4 and reads 0%, and no battles at all read
// 0% without dividing. The league is given wins and total; defeats are the difference.
TEST_F(LeaguePanel, WinRatiosRoundToWholePercents) {
    Testing::LentLeague lent(user());
    LeagueMode* panel = MakePanel();
    // Only the first row names its type; the braces after it are converted to that same tuple.
    for (const auto& [wins, total, ratio] : {std::tuple{2, 3, "67%"}, {1, 250, "0%"}, {0, 0, "0%"}, {7, 7, "100%"}}) {
        lent.league().SetAttackWinRatio(wins, total);
        panel->UpdateAttackWinRatio(&lent.league());
        EXPECT_EQ(Text(panel, "AttackWins"), std::to_string(wins));
        EXPECT_EQ(Text(panel, "AttackDefeats"), std::to_string(total - wins));
        EXPECT_EQ(Text(panel, "AttackRatio"), ratio) << wins << " of " << total;
    }
}

TEST_F(LeaguePanel, WithoutDefencesTheLogIsRefusedWithItsMessage) {
    Testing::LentLeague lent(user());
    LeagueMode* panel = MakePanel();
    panel->node()->SetActive(true);
    panel->ShowRevengeList();
    EXPECT_THAT(hub.errors, testing::ElementsAre(1525));

    // With a defence but a tutorial step that keeps the log shut, the same.
    lent.AddDefenseLog(true);
    auto* step = Instantiate(Templates::Build("step", Json::Parse(R"({"OutgameTutorialScene": {}})").value()))
                     ->GetComponent<OutgameTutorialScene>();
    // There is a defence by now, so this second refusal can come only from the tutorial step.
    panel->SetTutorial(TutorialRole::Scene, step);
    panel->ShowRevengeList();
    EXPECT_EQ(hub.errors.size(), 2u);
    panel->ClearTutorial(TutorialRole::Scene, step);
    // The errors add up over the case, so a count that stays at 2 shows that this call was let
    // through.
    panel->ShowRevengeList();
    EXPECT_EQ(hub.errors.size(), 2u);
}

// The points start at 1150 and rise to 1250. With Rewards open the notice writes the points label
// but builds no tier button; with it closed the same notice fills the grid, one button for each of
// the table's three tiers.
TEST_F(LeaguePanel, APointNoticeUnderAnOpenListRedrawsOnlyThePoints) {
    Testing::LentLeague lent(user(), Testing::LentLeague::Racing(1150, 1150));
    LeagueMode* panel = MakePanel();
    panel->node()->SetActive(true);
    panel->node()->Find("Rewards")->SetActive(true);
    // Counts anew at each call, since the buttons come into being only when the tier progress is
    // drawn.
    const auto tierButtons = [&] { return panel->node()->Find("Grid")->GetComponentsInChildren<TierButton>().size(); };
    lent.league().point = 1250;
    panel->OnLeaguePointUpdated();
    EXPECT_EQ(Text(panel, "Points"), "1,250");
    EXPECT_EQ(tierButtons(), 0u);  // The tier progress waits for the list to close.

    panel->node()->Find("Rewards")->SetActive(false);
    panel->OnLeaguePointUpdated();
    EXPECT_EQ(tierButtons(), 3u);
    EXPECT_TRUE(hub.locks.empty());  // Without a marker the slide ends at once, and so does its lock.

    panel->node()->SetActive(false);
    lent.league().point = 1300;
    panel->OnLeaguePointUpdated();  // A hidden panel takes no news.
    EXPECT_EQ(Text(panel, "Points"), "1,250");
}

}  // namespace
}  // namespace Ostrevan::Outgame
