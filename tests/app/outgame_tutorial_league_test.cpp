// The league's lessons on the league panel and on its reward boxes, opened from their templates with a league record
// lent to the player, and followed by real taps through the map editor, the tutorial battle and the boxes as the
// tutorial counter moves on.
#include <gmock/gmock.h>

#include <sstream>

#include "app/past_the_welcome.h"
#include "app/stage_option.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/driver.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "outgame/competitive/league/league_mode.h"
#include "player/profile_owner.h"
#include "player/user.h"
#include "support/league_fixture.h"

namespace Ostrevan::Outgame {
namespace {

using PlayType = SceneMngr::PlayType;

class LeagueLessons : public testing::Test {
protected:
    void SetUp() override {
        driver.emplace(options, output);
        PlayPastTheWelcome(*driver);
        ASSERT_TRUE(CurrentUser());
        for (std::string_view other : {"Screens/Lobby", "Screens/LobbyBar", "Screens/Tutorial"})
            driver->FindNodes(other, true).front()->SetActive(false);
        driver->FindNodes("Screens/DefaultBar", true).front()->SetActive(true);
        lent.emplace(user());
    }
    void TearDown() override {
        lent.reset();
        driver.reset();
    }
    // Among the outgame's screens when it is to be left for a battle, which hides them while it runs.
    Node* Open(std::string_view name, int tutorial, bool amongTheScreens = false) {
        user().tutorial = tutorial;
        Node* parent = amongTheScreens ? &driver->FindNode("Screens") : Ui();
        Node* screen = Instantiate(Templates::Load(fmt::format("ui/outgame/league/{}", name)), parent);
        screen->SetActive(true);
        driver->RunFrames(2);
        if (auto* panel = screen->GetComponent<LeagueMode>()) panel->OnLoginComplete();
        driver->RunFrames(60);
        return screen;
    }
    // Shown again, as after a battle or the map editor, with the counter where that left it.
    void ComeBack(Node* screen, int tutorial) {
        screen->SetActive(false);
        user().tutorial = tutorial;
        screen->SetActive(true);
        driver->RunFrames(60);
    }
    Node* Ui() const { return driver->FindNode("Screens").Parent(); }
    // The arrow stands over the target and points down at it.
    static bool PointsAt(const Node& screen, const Node& target) {
        const Node* pointer = screen.FindDeep("GuideOverlay")->Find("Pointer");
        return pointer->IsActiveInTree() && glm::distance(Vec2(pointer->Position()), Vec2(target.Position())) < 20;
    }
    static bool Says(const Node& screen, std::string_view words) {
        const Node* caption = screen.FindDeep(words);
        return caption && caption->IsActiveInTree();
    }
    void Tap(std::string_view tail, int frames = 30) {
        driver->RunLine(fmt::format("tap {}", tail));
        driver->RunFrames(frames);
    }
    // Where LESSON_SHOTS names a folder, the screen goes there to be looked at.
    void Shot(std::string_view name) {
        if (const char* folder = std::getenv("LESSON_SHOTS"))
            driver->RunLine(fmt::format("shot {}/{}.png", folder, name));
    }
    static User& user() { return *CurrentUser(); }

