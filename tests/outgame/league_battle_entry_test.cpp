/*
 * Drives the league panel from a button tap to a loaded battle and back, with the test itself
 * giving the answers of the server and of the scene loader. A test taps a button, puts the
 * opponent into the profile with Found, and then calls the panel's response methods, such as
 * OnEnemyFounded and MultiplayStartResponse, by hand. Results are read from the visible nodes,
 * from the hub's list of calls, and from the play type and level that the scene manager holds.
 * Order matters: Found comes before a successful answer, and OnIngameLoaded before OnIngameClosed.
 */
#include <algorithm>

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_trap.h"
#include "core/tables/db_tutorial.h"
#include "engine/scene/register_components.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/league_battle_fixture.h"
#include "outgame/shell/tutorial/components.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/components.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using PlayType = SceneMngr::PlayType;

// The panel with only what its battles use: the start and map buttons, the search indicator, a preview with its
// three buttons and one goal label, the revenge list, the tag pop-up, and one tutorial step of each kind, detached.
constexpr std::string_view kPanel = R"({"name": "Panel", "children": [
  {"name": "League", "LeagueMode": {"start": "$Start", "mapSetting": "$Map", "matching": "$Matching",
     "revengeMode": "$Revenge", "_minimapMode": "$Preview", "_setEnemyTag": "$Tag", "openBox": "$Box"},
   "children": [{"name": "Start", "Button": {}}, {"name": "Map", "Button": {}}, {"name": "Matching", "active": false}]},
  {"name": "Preview", "active": false, "MinimapMode": {"_startButton": "$Go", "_cancelButton": "$Back",
     "_newEnemyButton": "$Other", "_boxGoldLabels": ["$Gold"], "_maxRewardPoint": "$Points"},
   "children": [{"name": "Go", "Button": {}}, {"name": "Back", "Button": {}}, {"name": "Other", "Button": {}},
                {"name": "Gold", "Label": {}}, {"name": "Points", "Label": {}}]},
  {"name": "Revenge", "active": false, "RevengeMode": {}},
  {"name": "Tag", "active": false, "SetEnemyTag": {}},
  {"name": "Box", "active": false, "OpenBox": {}},
  {"name": "Steps", "active": false, "children": [
     {"name": "MapStep", "OutgameTutorialMapSetting": {"_tutorialId": 30}},
     {"name": "SceneStep", "OutgameTutorialScene": {"_tutorialId": 31, "_sceneId": 3}},
     {"name": "RevengeStep", "OutgameTutorialRevenge": {"_tutorialId": 32}},
     {"name": "PlayStep", "OutgameTutorialPlay": {"_tutorialIdMin": 33, "_tutorialIdMax": 34}}]}]})";

// The numbers are chosen so that each source can be told apart: level 4 is the player's own wave
// base, level 6 the opponent's map, goal 40 the opponent's first and goal 70 the tutorial's first.
class LeagueBattleEntry : public Testing::LeagueBattleTest {
protected:
    LeagueBattleEntry() {
        RegisterTutorialComponents();
        RegisterBoxComponents();
        RegisterComponents<LeagueMode>();
        LoadTable<DbTrap>("id,type,onGround\n1,4,1");
        // The reward column is JSON inside a quoted CSV field, so its quotes are doubled. Row 32
        // matches the id of RevengeStep.
        LoadTable<DbTutorial>(R"(id,stage,reward
                                 32,1,"{""goals"":[{""gold"":70},{""gold"":30}]}")");
        StartData();
        // The scene manager and the profile are in place before the panel is made from its JSON.
        scenes = Node::Create("Scenes")->AddComponent<SceneMngr>();
        lent.emplace(user());
        user().traps.push_back(Trap{1, 4});  // The wave base, at level 4.
        opponent.type = 1;
        opponent.enemy_name = "Rival";
        opponent.winPoint = 1530;
        opponent.goals = {{40, 0}, {60, 0}};
        opponent.map = {.type = 1, .version = "0.0.2", .mainLevel = 6, .trap = ""};
        panel = Make<LeagueMode>(kPanel);
        // Drops what was recorded during the set-up, so that a test can compare the complete list
        // of calls from its first tap.
        hub.calls.clear();
    }

    // The profile gets a pointer, not a copy, so a later change to opponent is seen without
    // calling this again. The tag test relies on that when it changes the map version.
    void Found() { lent->limits().attackInfo = &opponent; }
    // What the scene manager was asked to load; the test has no battle scene to give it.
    std::pair<PlayType, int> Loaded() {
        // A load that finds no scene leaves a line in the log, which is expected here. A test that
        // wants to check such a line must do so before it calls Loaded.
        std::erase_if(log.problems, [](const std::string& line) { return line.find(" scene ") != line.npos; });
        return {scenes->GetPlayType(), scenes->GetSceneLevel()};
    }
    // T may be a base class of the step named in the JSON: RevengeStep is made as
    // OutgameTutorialRevenge but fetched as OutgameTutorial.
    template <class T>
    T* Step(std::string_view name) const {
        return Part<T>(name);
    }

