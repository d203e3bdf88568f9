// The league's lessons on the league panel and on its reward boxes, opened from their templates with a league record
// lent to the player, and followed by real taps as the tutorial counter moves on.
#include <gmock/gmock.h>

#include <sstream>

#include "app/past_the_welcome.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/driver.h"
#include "engine/scene/templates.h"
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
        driver.emplace(Driving::DriveOptions{}, output);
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
    Node* Open(std::string_view name, int tutorial) {
        user().tutorial = tutorial;
        Node* screen = Instantiate(Templates::Load(fmt::format("ui/outgame/league/{}", name)), Ui());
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

    std::ostringstream output;
    std::optional<Driving::Driver> driver;
    std::optional<Testing::LentLeague> lent;
};

TEST_F(LeagueLessons, TheMapEditorComesFirstThenTheFirstBattle) {
    Node* league = Open("league", 5);
    const Node& mapSetting = driver->FindNode("Ways/MapSetting");
    ASSERT_TRUE(Says(*league, "SetUpMapWords"));
    EXPECT_TRUE(PointsAt(*league, mapSetting));
    Shot("league_map_setting");

    // The map editor has done its lesson.
    ComeBack(league, 6);
    EXPECT_FALSE(Says(*league, "SetUpMapWords"));
    ASSERT_TRUE(Says(*league, "FirstBattleWords"));
    EXPECT_TRUE(league->FindDeep("Preview")->IsActiveInTree()) << "what the battle brings";
    const Node& start = *league->FindDeep("Start");
    EXPECT_TRUE(PointsAt(*league, start));
    Shot("league_first_battle");

    Tap("Body/Start", 10);
    EXPECT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::Tutorial);
}

TEST_F(LeagueLessons, BattlesWithAnExtraRewardLastThroughTheirRangeOfIds) {
    Node* league = Open("league", 7);
    EXPECT_TRUE(Says(*league, "ExtraRewardWords"));
    EXPECT_TRUE(league->FindDeep("Preview")->IsActiveInTree());
    Shot("league_extra_reward");
    ComeBack(league, 8);
    EXPECT_TRUE(Says(*league, "ExtraRewardWords"));
    ComeBack(league, 9);
    EXPECT_FALSE(Says(*league, "ExtraRewardWords"));
    EXPECT_FALSE(league->FindDeep("GuideOverlay")->IsActiveInTree());
    EXPECT_FALSE(league->FindDeep("Preview")->IsActiveInTree());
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
}

}  // namespace
}  // namespace Ostrevan::Outgame
