// The cross-promotion screen in the whole game, from the lobby's button, with the catalogue of the game's own server.
#include <gmock/gmock.h>

#include <set>

#include "app/in_game.h"
#include "engine/base/files.h"
#include "outgame/shell/overlays/more_game.h"
#include "publisher/catalogue/more_game_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr const char* kOwnPackage = "com.palunex.ostrevan";
const std::set<std::string> kInstalled = {"com.palunex.tidewatch", "com.palunex.mossrun"};

class MoreGameScreen : public InGame {
protected:
    MoreGameScreen() {
        Json installed = Json::List();
        for (const std::string& app : kInstalled) installed.Append(app);
        Files::Replace(folder.path() / "settings.json", Json::Object({{"installedApps", installed}}).Dump());
        Launch();
        Run({"tap TitleEnd", "wait 1", "wait-for Offers/MoreGames 10"});
    }

    void Open() { Run({"tap Offers/MoreGames", "wait 1"}); }
    static MoreGame& screen() { return *World::Current().FindComponent<MoreGame>(true); }
    static OutgameCtrlV2& ctrl() { return *World::Current().FindComponent<OutgameCtrlV2>(true); }
    // The apps in the slots, in screen order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const Handle<MoreGamePackage>& slot : screen().packages()) {
            if (slot && slot->node()->IsActiveInTree() && slot->data()) shown.push_back(slot->data()->package);
        }
        return shown;
    }
    std::string LastOpened() const { return driver->Opened().empty() ? "" : driver->Opened().back(); }
    // The back key reaches the app-exit dialog only when no overlay is left open.
    void ExpectNoOverlay() {
        EXPECT_EQ(ctrl().GetPriorityMode(), PriorityMode::None);
        Run({"key escape", "wait-for AppExit 1", "key escape", "wait 0.5"});
    }
};

TEST_F(MoreGameScreen, TwelveOtherAppsOpenTheirStorePagesAndTheInstalledOnesAreMarked) {
    Open();
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 12u) << "thirteen apps, the game's own left out";
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 12u);
    EXPECT_THAT(shown, testing::Not(testing::Contains(kOwnPackage)));
    for (const Handle<MoreGamePackage>& slot : screen().packages()) {
        const bool installed = kInstalled.contains(slot->data()->package);
        EXPECT_EQ(slot->node()->Find("GotIt")->IsActive(), installed) << slot->data()->package;
    }

    TapWidget("Slots/Slot7");
    EXPECT_EQ(LastOpened(), "market://details?id=" + shown[6]);
    TapWidget("MoreGame/More");
    EXPECT_EQ(LastOpened(), "https://store.example/store/apps/dev?id=palunex");
    EXPECT_TRUE(screen().node()->IsActiveInTree()) << "the links leave the screen open";
}

TEST_F(MoreGameScreen, EachShowingDealsTheAppsAnewAndEveryWayOutClosesIt) {
    std::set<std::vector<std::string>> orders;
    for (const char* leave : {"tap MoreGame/Start", "tap MoreGame/Close", "key escape"}) {
        Open();
        orders.insert(Shown());
        Run({leave, "wait 0.5"});
        EXPECT_FALSE(screen().node()->IsActiveInTree()) << leave;
        ExpectNoOverlay();
    }
    EXPECT_GE(orders.size(), 2u) << "the same order three times running";
}

// With as many apps as slots and the game's own among them, the screen is one short and closes itself while it is
// being shown; the shell must not keep an overlay open behind it.
TEST_F(MoreGameScreen, OneAppShortTheScreenClosesItselfAndTheLobbyGoesOn) {
    std::vector<std::shared_ptr<Palunex::MoreGame_PackageInfo>>& apps =
        Palunex::MoreGameMngr::instance()->data()->m_packageInfos;
    std::erase_if(apps, [](const auto& app) { return app->package == "com.palunex.emberkeep"; });
    ASSERT_EQ(apps.size(), 12u);
    Open();
    EXPECT_FALSE(screen().node()->IsActiveInTree());
    ExpectNoOverlay();
    TapWidget("Offers/MoreGames");
    EXPECT_FALSE(screen().node()->IsActiveInTree()) << "and again at the next try";
}

// The start offers the other games once the catalogue is cached and its rate allows, never at the very first start.
class MoreGameAtStart : public InGame {
protected:
    MoreGameAtStart() {
        std::filesystem::create_directories(folder.path() / "server");
        Files::Replace(folder.path() / "server" / "server.json", Json::Object({{"moreGameRate", 100}}).Dump());
    }
    bool Shows(std::string_view name) const { return !driver->FindNodes(name).empty(); }
};

TEST_F(MoreGameAtStart, TheSecondStartShowsThemAndTheirStartButtonOpensTheLobby) {
    Launch();
    Run({"tap TitleEnd", "wait 4"});
    EXPECT_FALSE(Shows("Screens/MoreGame")) << "the first start of an installation";
    Run({"wait-for Offers/MoreGames 10"});

    Launch();
    Run({"tap TitleEnd", "wait-for Screens/MoreGame 10", "tap MoreGame/Start", "wait 1"});
    EXPECT_FALSE(Shows("Screens/MoreGame"));
    EXPECT_TRUE(Shows("Screens/Lobby"));
    EXPECT_EQ(World::Current().FindComponent<OutgameCtrlV2>(true)->GetPriorityMode(), PriorityMode::None);
}

}  // namespace
}  // namespace Ostrevan::Outgame
