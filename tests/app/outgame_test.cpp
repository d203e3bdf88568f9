// The outgame's shell inside the whole game, for what taps alone cannot bring about or see.
#include <gmock/gmock.h>

#include <sstream>

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_notice.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"
#include "engine/base/temp_folder.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "outgame/screens/mode_answers.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "player/data_mngr.h"
#include "support/tables.h"

namespace Ostrevan::Outgame {
namespace {

using testing::ElementsAre;
using Type = DialogViewV2::Type;

// Runs the whole game from title to lobby through a scripted driver, and between script lines
// calls the shell's controller and changes the player's data directly. The fixture launches a game
// for each test and keeps the cloud folder and the options across a relaunch. A test typically
// prepares the profile at the title, ends the title, brings about one situation and then checks
// that the lobby is free again. Plain screens take the season modes' places and record what the
// controller tells them.
constexpr int kPastTheTutorials = 99;

// A screen that does as it is told.
template <class Interface>
struct PlainScreen : Interface {
    bool IsOn() const override { return on; }
    bool Enter(bool) override { return on = true; }
    void Exit(bool) override { on = false; }
    void Pause() override {}
    bool Resume() override { return on; }
    void OnBackClicked() override {}
    void OnGetSeasonRewardResponse(bool) override {}
    void ResetView() override {}

    bool on = false;
    // One entry for each answer to a start, in order, true when the start was accepted; the
    // derived screens fill it.
    std::vector<bool> starts;
};

struct TowerScreen : PlainScreen<ITowerCtrl> {
    void OnStartPlayResponse(bool success, int, bool) override { starts.push_back(success); }
    void OnGetFloorRewardResponse(bool, int) override {}
};

struct SprintScreen : PlainScreen<ISprintCtrl> {
    void OnStartPlayResponse(bool success, int) override { starts.push_back(success); }
    // Does not end by itself: the count rises by one after each frame waited through, so it stands
    // still once the shell drops the task.
    Task StartMatching() override {
        for (;; ++matchingFrames) co_await NextFrame();
    }
    void StopMatching() override { ++stops; }

    int matchingFrames = 0;
    int stops = 0;
};

class Shell : public testing::Test {
protected:
    Shell() { Launch(); }
    ~Shell() override {
        // The game goes first, so that nothing of it still reads the tables when they are cleared.
        driver.reset();
        ClearTables();
    }

    // A fresh profile at the title, with nothing to greet it in the lobby.
    void Launch() {
        driver.reset();
        driver.emplace(options, output);
        ++options.game.seed;
        // The folder belongs to the fixture and not to the game, so what one launch saves there
        // the next can load.
        Settings::Set("cloudFolder", cloud.path().string());
        Run({"wait-for TapToStart"});
        Preferences::SetInt(OutgameCtrlV2::PREREGISTER_KEY, 1);
        user().tutorial = kPastTheTutorials;
        user().attendance.Attend();
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver->RunLine(line);
    }
    void EndTitle() { Run({"tap TitleEnd", "wait 2.5"}); }
    // A start after a restart in the same run offers the publisher's other games, whose catalogue is there by then.
    void EndTitleAgain() { Run({"tap TitleEnd", "wait-for MoreGame/Close 3", "tap MoreGame/Close", "wait 0.5"}); }
    void OpenSettings() { Run({"tap Menu", "wait 0.4", "tap ToSettings", "wait 0.4"}); }
    void ExpectBareLobby() {
        EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
        // Escape reaches the AppExit question when nothing lies above the lobby; the second escape
        // answers it, so a test can go on from here.
        Run({"key escape", "wait-for AppExit 0", "key escape"});
    }

    static User& user() { return *CurrentUser(); }
    static OutgameUI& hub() { return *OutgameUI::instance(); }
    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }

    TempFolder cloud;
    Driving::DriveOptions options;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

TEST_F(Shell, CloudSaveComesToAFreshProfile) {
    user().gold = 4321;
    const std::string saved = user().uuid;
    EndTitle();
    OpenSettings();
    Run({"tap CloudSave", "wait-for Cloud/Window", "key escape"});
    EXPECT_TRUE(DataMngr::instance()->SocialLogined()) << "closing the good news is no reason to sign out";

    Launch();
    EndTitle();
    OpenSettings();
    // Escape turns the found save down: the sign-in is undone and the fresh profile stays.
    // Settings remains open, so the next CloudLoad can be tapped at once.
    Run({"tap CloudLoad", "wait-for Cloud/Window", "key escape", "wait-for Settings 0"});
    EXPECT_FALSE(DataMngr::instance()->SocialLogined());
    EXPECT_NE(user().uuid, saved);

    Run({"tap CloudLoad", "wait-for Cloud/Window", "wait 0.4", "tap Confirm", "wait-for TapToStart 1"});
    EndTitleAgain();
    EXPECT_EQ(user().uuid, saved);
    Run({"expect-no Settings", "expect LobbyBar/Currencies/Gold 4,321"});
    ExpectBareLobby();
}

TEST_F(Shell, OverlaysAndDialogsCloseFromTheTop) {
    EndTitle();
    std::vector<std::string> answers;
    hub().ShowSprintExit([&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    hub().ShowError_TooMany(true, true);
    hub().ShowError_NotEnoughGem();
    OnOffKey* request = hub().ShowRequesting(false);
    // Opened last but closed last too: the back key goes by priority, not by the order of opening.
    hub().ShowSetting(true);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::SystemDialog);

    // The first escape answers the sprint question with no and leaves the errors; the second
    // clears both errors, as no Error is left after it.
    Run({"key escape", "expect-no SprintExit", "wait-for Error 0", "key escape", "expect-no Error"});
    EXPECT_THAT(answers, ElementsAre("no"));
    // A request in progress ignores the back key and goes away through HideRequesting with its own
    // key.
    Run({"key escape", "wait-for Requesting/Mark 0"});
    hub().HideRequesting(request);
    EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::Setting);
    Run({"key escape"});
    ExpectBareLobby();
}

TEST_F(Shell, NoticesAreGrantedAndShownInTurn) {
    // The reward is JSON inside a quoted CSV field, hence the doubled quotes; 902 leaves the field
    // empty and brings nothing, so the gems end at 0 + 5 = 5.
    LoadTable<DbNotice>(R"(id,en_title,en_mainText,reward
                           901,First,One,"{""gem"":5}"
                           902,Second,Two,)");
    user().notice = 901;
    EndTitle();
    for (const char* title : {"expect RewardMsg/Window/Header First", "expect RewardMsg/Window/Header Second"}) {
        EXPECT_TRUE(ctrl().IsLocked());
        EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::SystemDialog);
        Run({title, "tap RewardMsg/Window/Body/Ok", "wait 3"});
    }
    Run({"expect-no RewardMsg", "expect LobbyBar/Currencies/Gem 5"});
    ExpectBareLobby();
}

TEST_F(Shell, ReconnectBuildsANewOutgameAroundTheOldDataManager) {
    EndTitle();
    // A Handle turns false once its object is destroyed, which a plain pointer could not tell.
    const Handle<OutgameUI> old = &hub();
    hub().ShowReconnect();
    Run({"wait 0.4", "tap Confirm", "wait-for TapToStart"});
    EXPECT_FALSE(old);
    EXPECT_EQ(DataMngr::instance()->ui(), &hub());
    EndTitleAgain();
    Run({"expect LobbyBar/Currencies/Gold 10,000"});
}

TEST_F(Shell, ALongTimeInTheBackgroundStartsTheGameOverButNotABattle) {
    // Pauses the app, lets the time pass, wakes it and reports whether the hub was replaced. The
    // limit lies between 1799 and 1801 seconds, about half an hour.
    const auto restartsAfter = [&](const char* timePasses) {
        const Handle<OutgameUI> old = &hub();
        World::Current().SetPaused(true);
        Run({timePasses});
        World::Current().SetPaused(false);
        Run({"wait 1"});
        return !old;
    };
    EndTitle();
    DataMngr::instance()->SaveGame();
    EXPECT_FALSE(restartsAfter("clock 1799"));
    Run({"tap Lobby/Start"});  // The restart must also bear a stage that is still loading.
    ASSERT_TRUE(restartsAfter("clock 1801"));
    Run({"wait-for TapToStart"});
    EndTitleAgain();
    Run({"tap Lobby/Start", "wait-for Controls/Attack 30"});
    EXPECT_FALSE(restartsAfter("clock 1801"));
}

TEST_F(Shell, CountersHoldBackWhatIsStillFlying) {
    // Near this amount a float moves in steps of 128, so a counter kept in float would lose the
    // final 1 or 151.
    user().gold = 2'000'000'001;
    user().UseEnergy(5);
    EndTitle();
    EXPECT_THAT(OutgameUI::GetEnergyTime(), testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]"));

    const ResvKey key = MakeResvKey();
    user().gold += 150;
    // The user already owns the 150, and the two reservations under one key hold it back from
    // view: 2,000,000,151 - 100 - 50 = 2,000,000,001. ApplyGoldUp releases both together.
    hub().ResvGoldUp(key, 100, true);
    hub().ResvGoldUp(key, 50, true);
    hub().UpdateUser(false);
    Run({"wait 1", "expect LobbyBar/Currencies/Gold 2,000,000,001"});
    hub().ApplyGoldUp(key, false);
    Run({"wait 1", "expect LobbyBar/Currencies/Gold 2,000,000,151"});
}

TEST_F(Shell, AnAdPaysOnlyWhenWatchedToItsEnd) {
    EndTitle();
    // The escape falls in the middle of the advert; it must end the break alone and not reach the
    // lobby, where it would bring up AppExit.
    Run({"wait-for GemAd 2", "tap GemAd", "wait 0.4", "tap Watch", "wait 1", "key escape", "wait 0.5"});
    Run({"expect-no AdBreak", "expect-no AppExit"});
    EXPECT_EQ(user().gem, 0);

    // The advert that was broken off is loaded anew before the offer comes back.
    Run({"wait-for GemAd 5", "tap GemAd", "wait 0.4", "tap Watch", "wait-for Rewarded 5", "wait 0.4",
         "expect LobbyBar/Currencies/Gem 0"});
    ASSERT_GT(user().gem, 0);
    Run({"tap Collect", "wait 3"});
    driver->RunLine(fmt::format("expect LobbyBar/Currencies/Gem {}", user().gem));
    ExpectBareLobby();
}

TEST_F(Shell, ANameThatWasNotPaidForIsNotCalledChanged) {
    user().nameChanged = true;
    user().gem = User::nameChangeCost;
    EndTitle();
    OpenSettings();
    Run({"tap ToRename", "wait 0.4", "tap Rename/Window/Body/Input", "type X", "tap Paid", "wait-for NewName 2"});
    // The dialog was opened with just enough gems; one fewer makes the payment itself fail.
    user().gem -= 1;
    Run({"tap Paid", "expect Error/Window/Body/Message That name can’t be used."});
    EXPECT_EQ(user().name, "NewPlayer");
}

TEST_F(Shell, ARefusedTutorialGivesTheBackKeyBack) {
    user().tutorial = 1;
    EndTitle();
    Run({"wait-for Tutorial/Touch 0"});
    // Progress moves on behind the open tutorial, so the touch finds its step out of date and is
    // refused.
    user().tutorial = kPastTheTutorials;
    Run({"tap Tutorial/Touch", "wait 0.5", "expect-no Tutorial"});
    ExpectBareLobby();

    // Begun again with nothing left to touch, it completes within the call.
    user().tutorial = 1;
    ctrl().StartTutorial();
    Run({"wait 0.5", "expect-no Tutorial"});
    EXPECT_EQ(user().tutorial, 2);
    ExpectBareLobby();
}

TEST_F(Shell, ASeasonBattleWithoutARowCostsNoEnergy) {
    EndTitle();
    const auto tower = std::make_shared<TowerScreen>();
    const auto sprint = std::make_shared<SprintScreen>();
    ctrl().SetModeCtrl(Mode::Tower, tower);
    ctrl().SetModeCtrl(Mode::Sprint, sprint);
    // Both answers report success, but no row has the number 9999, so the screens are told false
    // and the lock is let go.
    ctrl().OnStartTowerStageResponse(true, 1, 9999, false);
    ctrl().OnStartSprintResponse(true, 2, 9999);
    EXPECT_FALSE(ctrl().IsLocked());
    EXPECT_THAT(sprint->starts, ElementsAre(false));

    ctrl().ChangeToTowerMode();
    Run({"expect Error/Window/Body/Message Choose your name in the settings first.", "key escape"});
    user().nameChanged = true;
    ctrl().ChangeToTowerMode();
    Run({"wait-for SeasonBar 5"});
    ctrl().StartTowerStage(1, false);
    Run({"wait-for Controls/Attack"});
    // The false comes from the 9999 above, the true from the stage just started.
    EXPECT_THAT(tower->starts, ElementsAre(false, true));
    EXPECT_FALSE(ctrl().IsLocked());
}

TEST_F(Shell, AStageThatCannotBeLoadedGivesTheLobbyBack) {
    EndTitle();
    Run({"allow-log There is no Stage scene 999."});
    const int energy = user().GetCurrentEnergy();
    // The start takes its energy before the scene turns out to be missing, so the failure comes
    // late and the lock has to be undone.
    ctrl().StartStage(999, 0, 1);
    EXPECT_LT(user().GetCurrentEnergy(), energy) << "the start was accepted";
    EXPECT_FALSE(ctrl().IsLocked());
    ExpectBareLobby();
}

TEST_F(Shell, ASeasonBattleIsFoughtToItsEndAndReportedToTheServer) {
    EndTitle();
    user().nameChanged = true;
    const auto tower = std::make_shared<TowerScreen>();
    const auto sprint = std::make_shared<SprintScreen>();
    ctrl().SetModeCtrl(Mode::Tower, tower);
    ctrl().SetModeCtrl(Mode::Sprint, sprint);
    const struct {
        void (OutgameCtrlV2::*enter)();
        std::function<void()> start;
        const char* result;
        int ActionCounter::*playCount;  // Counted when the server has taken the result.
        bool asksBeforeLeaving;
    } cases[] = {
        {&OutgameCtrlV2::ChangeToTowerMode, [] { ctrl().StartTowerStage(1, false); }, "Buttons/Next",
         &ActionCounter::towerPlay, true},
        {&OutgameCtrlV2::ChangeToSprintMode, [] { ctrl().StartSprint(2); }, "Standings/Rank6",
         &ActionCounter::sprintPlay, false},
    };
    for (const auto& [enter, start, result, playCount, asksBeforeLeaving] : cases) {
        SCOPED_TRACE(result);
        Run({"card-level 9"});
        (ctrl().*enter)();
        Run({"wait 1"});
        ASSERT_FALSE(ctrl().IsLocked());
        start();
        Run({"wait-for Controls/Attack 10"});
        // Read before the fight, as the accepted report raises it by one.
        const int played = user().actCounter.*playCount;
        EXPECT_EQ(Driving::Fight(*driver, {}).win, true) << result;
        EXPECT_FALSE(SceneMngr::instance()->IsOnSprint_TestPlay());
        // A report that the server did not take asks to be sent again, and shows no result.
        Run({fmt::format("wait-for {} 30", result).c_str(), "wait 3", "expect-no Error"});
        EXPECT_EQ(user().actCounter.*playCount, played + 1) << result;
        Run({"tap Buttons/Exit", "wait 0.5"});
        if (asksBeforeLeaving) Run({"tap Confirm"});
        Run({"wait 2"});
        EXPECT_EQ(Driving::FindBattle(), nullptr);
    }
}

TEST_F(Shell, PausingTheAppEndsTheMatchingOnce) {
    EndTitle();
    const auto sprint = std::make_shared<SprintScreen>();
    ctrl().SetModeCtrl(Mode::Sprint, sprint);
    ctrl().ChangeMode(Mode::Sprint);
    ctrl().StartMatching();
    driver->RunFrames(3);
    // Entering the mode may have called StopMatching already, so the count starts from here.
    sprint->stops = 0;
    // No frame runs between the two pauses: the first ends the matching, and the second finds none
    // to stop.
    for (const bool paused : {true, false, true, false}) World::Current().SetPaused(paused);
    driver->RunFrames(3);
    EXPECT_EQ(sprint->stops, 1);
    EXPECT_EQ(sprint->matchingFrames, 3);
}

TEST_F(Shell, TheLobbyCanBeReachedAfterTheMonkey) {
    EndTitle();
    // A DriveError means the tap could not be made; here that is an answer and not a failure.
    const auto tapIfFree = [&](std::string_view name) {
        try {
            driver->RunLine(fmt::format("tap {}", name));
            return true;
        } catch (const Driving::DriveError&) {
            return false;
        }
    };
    for (int round = 0; round < 4; ++round) {
        Run({"monkey 60"});
        // AppExit comes up from the bare lobby, so its appearance is the proof of arrival. Twenty
        // turns of 1.5 seconds give a round about half a minute.
        for (int tries = 0; driver->FindNodes("AppExit").empty(); ++tries) {
            ASSERT_LT(tries, 20) << "in round " << round;
            // The order matters: giving up or leaving the ending is tried first, and escape is
            // pressed when neither tap went through.
            if (!tapIfFree("GiveUp") && !tapIfFree("Ending/Buttons/Exit")) Run({"key escape"});
            Run({"wait 1.5"});
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