    // Optional because it needs the user, which is ready only after StartData has run in the
    // constructor's body.
    std::optional<Ostrevan::Testing::LentLeague> lent;
    LeagueLog opponent;
    SceneMngr* scenes = nullptr;
    LeagueMode* panel = nullptr;
};

TEST_F(LeagueBattleEntry, AnAttackSearchesPreviewsStartsAndComesBack) {
    Tap("Start");
    EXPECT_TRUE(Shown("Matching"));
    // These two calls are what the later tests expect to be undone by "resume" and "unlock", in
    // that order.
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause"));

    // The search's answer: the opponent is in the profile.
    Found();
    panel->OnEnemyFounded(true, false, PlayType::Multi, 0);
    EXPECT_FALSE(Shown("Matching"));
    ASSERT_TRUE(Shown("Preview"));
    EXPECT_TRUE(Shown("Other"));
    EXPECT_EQ(Text("Gold"), "40");
    EXPECT_EQ(Text("Points"), "30");  // 1530 to win, from 1500.

    Tap("Go");
    Tap("Go");  // One start a showing.
    // The start request's answer.
    panel->MultiplayStartResponse(true, PlayType::Multi, 0);
    EXPECT_FALSE(Shown("Preview"));
    // The level is the mainLevel of the opponent's map, 6, not the 4 of the player's own wave
    // base.
    EXPECT_EQ(Loaded(), std::pair(PlayType::Multi, 6));

    hub.calls.clear();
    // Loading gives the first "unlock". Closing then takes the lock again, resumes the panel and
    // releases the lock, which makes four calls.
    panel->OnIngameLoaded();
    panel->OnIngameClosed(true);
    EXPECT_THAT(hub.calls, ElementsAre("unlock", "lock", "resume", "unlock"));
}

TEST_F(LeagueBattleEntry, PendingRewardsOpenTheirBoxesBeforeTheTierProgress) {
    Found();
    // A battle of this type starts without a start request, so Go alone leads to the load and no
    // MultiplayStartResponse is needed.
    panel->OnEnemyFounded(true, false, PlayType::TestEnemyMap, 0);
    Tap("Go");
    // Called only to clear the expected scene lines from the log; the result is not needed.
    Loaded();
    panel->OnIngameLoaded();
    hub.calls.clear();
    data->rewards.emplace_back();
    panel->OnIngameClosed(false);
    EXPECT_TRUE(Shown("Box"));
    EXPECT_THAT(hub.calls, ElementsAre("lock"));  // The panel waits for the boxes.
    // Hiding the box is what lets the panel go on: "resume" and "unlock" arrive now, after the
    // "lock" from closing.
    Part<OpenBox>("Box")->Hide();
    EXPECT_THAT(hub.calls, ElementsAre("lock", "resume", "unlock"));
}

TEST_F(LeagueBattleEntry, AFailedSearchOrCancelGivesEverythingBack) {
    Tap("Start");
    panel->OnEnemyFounded(false, false, PlayType::Multi, 0);
    EXPECT_FALSE(Shown("Matching"));
    // The failed answer adds "resume" and "unlock", so the calls of the search are balanced.
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause", "resume", "unlock"));

    hub.calls.clear();
    Tap("Start");
    Found();
    panel->OnEnemyFounded(true, false, PlayType::Multi, 0);
    Tap("Back");
    EXPECT_FALSE(Shown("Preview"));
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause", "resume", "unlock"));
    // No battle was asked for on either path, so the scene manager still has its initial play
    // type.
    EXPECT_EQ(scenes->GetPlayType(), PlayType::None);
}

TEST_F(LeagueBattleEntry, ARevengeOffersNoOtherOpponent) {
    // The panel is handed a pointer into this vector, so the log is added first and the vector is
    // not changed afterwards.
    user().leagueDefenseLogs.push_back(opponent);
    panel->LeagueRevenge(&user().leagueDefenseLogs.back());
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause"));
    Found();
    // The second argument is true for a revenge, and that is what hides the button for another
    // opponent; the ordinary search passes false and shows it.
    panel->OnEnemyFounded(true, true, PlayType::Multi, 0);
    ASSERT_TRUE(Shown("Preview"));
    EXPECT_FALSE(Shown("Other"));
}