    Driving::DriveOptions options;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
    std::optional<Testing::LentLeague> lent;
};

class LeagueLessonsOnASquareScreen : public LeagueLessons {
protected:
    LeagueLessonsOnASquareScreen() {
        options.width = 1024;
        options.height = 768;
    }
};

// Each id is completed where it is taught, the first in the map editor's own lesson and the second by winning the
// tutorial battle; the panel notices when it is shown again.
TEST_F(LeagueLessons, TheMapEditorComesFirstThenTheFirstBattle) {
    Node* league = Open("league", 5, true);
    ASSERT_TRUE(Says(*league, "SetUpMapWords"));
    EXPECT_TRUE(PointsAt(*league, driver->FindNode("Ways/MapSetting")));
    Shot("league_map_setting");

    StageOption::GiveEditorTraps(user());  // The wave base and the traps that the editor's budgets stand on.
    Tap("Ways/MapSetting", 10);
    ASSERT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::MapSettingTutorial);
    // Ground, traps, the wave base and its level-up, the wave's cards, the view, and out.
    for (std::string_view line : {"wait-for Bar/Column/Test 20",
                                  "wait 1",
                                  "tap Grid/0/Entry/Icon",
                                  "wait 1",
                                  "tap 1002 554",
                                  "wait 0.5",
                                  "tap 1060 610",
                                  "wait 0.5",
                                  "tap 1000 620",
                                  "wait 1",
                                  "tap Grid/2/Entry/Icon",
                                  "wait 1",
                                  "tap 1002 554",
                                  "wait 1",
                                  "tap 1060 610",
                                  "wait 1",
                                  "tap Modes/Piece/Icon",
                                  "wait 1",
                                  "tap 817 633",
                                  "wait 1",
                                  "tap UnitButtons/LevelUp",
                                  "wait 1",
                                  "tap TrapTip/LevelUp/Yes",
                                  "wait 1",
                                  "tap TrapTip/LevelUp/No",
                                  "wait 1",
                                  "tap Signs/WaveBase",
                                  "wait 1.5",
                                  "tap 420 390",
                                  "wait 0.5",
                                  "tap 728 738",
                                  "wait 0.5",
                                  "tap Selector/Done",
                                  "wait 1",
                                  "tap Bar/TurnView",
                                  "wait 1",
                                  "tap Bar/Back",
                                  "wait 1",
                                  "tap Unsaved/Window/Body/Leave",
                                  "wait 4"})
        driver->RunLine(line);
    EXPECT_EQ(user().tutorial, 6);
    ASSERT_TRUE(league->IsActiveInTree());
    EXPECT_FALSE(Says(*league, "SetUpMapWords"));
    // The lesson's reward is opened first.
    for (int opened = 0; opened < 5 && league->FindDeep("RewardBox")->IsActiveInTree(); ++opened) Tap("RewardBox/Dim");
    ASSERT_TRUE(Says(*league, "FirstBattleWords"));
    EXPECT_TRUE(league->FindDeep("Preview")->IsActiveInTree()) << "what the battle brings";
    EXPECT_TRUE(PointsAt(*league, *league->FindDeep("Start")));
    Shot("league_first_battle");

    Tap("Body/Start", 10);
    ASSERT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::Tutorial);
    for (std::string_view line : {"wait-for ExplorerStart 30", "wait 1", "tap ExplorerStart", "wait 3", "fight 300"})
        driver->RunLine(line);
    ASSERT_THAT(output.str(), testing::HasSubstr(R"("result":"win")"));
    for (std::string_view line : {"wait-for Ending/Buttons/Exit 30", "wait 1", "tap Ending/Buttons/Exit", "wait 4"})
        driver->RunLine(line);
    EXPECT_EQ(user().tutorial, 7);
    ASSERT_TRUE(league->IsActiveInTree());
    EXPECT_FALSE(Says(*league, "FirstBattleWords"));
    EXPECT_TRUE(Says(*league, "ExtraRewardWords"));
}

// The league's battles are won on other players' maps, which the drive's bot does not take, so the counter is moved
// here as a won battle moves it.
TEST_F(LeagueLessons, BattlesWithAnExtraRewardLastThroughTheirRangeOfIds) {
    lent->AddDefenseLog(true);
    Node* league = Open("league", 7);
    EXPECT_TRUE(Says(*league, "ExtraRewardWords"));
    EXPECT_TRUE(league->FindDeep("Preview")->IsActiveInTree());
    Shot("league_extra_reward");
    // While a lesson runs the defence log stays shut, though someone has attacked.
    Tap("Ways/Revenge", 60);
    EXPECT_FALSE(league->FindDeep("RevengeMode")->IsActiveInTree());
    Tap("Error/Window/Body/Buttons/Confirm");
    ComeBack(league, 8);
    EXPECT_TRUE(Says(*league, "ExtraRewardWords"));
    ComeBack(league, 9);
    EXPECT_FALSE(Says(*league, "ExtraRewardWords"));
    EXPECT_FALSE(league->FindDeep("GuideOverlay")->IsActiveInTree());
    EXPECT_FALSE(league->FindDeep("Preview")->IsActiveInTree());
    Tap("Ways/Revenge", 60);
    EXPECT_TRUE(league->FindDeep("RevengeMode")->IsActiveInTree()) << "once it is over";
}

