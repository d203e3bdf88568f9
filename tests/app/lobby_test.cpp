// The lobby and its overlays in the whole game, as a player reaches them.
#include <gmock/gmock.h>

#include <sstream>

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_notice.h"
#include "core/tables/db_stage_type.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "outgame/progression/lobby/lobby_view_v2.h"
#include "outgame/progression/tutorial/tutorial_step.h"
#include "outgame/shell/outgame_ui.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"
#include "support/tables.h"

namespace Ostrevan::Testing {
namespace {

using namespace Driving;
using namespace Outgame;

// Drives the whole game with short scripts of taps, waits and expectations, and reads the outcome
// from the screen and from the live user data. A fresh game is started for each test by the
// fixture. Where a test needs a player further on, it edits the user in place, saves, and launches
// again on the same data folder with a later clock, so that the lobby is built from the saved
// state. The title script follows each launch before the lobby is touched.
constexpr std::string_view kTitle = "wait-for TitleEnd\nwait 1\ntap TitleEnd\nwait 2.5";

class Lobby : public testing::Test {
protected:
    // A new player, who has taken the first day's gifts.
    Lobby() {
        Launch(0);
        Run(kTitle);
        Run("tap Welcome/Window/Body/Collect\nwait 1\nkey escape\nwait 1\nkey escape\nwait 2");
    }

    // Ends the running game, if there is one, and starts another on the same folder. The seconds
    // count from the default clock of DriveOptions, not from the previous launch: Launch(200)
    // followed by Launch(300) puts the starts 100 seconds apart.
    void Launch(double secondsLater) {
        if (driver) driver->Finish();
        DriveOptions options{.game = {.dataFolder = folder.path()}};
        options.clock += secondsLater;
        driver.emplace(options, output);
    }
    void Run(std::string_view script) {
        for (std::string_view line : Split(script, '\n')) driver->RunLine(line);
    }
    // Past the tutorials, with three stars on the first stage and the second selected.
    void BecomeVeteran() {
        user().tutorial = 5;
        user().progress.front().level = user().progress.front().lastLevel = 2;
        user().stages.push_back({.level = 1, .starFlag = 3});
        // The edits above must be saved before the relaunch, which takes the player from the data
        // folder.
        DataMngr::instance()->SaveGame();
        Launch(60);
        Run(kTitle);
    }
    bool Shows(std::string_view name) const { return !driver->FindNodes(name).empty(); }
    std::string TextOf(std::string_view name) const { return driver->FindNode(name).GetComponent<Label>()->text(); }
    // Asks for the current user at each call, so that no test carries a reference over a relaunch.
    static User& user() { return *CurrentUser(); }

