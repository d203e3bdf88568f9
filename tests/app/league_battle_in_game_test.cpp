// The league's battles in the whole game, from a lent league record and an opponent with a saved map: the preview,
// the defence log and the tag pop-up by real taps, and an attack on the opponent's map through to its result screen.
// The league's server answers nothing in this build, so the test gives each answer once it has checked the request.
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "app/in_game.h"
#include "app/past_the_welcome.h"
#include "app/text_fit.h"
#include "battle/model/common/battle_owner.h"
#include "battle/model/model_handler_impl.h"
#include "battle/setup/builder/player_battle_owner.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "core/text/localization.h"
#include "engine/scene/register_components.h"
#include "engine/scene/templates.h"
#include "outgame/collection/cards/card_skill.h"
#include "outgame/collection/deck/defense_key_up_fx.h"
#include "outgame/collection/lists/skill_tooltip.h"
#include "outgame/competitive/league/league_mode.h"
#include "outgame/competitive/league_battle/minimap_mode.h"
#include "outgame/competitive/league_battle/multi_open.h"
#include "outgame/competitive/league_battle/multi_tutorial_reward.h"
#include "outgame/competitive/league_battle/revenge_mode.h"
#include "outgame/competitive/league_battle/set_enemy_tag.h"
#include "outgame/shell/widgets/day_limit.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using PlayType = SceneMngr::PlayType;

constexpr std::string_view kFolder = "ui/outgame/league_battle/";
constexpr int kPastTheTutorials = 99;

// The game's own keeper of battle results, except that the league's result, which no server answers in this build, is
// written down and answered as a server would.
class LeagueResultStandIn : public Ingame::Model::IBattleOwner {
public:
    struct Request {
        int type = 0;
        bool win = false;
    };

    bool HasPlayerData() const override { return Real().HasPlayerData(); }
    bool HasProfile() const override { return Real().HasProfile(); }
    int GetProgressLevel() const override { return Real().GetProgressLevel(); }
    std::shared_ptr<const Ingame::Model::ISideProfile> GetPlayerProfile() const override {
        return Real().GetPlayerProfile();
    }
    bool IsOnline() override { return Real().IsOnline(); }
    bool IsOnTowerSeason() const override { return Real().IsOnTowerSeason(); }
    bool IsOnSprintSeason() const override { return Real().IsOnSprintSeason(); }
    bool IsOutOfStolenGold(int sceneType) const override { return Real().IsOutOfStolenGold(sceneType); }
    void StageResult(int type, int level, int seconds, bool win, const std::vector<bool>& goals, int revived,
                     Done done) override {
        Real().StageResult(type, level, seconds, win, goals, revived, std::move(done));
    }
    void StageMimic(int type, int level, DoneWith done) override { Real().StageMimic(type, level, std::move(done)); }
    void MultiplayResult(int type, bool win, float, const std::vector<int>&, const std::vector<int>&,
                         Done done) override {
        requests.push_back({type, win});
        if (done) done(true);
    }
    void CompleteTutorial(int step, const std::vector<bool>& goals, Done done, bool addRewardToHead) override {
        Real().CompleteTutorial(step, goals, std::move(done), addRewardToHead);
    }
    void TowerResult(bool win, int level, int seconds, bool revived, Done done) override {
        Real().TowerResult(win, level, seconds, revived, std::move(done));
    }
    std::shared_ptr<RewardFigure> MakeSprintReward(int stageId, bool goalIn, int rank) override {
        return Real().MakeSprintReward(stageId, goalIn, rank);
    }
    void SprintResult(int stageId, const std::string& playData, int rank, float playTime, bool goalIn,
                      DoneWith done) override {
        Real().SprintResult(stageId, playData, rank, playTime, goalIn, std::move(done));
    }
    void TestSprintResult(int stageId, int rank, DoneWith done) override {
        Real().TestSprintResult(stageId, rank, std::move(done));
    }
    void SprintLost() override { Real().SprintLost(); }
    void ClearRewards() override { Real().ClearRewards(); }
    bool ShowNetworkFailExit(std::function<void()> callback) override {
        return Real().ShowNetworkFailExit(std::move(callback));
    }
    bool ShowNetworkFailRetry(std::function<void()> yes, std::function<void()> no) override {
        return Real().ShowNetworkFailRetry(std::move(yes), std::move(no));
    }