TEST_F(LeagueBattleEntry, TheRevengeTutorialPreviewsItsOwnGoalsAndStartsAtOnce) {
    // The step is set first, and the answer then carries its id, 32. The preview takes its goals
    // from that table row, so Gold reads 70 and not the opponent's 40.
    panel->SetRevengeTutorial(Step<OutgameTutorial>("RevengeStep"));
    Found();
    panel->OnEnemyFounded(true, true, PlayType::MultiRevengeTutorial, 32);
    EXPECT_EQ(Text("Gold"), "70");
    Tap("Go");
    // No start response is given before this check. Only the goals come from the tutorial; the
    // level is still that of the opponent's map.
    EXPECT_EQ(Loaded(), std::pair(PlayType::MultiRevengeTutorial, 6));
}

TEST_F(LeagueBattleEntry, AnEnemyTagNeedsAMapOfTheCurrentVersion) {
    // The pop-up is switched on directly, so that the failed answer below has something to close.
    Part("Tag")->SetActive(true);
    panel->OnClickSetEnemyTagYes("Rival#1");
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause"));

    // Nobody has the tag.
    hub.calls.clear();
    panel->TestEnemyMapResponse(false);
    EXPECT_FALSE(Shown("Tag"));
    // The panel is released before the message is given, so the message does not appear over a
    // locked panel.
    EXPECT_THAT(hub.calls, ElementsAre("resume", "unlock", "invalid tag"));

    // Somebody has it, but not a map this version can play.
    hub.calls.clear();
    opponent.map.version = "0.0.1";
    Found();
    panel->TestEnemyMapResponse(true);
    EXPECT_FALSE(Shown("Preview"));
    EXPECT_THAT(hub.calls, ElementsAre("resume", "unlock", "no map"));

    // A usable map: no reward is offered, and it starts without a start request.
    opponent.map.version = "0.0.2";
    panel->TestEnemyMapResponse(true);
    ASSERT_TRUE(Shown("Preview"));
    // The opponent still has a goal of 40 and 1530 points to win, so the zeros come from the play
    // type and not from the data.
    EXPECT_EQ(Text("Gold"), "0");
    EXPECT_EQ(Text("Points"), "0");
    Tap("Go");
    EXPECT_EQ(Loaded(), std::pair(PlayType::TestEnemyMap, 6));
}

TEST_F(LeagueBattleEntry, TutorialStepsDecideWhatTheButtonsDo) {
    // Before the map is set up, the start button only says so; the map button opens the editor's tutorial.
    panel->SetMapSettingTutorial(Step<OutgameTutorial>("MapStep"));
    Tap("Start");
    EXPECT_THAT(hub.calls, ElementsAre("error 1524"));
    Tap("Map");
    // The fixture's wave base has level 4, yet the tutorial loads level 1 and also sets the wave
    // base in the profile to level 1.
    EXPECT_EQ(Loaded(), std::pair(PlayType::MapSettingTutorial, 1));
    EXPECT_EQ(user().waveBase()->level, 1);
}

TEST_F(LeagueBattleEntry, TheTutorialBattleLoadsItsSceneWithoutARequest) {
    panel->SetSceneTutorial(Step<OutgameTutorialScene>("SceneStep"));
    Tap("Start");
    EXPECT_FALSE(Shown("Preview"));
    EXPECT_FALSE(Shown("Matching"));
    // The step's own scene, which this test has not got.
    EXPECT_TRUE(std::ranges::any_of(
        log.problems, [](const std::string& line) { return line.find("StageTutorial scene 3.") != line.npos; }));
    // Read last, because Loaded removes the scene line that the check above looks for. The level
    // is left out of the comparison.
    EXPECT_EQ(Loaded().first, PlayType::Tutorial);
}

TEST_F(LeagueBattleEntry, TheEditorOpensAtTheWaveBasesLevel) {
    Tap("Map");
    // The level 4 comes from the trap that the fixture put into the profile. Without a tutorial
    // step its level is used as it is.
    EXPECT_EQ(Loaded(), std::pair(PlayType::MapSetting, 4));
    EXPECT_THAT(hub.calls, ElementsAre("lock", "pause"));
}

TEST_F(LeagueBattleEntry, APlayStepAddsTheExtraReward) {
    // PlayStep covers the ids 33 to 34, and the answers below use 33. The same id and play type go
    // through both the search answer and the start answer.
    panel->SetPlayTutorial(Step<OutgameTutorial>("PlayStep"));
    Tap("Start");
    Found();
    panel->OnEnemyFounded(true, false, PlayType::MultiWithExtraReward, 33);
    Tap("Go");
    panel->MultiplayStartResponse(true, PlayType::MultiWithExtraReward, 33);
    EXPECT_EQ(Loaded(), std::pair(PlayType::MultiWithExtraReward, 6));
}

}  // namespace
}  // namespace Ostrevan::Outgame