    // The folder and the output are declared before the driver, so they are destroyed after it and
    // outlast the game that uses them.
    TempFolder folder;
    std::ostringstream output;
    // Empty until the first Launch, which is why Launch checks it before finishing a game.
    std::optional<Driver> driver;
};

TEST_F(Lobby, AWonStageIsThereAtTheNextLaunchAndTheNextDayBringsMore) {
    Run("tap Tutorial/Touch\nwait-for Controls/Attack 30\nfight\nwait-for Buttons/Exit 30");
    // Kept as plain numbers, to compare with what the relaunched game shows.
    const int gold = user().gold;
    const int stars = user().GetStar();
    ASSERT_GE(stars, 1);

    Launch(200);
    Run(kTitle);
    EXPECT_FALSE(Shows("Screens/Attendance"));
    EXPECT_EQ(TextOf("LobbyBar/Currencies/Gold/Label"), FormatNumber(gold, "N0"));
    EXPECT_EQ(driver->FindNode("Screens/Lobby").GetComponent<LobbyViewV2>()->GetSelectedStageId(), 2);
    // The stars fill from the left: with two won, Star1 and Star2 show and Star3 does not.
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(Shows(fmt::format("Cell0/Stars/Star{}", star)), star <= stars);
    user().tutorial = 5;
    // Emptied on purpose, so that the full energy expected a day later can only have come from the
    // time away.
    ASSERT_TRUE(user().UseEnergy(user().GetCurrentEnergy()));
    DataMngr::instance()->SaveGame();

    Launch(ServerTimeUtil::DayInSec + 300);
    Run(kTitle);
    EXPECT_EQ(user().GetCurrentEnergy(), User::energyLimit());
    Run("key escape\nwait 1\nkey escape\nwait 2");
    EXPECT_EQ(user().attendance.firstDay(), 3);
    EXPECT_EQ(user().attendance.day(), 3);
    const int goldBeforeChest = user().gold;
    // More than a day has passed since the last start, yet the chest must read exactly 24:00:00:
    // its count stops there.
    Run("tap IdleChest\nwait 1\nexpect Elapsed 24:00:00\ntap Buttons/Get\nwait 1");
    EXPECT_GT(user().gold, goldBeforeChest);
    EXPECT_FALSE(Shows("Screens/TimeReward"));
}

TEST_F(Lobby, TheMapStaysOnTheLastStageOnceThatIsWon) {
    user().tutorial = 5;
    const int lastStage = DbStageType::instance()->GetInt(0, DbStageType::Int::stage_max);
    // One past the last stage marks that stage as won; the selection must still not go beyond
    // lastStage.
    user().progress.front().level = user().progress.front().lastLevel = lastStage + 1;
    DataMngr::instance()->SaveGame();
    Launch(60);
    Run(kTitle);
    // Ten stages make a chapter, rounded up: 30 stages give 3 chapters and 31 give 4.
    const std::string lastChapter = std::to_string((lastStage + 9) / 10);
    EXPECT_EQ(TextOf("Plaque/Number"), lastChapter + "/" + lastChapter);
    EXPECT_EQ(driver->FindNode("Screens/Lobby").GetComponent<LobbyViewV2>()->GetSelectedStageId(), lastStage);
}

TEST_F(Lobby, TheLastChapterShowsItsOwnStagesAndStartsThem) {
    const int lastStage = DbStageType::instance()->GetInt(0, DbStageType::Int::stage_max);
    const int chapters = (lastStage + 9) / 10;
    // With 30 stages there are 3 chapters, and the last begins at (3 - 1) * 10 + 1 = 21.
    const int firstOfLast = (chapters - 1) * 10 + 1;
    user().tutorial = 5;
    user().progress.front().level = user().progress.front().lastLevel = firstOfLast;
    user().energy = User::energyLimit();
    DataMngr::instance()->SaveGame();
    Launch(60);
    Run(kTitle);
    EXPECT_EQ(TextOf("Plaque/Number"), fmt::format("{0}/{0}", chapters));
    EXPECT_EQ(driver->FindNode("Screens/Lobby").GetComponent<LobbyViewV2>()->GetSelectedStageId(), firstOfLast);
    // Going back a chapter and forth again must not lose the selection: Start has to open the
    // first stage of the last chapter.
    Run("tap PrevChapter\nwait 0.5");
    EXPECT_EQ(TextOf("Plaque/Number"), fmt::format("{}/{}", chapters - 1, chapters));
    Run("tap NextChapter\nwait 0.5\ntap Lobby/Start\nwait-for Controls/Attack 30");
    EXPECT_EQ(SceneMngr::instance()->GetStageId(), firstOfLast);
}

TEST_F(Lobby, SweepsNeedThreeStarsAndAllTheirEnergy) {
    BecomeVeteran();
    // The second stage is selected here and has no stars, so the sweep panel must stay away.
    Run("tap Lobby/Sweep\nwait 1");
    EXPECT_FALSE(Shows("SweepPanel"));

    // Leaves 49 energy, too little for ten sweeps. Cell0 then selects the stage with three stars,
    // so that energy is all that stands in the way.
    user().UseEnergy(user().GetCurrentEnergy() - 49);
    Run("key escape\nwait 1\ntap Cell0\ntap Lobby/Sweep\nwait 1\ntap SweepTen\nwait 1");
    EXPECT_EQ(user().GetCurrentEnergy(), 49);
    EXPECT_FALSE(Shows("Screens/Reward"));
}

TEST_F(Lobby, AVideoDoublesTheGoldOfASweep) {
    BecomeVeteran();
    user().progress.front().level = 10;
    const int gold = user().gold;
    Run("tap Cell0\ntap Lobby/Sweep\nwait 1\ntap SweepTen\nwait 2");
    // The sweep pays at once, before the video. The video adds the same sum again: from 1000 gold
    // with 500 won, the end is 2000.
    const int won = user().gold - gold;
    ASSERT_GT(won, 0);

    // The first back key only closes the level-up.
    ASSERT_TRUE(Shows("Reward/LevelUp"));
    Run("key escape\nwait 1\ntap Buttons/Ad\nwait 10");
    EXPECT_EQ(user().gold, gold + 2 * won);
    std::vector<std::string> counts;
    for (const Node* count : driver->FindNodes("Grid/RewardIcon/Count")) {
        counts.push_back(count->GetComponent<Label>()->text());
    }
    // Matches the end of the text, since the count may carry something before the number.
    EXPECT_THAT(counts, testing::Contains(testing::EndsWith(FormatNumber(2 * won, "N0"))));
    Run("tap Reward/Buttons/Ok\nwait 4");
    EXPECT_EQ(TextOf("LobbyBar/Currencies/Gold/Label"), FormatNumber(user().gold, "N0"));
}

TEST_F(Lobby, TheIdleChestClosesEvenUnderADialog) {
    BecomeVeteran();
    Run("tap IdleChest\nwait 1\nclock 7200\nwait 1.5\ntap Buttons/Get");
    // Raised straight after the tap on Get, with no wait between, so that the dialog meets the
    // chest as it closes.
    OutgameUI::instance()->ShowMsg(3053);
    // One back key for the dialog and one for the event panel: if the chest still held its place,
    // the second would not be enough to close the panel.
    Run("wait 1\nkey escape\nwait 1\ntap Lobby/Event\nwait 1\nkey escape\nwait 1");
    EXPECT_FALSE(Shows("EventPanel"));
}

TEST_F(Lobby, EachNoticeShowsItsOwnText) {
    LoadTable<DbNotice>(R"(id,en_title,en_mainText,reward
                           901,First,One,
                           905,Second,Two,
                           906,Third,Three,"{""gem"":7}")");
    // Below all three ids, so each row counts as unseen. The ids have gaps, so the next notice
    // cannot be found by adding one.
    user().notice = 900;
    const int gems = user().gem;
    // Run again by hand, because the table and the user's notice number changed after the lobby
    // came up.
    OutgameUI::instance()->Init();
    Run("wait 1\nexpect RewardMsg/Window/Header/Label First\ntap RewardMsg/Window/Body/Ok\nwait "
        "1");
    EXPECT_EQ(TextOf("LongText/View/Label"), "Two\n ");
    Run("tap RewardMsg/Window/Body/Ok\nwait 1\nexpect ShortText Three\nexpect "
        "Counters/Gem/Label \"x 7\"");
    Run("tap RewardMsg/Window/Body/Ok\nwait 2");
    EXPECT_FALSE(Shows("RewardMsg"));
    // The third row alone carries a reward, so the gems rise by 7 in total.
    EXPECT_EQ(user().gem, gems + 7);
}

TEST_F(Lobby, TheStepLabelStopsAtItsLastStep) {
    // A tutorial that does nothing but report the number it is given.
    struct Numbered : OutgameTutorial {
        explicit Numbered(int number) : id(number) {}
        int GetTutorialId() const override { return id; }
        int id;
    };
    Node* node = Node::Create("Steps");
    auto* step = node->AddComponent<TutorialStep>();
    step->_label = node->AddComponent<Label>();
    for (int id : {3, 4, 5}) step->_tutorials.push_back(node->AddComponent<Numbered>(id));
    // Tutorials 3, 4 and 5 are steps 1 to 3. Counter 6 is past them all and must stay at 3/3, not
    // run on to 4/3.
    for (const auto& [counter, text] : {std::pair{3, "1/3"}, {5, "3/3"}, {6, "3/3"}}) {
        user().tutorial = counter;
        step->UpdateStep();
        EXPECT_EQ(step->_label->text(), text);
    }
}

}  // namespace
}  // namespace Ostrevan::Testing