    std::vector<Request> requests;

private:
    static Ingame::Model::IBattleOwner& Real() { return Ingame::PlayerBattleOwner(); }
};

class LeagueBattleInGame : public testing::Test {
protected:
    void SetUp() override {
        // A player past the tutorials, so that no lesson covers the panel.
        driver.emplace(Driving::DriveOptions{}, output);
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        CurrentUser()->tutorial = kPastTheTutorials;
        CurrentUser()->attendance.Attend();
        Run({"tap TitleEnd", "wait 2.5"});
        ASSERT_TRUE(DataMngr::instance() && CurrentUser());
        RegisterComponents<LeagueMode>();
        lent.emplace(*CurrentUser());
        MakeOpponent();
        BuildPanel();
    }
    void TearDown() override {
        lent.reset();
        driver.reset();
    }

    // An opponent of tier 1 whose saved map has a barricade, a turret, a mine and the wave base on its own block.
    void MakeOpponent() {
        opponent.type = 1;
        opponent.enemy_name = "Mira";
        opponent.enemy_point = 1480;
        opponent.enemy_level = 12;
        opponent.winPoint = 1530;
        opponent.goals = {{120, 0}, {240, 0}, {360, 0}};
        opponent.map.type = 1;
        opponent.map.version = "0.0.2";
        opponent.map.mainLevel = 1;
        opponent.map.theme = 1;
        opponent.map.ground = "-1 4 -2 4 -3 4 1 4 2 4 3 4 -3 5 -3 6 3 5 3 6";
        opponent.map.deathFall = "-4 7 4 7";
        opponent.map.trap = "-2 5 406 0 2 5 407 0 0 9 408 0 0 0 401 2";
    }

    // The league panel, with its preview, defence log and tag pop-up, over the outgame.
    void BuildPanel() {
        // Among the outgame's screens, which the battle hides while it runs.
        root = Instantiate(Templates::Load("ui/outgame/league/league"), &driver->FindNode("Screens"));
        ASSERT_NE(root, nullptr);
        root->SetActive(true);
        panel = root->GetComponent<LeagueMode>();
        driver->RunFrames(2);
        ASSERT_TRUE(panel && panel->node()->IsActiveInTree());
    }

    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) driver->RunLine(line);
    }
    // Where LEAGUE_SHOTS names a folder, the screen goes there to be looked at.
    void Shot(std::string_view name) {
        if (const char* folder = std::getenv("LEAGUE_SHOTS"))
            driver->RunLine(fmt::format("shot {}/{}.png", folder, name));
    }
    void Tap(std::string_view pathEnd) { TapShownWidget(*driver, output, pathEnd); }
    bool Shown(std::string_view pathEnd) { return FindShownWidget(*driver, output, pathEnd).has_value(); }
    std::string Text(std::string_view pathEnd) {
        const std::optional<Json> widget = FindShownWidget(*driver, output, pathEnd);
        return widget ? (*widget)["text"].AsString() : "";
    }
    static SceneMngr& Scenes() { return *SceneMngr::instance(); }

    std::ostringstream output;
    std::optional<Driving::Driver> driver;
    std::optional<Ostrevan::Testing::LentLeague> lent;
    LeagueLog opponent;
    Node* root = nullptr;
    LeagueMode* panel = nullptr;
};