TEST_F(LeagueLessons, TheRevengeLessonLeadsToTheDefenceLogAndEndsWhenItIsDone) {
    Node* league = Open("league", 10);
    const Node& defenceLog = driver->FindNode("Ways/Revenge");
    ASSERT_TRUE(Says(*league, "RevengeWords"));
    EXPECT_TRUE(PointsAt(*league, defenceLog));
    Shot("league_revenge");

    // With the lesson on, the log opens even though no one has attacked yet; the arrow leaves it alone.
    Tap("Ways/Revenge", 60);
    const Node* log = league->FindDeep("RevengeMode");
    ASSERT_TRUE(log && log->IsActiveInTree());
    EXPECT_FALSE(league->FindDeep("GuideOverlay")->Find("Pointer")->IsActiveInTree());

    // The log's own lesson entry completed the id.
    ComeBack(league, 11);
    EXPECT_FALSE(Says(*league, "RevengeWords"));
    EXPECT_FALSE(league->FindDeep("GuideOverlay")->IsActiveInTree());
}

TEST_F(LeagueLessons, TheFirstBoxIsOpenedWithTheLessonsReward) {
    Node* rewards = Open("rewards", 9);
    user().boxKey = 100;
    const Node& box = driver->FindNode("Boxes/Box");
    ASSERT_TRUE(Says(*rewards, "FirstBoxWords"));
    EXPECT_TRUE(PointsAt(*rewards, box));
    Shot("reward_box");

    const int gem = user().gem;
    const int gold = user().gold;
    Tap("Boxes/Box", 60);
    EXPECT_EQ(user().tutorial, 10);
    EXPECT_EQ(user().gem, gem + 30);
    EXPECT_EQ(user().gold, gold + 1000);
    EXPECT_EQ(user().boxKey, 100) << "the lesson's box costs no keys";
    Shot("reward_box_opened");

    // Closing the opened box ends the lesson.
    for (int shown = 0; shown < 5 && rewards->FindDeep("RewardBox")->IsActiveInTree(); ++shown)
        Tap("RewardBox/Dim", 60);
    EXPECT_FALSE(rewards->FindDeep("RewardBox")->IsActiveInTree());
    EXPECT_FALSE(Says(*rewards, "FirstBoxWords"));
    EXPECT_FALSE(rewards->FindDeep("GuideOverlay")->IsActiveInTree());
}

// On a 4:3 screen each lesson's words, and the reward ahead, leave in sight what the league panel shows beside them:
// the start and the ways that the lessons teach, the player's card, the box keys and the gold box. The words stay as
// large as a phone's body text.
TEST_F(LeagueLessonsOnASquareScreen, TheWordsStayReadableAndLeaveThePanelInSight) {
    constexpr float kLeastPixels = 20;
    const struct {
        int tutorial;
        std::string_view words;
    } lessons[] = {{5, "SetUpMapWords"}, {6, "FirstBattleWords"}, {7, "ExtraRewardWords"}, {10, "RevengeWords"}};
    for (const auto& lesson : lessons) {
        SCOPED_TRACE(lesson.words);
        Node* league = Open("league", lesson.tutorial);
        ASSERT_TRUE(Says(*league, lesson.words));
        Shot(fmt::format("league_{}_square", lesson.words));
        const Node& words = *league->FindDeep(lesson.words);
        const Label* label = words.Find("Label")->GetComponent<Label>();
        ASSERT_TRUE(label);
        const float pixels = label->layout().fontSize * WorldRect(*label->node(), label->rect()).Size().y /
                             label->rect().Size().y / UiSpace::UnitsPerPixel();
        EXPECT_GE(pixels, kLeastPixels);
        const bool previewed = league->FindDeep("Preview")->IsActiveInTree();
        for (std::string_view other :
             {"League/Body/Start", "League/Body/Ways", "League/Body/Card", "League/Body/Keys", "League/Body/Chest"}) {
            EXPECT_NO_THROW(driver->RunLine(fmt::format("expect-apart {} {}", lesson.words, other))) << other;
            if (previewed) {
                EXPECT_NO_THROW(driver->RunLine(fmt::format("expect-apart LeagueLessons/Preview {}", other))) << other;
            }
        }
        if (previewed) {
            EXPECT_NO_THROW(driver->RunLine(fmt::format("expect-apart LeagueLessons/Preview {}", lesson.words)));
        }
        Destroy(league);
        driver->RunFrames(2);
    }
}

}  // namespace
}  // namespace Ostrevan::Outgame