TEST_F(LeagueBattleInGame, AnAttackOnTheOpponentsMapEndsOnItsResultScreen) {
    Tap("League/Body/Start");
    EXPECT_TRUE(panel->node()->FindDeep("Matching")->IsActiveInTree());

    // The search found the opponent.
    lent->limits().attackInfo = &opponent;
    panel->OnEnemyFounded(true, false, PlayType::Multi, 0);
    Run({"wait 1"});
    ASSERT_TRUE(Shown("MinimapMode/Window/Body/Start"));
    EXPECT_EQ(Text("Enemy/Name"), "Mira");
    EXPECT_EQ(Text("Reward/Gold/Label"), "720");
    EXPECT_EQ(Text("Reward/Points/Label"), "30");
    EXPECT_TRUE(Shown("Body/NewEnemy"));
    Shot("league_preview");

    Tap("MinimapMode/Window/Body/Start");
    EXPECT_NE(Scenes().GetPlayType(), PlayType::Multi);  // The start waits for the server's answer.
    panel->MultiplayStartResponse(true, PlayType::Multi, 0);
    EXPECT_FALSE(Shown("MinimapMode/Window/Body/Start"));
    EXPECT_EQ(Scenes().GetPlayType(), PlayType::Multi);

    // The opponent's map, from the explorer's look-around to the fight and its result.
    Run({"wait-for ExplorerStart 30"});
    LeagueResultStandIn server;
    Ingame::Model::ModelHandlerImpl* model = World::Current().FindComponent<Ingame::Model::ModelHandlerImpl>();
    ASSERT_NE(model, nullptr);
    model->SetOwner(&server);
    Run({"wait 1"});
    Shot("league_explorer");
    Run({"tap ExplorerStart", "wait-for Controls/Attack 30", "wait 2"});
    Shot("league_battle");
    Run({"fight 300", "wait 6"});
    // A raid that runs out of time may be revived once; the player declines.
    if (!driver->FindNodes("Revival").empty()) Run({"tap Revival/Window/Header/Close", "wait 2"});
    Run({"wait-for LeagueResult 30", "wait 4"});
    Shot("league_result");
    // The one result request, of the racing league, answered by the stand-in.
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].type, 1);
    model = World::Current().FindComponent<Ingame::Model::ModelHandlerImpl>();
    if (model) model->SetOwner(&Ingame::PlayerBattleOwner());

    // Back in the outgame the panel takes the player again.
    Run({"wait-for Ending/Buttons/Exit 30", "tap Ending/Buttons/Exit", "wait 4"});
    Shot("league_back");
    EXPECT_TRUE(panel->node()->IsActiveInTree());
}

TEST_F(LeagueBattleInGame, ARevengeStartsFromTheDefenceLog) {
    for (const bool won : {false, true}) {
        LeagueLog& log = lent->AddDefenseLog(won, won ? 1390 : 1610, won ? "Tomas" : "Aiko");
        log.startTime = ServerTimeUtil::instance()->GetServerUnixtime() - (won ? 26 * 3600 : 5400);
        log.duration = 75;
        log.tryCount = 1;
        log.resultPoint = log.point + (won ? 20 : -50);
        log.goals = {{40, won ? 0 : 5}, {60, 0}};
        for (const int card : {201, 202, 203, 201, 1001}) log.deck.emplace_back(card);
    }
    panel->OnLeagueDefenseLogUpdated();  // As the hub tells it when logs come in.
    Tap("Ways/Revenge");
    Run({"wait 1"});
    EXPECT_EQ(Text("Slot/Enemy/Name"), "Aiko");  // The newest first.
    EXPECT_EQ(Text("Slot/Battle/Round"), "2 Round");
    EXPECT_EQ(Text("Slot/Battle/Time"), "01:15");
    EXPECT_EQ(Text("Slot/Battle/Gold/Label"), "-40");
    EXPECT_EQ(Text("Slot/Battle/PointChange"), "-50");
    Shot("league_revenge");

    Tap("Slot/Action");
    // The revenge's opponent came back from the server.
    lent->limits().attackInfo = &opponent;
    panel->OnEnemyFounded(true, true, PlayType::Multi, 0);
    Run({"wait 1"});
    ASSERT_TRUE(Shown("MinimapMode/Window/Body/Start"));
    EXPECT_FALSE(Shown("Body/NewEnemy"));
    Tap("MinimapMode/Window/Body/Start");
    panel->MultiplayStartResponse(true, PlayType::Multi, 0);
    EXPECT_EQ(Scenes().GetPlayType(), PlayType::Multi);
    Run({"wait-for ExplorerStart 30", "wait 1"});
    Shot("league_revenge_battle");
}

TEST_F(LeagueBattleInGame, TheTagPopUpTestsAPlayersMap) {
    Tap("Ways/EnemyTag");
    Run({"wait 1"});
    Tap("SetEnemyTag/Window/Body/Tag");
    Run({"type Mira#0412"});
    Shot("league_enemy_tag");
    Tap("SetEnemyTag/Window/Body/Play");
    lent->limits().attackInfo = &opponent;
    panel->TestEnemyMapResponse(true);
    Run({"wait 1"});
    EXPECT_FALSE(Shown("SetEnemyTag/Window/Body/Play"));
    ASSERT_TRUE(Shown("MinimapMode/Window/Body/Start"));
    EXPECT_EQ(Text("Reward/Gold/Label"), "0");
    Tap("MinimapMode/Window/Body/Start");
    EXPECT_EQ(Scenes().GetPlayType(), PlayType::TestEnemyMap);
}

TEST_F(LeagueBattleInGame, TheUnlockAnnouncementsAndTheSmallDisplays) {
    MultiOpen* single = root->FindDeep("SingleOpen")->GetComponent<MultiOpen>();
    int hidden = 0;
    single->Show([&] { ++hidden; });
    Run({"wait 1"});
    Shot("league_single_open");
    Tap("SingleOpen/Window/Body/Ok");
    Run({"wait 1"});
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Shown("SingleOpen/Window/Body/Ok"));

    root->FindDeep("LeagueOpen")->GetComponent<MultiOpen>()->Show(nullptr);
    Run({"wait 1"});
    Shot("league_league_open");
    Tap("LeagueOpen/Window/Body/Ok");
    Run({"wait 1"});
    EXPECT_FALSE(Shown("LeagueOpen/Window/Body/Ok"));

    // In front of the panel, where its start button and its tier strip stand.
    Node* goldKey = Instantiate(Templates::Load(fmt::format("{}multi_gold_key", kFolder)), root);
    Node* reward = Instantiate(Templates::Load(fmt::format("{}multi_tutorial_reward", kFolder)), root);
    ASSERT_TRUE(goldKey && reward);
    goldKey->SetLocalPosition({300, 340, 0});
    reward->SetLocalPosition({-200, 300, 0});
    goldKey->SetActive(true);
    reward->GetComponent<MultiTutorialReward>()->Set(2);  // Gems and gold: the gems are shown.
    Run({"wait 1"});
    Shot("league_small_displays");
    EXPECT_TRUE(Shown("MultiGoldKey/Ready"));
    EXPECT_TRUE(Shown("MultiTutorialReward/Gem"));
}

// In every language, every label of the league's battle screens fits its room and has its glyphs.
class LeagueBattleLooks : public testing::TestWithParam<std::string_view> {};

TEST_P(LeagueBattleLooks, EveryScreenFitsItsTexts) {
    std::ostringstream output;
    Driving::Driver driver(Driving::DriveOptions{.game = {.language = std::string(GetParam())}}, output);
    PlayPastTheWelcome(driver);
    TextFitCheck fit(driver);
    Node* ui = driver.FindNode("Screens").Parent();
    for (const char* name : {"minimap_mode", "revenge_mode", "set_enemy_tag", "multi_open_single", "multi_open_league",
                             "multi_gold_key", "multi_tutorial_reward"}) {
        Node* screen = Instantiate(Templates::Load(fmt::format("{}{}", kFolder, name)), ui);
        ASSERT_NE(screen, nullptr) << name;
        fit.LookAtAllOf(*screen);
        Destroy(screen);
        driver.RunFrames(1);
    }
    EXPECT_EQ(fit.faults(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, LeagueBattleLooks, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
