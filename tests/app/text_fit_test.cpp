// A tour of the screens in every language: each label fits its room and has all its glyphs.
#include <gmock/gmock.h>

#include <sstream>

#include "app/text_fit.h"
#include "core/text/localization.h"
#include "core/text/qel_localization.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "outgame/progression/tower/tower_view_v2.h"
#include "outgame/shell/outgame_ui.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

using Type = DialogViewV2::Type;

constexpr int kPastTheTutorials = 99;
constexpr int kHelpPages = 6;
// Both ends are included: 25080 to 25085 makes six hints.
constexpr int kFirstLoadingHint = 25080;
constexpr int kLastLoadingHint = 25085;
constexpr int kIdleChestFullSeconds = 86400;
constexpr int kTowerHelpPages = 4;
constexpr int kTopTowerTier = 5;
constexpr int kLongRank = 250;

class TextFit : public testing::TestWithParam<std::string_view> {
protected:
    // Hands the script to the driver one line at a time, in order, so "tap Menu\nwait 0.4" taps
    // first and waits after.
    void Run(std::string_view script) {
        for (std::string_view line : Split(script, '\n')) driver.RunLine(line);
    }
    // Resizing at each stop spares a second tour.
    void Look(std::string_view screen) {
        // The wait comes first because the node is looked up and used at once on the next line.
        Run(fmt::format("wait-for {} 10", screen));
        fit.Look(driver.FindNode(screen));
    }
    // For a screen that one escape closes, so that the tour stands again where the button was. A
    // screen that takes other taps, or that is closed in another way, is written out step by step
    // instead.
    void Visit(std::string_view button, std::string_view screen) {
        Run(fmt::format("tap {}\nwait 0.3", button));
        Look(screen);
        Run("key escape\nwait 0.3");
    }
    // Unlike `Look` this doesn't wait, and it finds nodes that aren't shown yet. With no match
    // `at(0)` throws, so a wrong path can't pass as a screen without faults.
    void LookAtAllOf(std::string_view screen) { fit.LookAtAllOf(*driver.FindNodes(screen, true).at(0)); }

    void TourGreetings() {
        Run("wait-for TapToStart");
        Look("SystemDialogs");
        LookAtAllOf("Loading");
        auto* hint = driver.FindNode("Loading/Hint").GetComponent<QelLocalization>();
        // The one hint label is given each text in turn. The check remembers path and text
        // together, so the same label is judged afresh for each hint.
        for (int text = kFirstLoadingHint; text <= kLastLoadingHint; ++text) {
            hint->SetTextId(text);
            Look("Loading");
        }
        Run("tap TitleEnd\nwait 1.8");
        Look("Screens/Welcome");
        Run("key escape\nwait 0.3");
        // The attendance screen is met twice in a row: the escape closes the first, and the two
        // seconds leave time for the second to come up.
        for (int list = 0; list < 2; ++list) {
            Look("Screens/Attendance");
            Run("key escape\nwait 2");
        }
        LookAtAllOf("Tutorial");
    }

    void TourBattle() {
        // Picks up at the tutorial where `TourGreetings` stopped, and ends in the lobby.
        Run("tap Tutorial/Touch\nwait-for Controls/Attack");
        Look("BattleUI");
        LookAtAllOf("Hints");
        Run("key escape\nwait 0.5");
        Look("BattleUI");
        Run("tap GiveUp\nwait-for Ending/Buttons/Exit\nwait 4");
        Look("BattleUI");
        User& user = *CurrentUser();
        // The player is changed while the battle's ending is still up, so that the lobby opened by
        // the tap on Exit already finds the tutorials done and the second level reached.
        user.tutorial = kPastTheTutorials;
        user.progress.front().level = user.progress.front().lastLevel = 2;
        user.stages = {{.level = 1, .starFlag = 3}};
        Run("tap Ending/Buttons/Exit\nwait-for LobbyBar\nwait 1");
    }

    void TourLobby() {
        LookAtAllOf("LobbyBar");
        LookAtAllOf("DefaultBar");
        LookAtAllOf("SeasonBar");
        LookAtAllOf("Screens/Lobby");
        Run("tap Lobby/Info\nwait 0.3");
        Look("InfoPanel");
        // This panel is closed by a tap on its dimmed surroundings, so `Visit` doesn't serve here.
        Run("tap InfoPanel/Dim\nwait 0.3");
        Visit("Lobby/Event", "EventPanel");
        Visit("IdleChest", "Screens/TimeReward");
        // The chest was just seen as it stands for a new player; now the clock moves on by 86400
        // seconds, a full day, and it is opened again.
        Run(fmt::format("clock {}\ntap IdleChest\nwait 0.3", kIdleChestFullSeconds));
        LookAtAllOf("Screens/TimeReward");
        Run("key escape\nwait 0.3");
        Visit("EnergyGift", "Ad");
        Run("tap GemAd\nwait 0.3");
        Look("Ad");
        Run("tap Watch\nwait 0.3");
        Look("AdNotice");
        Run("wait 4");
        Look("Ad");
        Run("key escape\nwait 0.3");
        Run("tap Cell0\ntap Lobby/Sweep\nwait 0.3");
        Look("SweepPanel");
        Run("tap SweepOnce\nwait 2");
        LookAtAllOf("Screens/Reward");
        // Escapes until the question about leaving the game appears, which shows that nothing else
        // is open; the last escape then closes it. With two screens open, two escapes close them,
        // the third brings the question and the fourth removes it. The limit of five keeps a stuck
        // screen from looping forever.
        for (int tries = 0; tries < 5 && driver.FindNodes("AppExit").empty(); ++tries) Run("key escape\nwait 0.3");
        Run("key escape");
    }

    void TourSettings() {
        Run("tap Menu\nwait 0.4");
        Look("LobbyBar");
        Run("tap ToSettings\nwait 0.3");
        LookAtAllOf("Settings");
        Visit("Language", "Languages");
        Visit("ToRename", "Rename");
        Visit("ToCoupon", "Coupon");
        Visit("ToSupport", "Support");
        Visit("CloudSave", "Cloud/Window");
        Run("tap CloudLoad\nwait-for Cloud/Window 5");
        LookAtAllOf("Screens/Cloud");
        Run("key escape\nwait 0.3");
        Run("tap ToHelp\nwait 0.3");
        // The look comes before the tap, since the first page is already open. The help is left
        // open at the end; `TourTower` closes it.
        for (int page = 0; page < kHelpPages; ++page) {
            Look("Help");
            Run("tap Help/Window/Body/Next");
        }
    }

    // The longest tier's name in the pop-ups, and a rank of three digits.
    void TourTower() {
        // Closes whatever the settings tour left open, in the same way as at the end of
        // `TourLobby`.
        for (int tries = 0; tries < 5 && driver.FindNodes("AppExit").empty(); ++tries) Run("key escape\nwait 0.3");
        Run("key escape\nwait 0.3");
        CurrentUser()->nameChanged = true;
        Run("tap PlayModes/0\nwait 0.3\ntap PlayModes/2");
        Look("Screens/Tower");
        Run("tap Modes/PlayModes/0\nwait 0.3");
        Look("Screens/Tower");
        Run("tap Modes/PlayModes/0");
        Visit("League/Rewards", "TierRewards");
        auto& view = *driver.FindNode("Screens/Tower").GetComponent<TowerViewV2>();
        // The tour never finishes a climb or a season, so the view is told directly to show these
        // pop-ups. Each is hidden before the next one is shown.
        view.ShowTierUp(kTopTowerTier);
        Look("TierUp");
        view.HideTierUp();
        view.ShowLastSeasonReward(kTopTowerTier, kLongRank);
        Look("SeasonReward");
        view.HideLastSeasonReward();
        Run("tap League/Help\nwait 0.3");
        for (int page = 0; page < kTowerHelpPages; ++page) {
            Look("Tower/Body/Help");
            Run("tap Tower/Body/Help/Window/Body/Next");
        }
        // One escape for the help and one for the tower, which brings back the lobby.
        Run("key escape\nwait 0.3\nkey escape\nwait-for LobbyBar 5");
    }

    void TourDialogs() {
        OutgameUI& hub = *OutgameUI::instance();
        hub.ShowError_TooMany(true, true);
        Look("SystemDialogs");
        // What the player is told of their files; the longest messages there are.
        for (int message = 79500; message <= 79505; ++message) {
            hub.ShowError(message);
            Look("SystemDialogs");
        }
        // In this order each lies in front of the one before.
        for (int type = static_cast<int>(Type::NetworkError); type < static_cast<int>(Type::Size); ++type) {
            // This dialog has its own call because it takes arguments; the others need no more
            // than their type.
            if (static_cast<Type>(type) == Type::TowerExit) {
                hub.ShowTowerExit(100, {}, {});
            } else {
                hub.ShowDialog(static_cast<Type>(type));
            }
            Look("SystemDialogs");
        }
        LookAtAllOf("SystemDialogs");
    }

    // The order matters: the driver writes to the output and the check holds a reference to the
    // driver, so each is made after what it uses and destroyed before it.
    std::ostringstream output;
    Driving::Driver driver{{.game = {.language = std::string(GetParam())}}, output};
    TextFitCheck fit{driver};
};

// One game runs through all the tours, and each starts on the screen where the one before ended,
// so they can't be reordered or run alone. A label's fault doesn't stop the tour, so one run lists
// them all.
TEST_P(TextFit, OnEveryScreenAtBothSizes) {
    TourGreetings();
    TourBattle();
    TourLobby();
    TourSettings();
    TourTower();
    TourDialogs();
}

// The language's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(kLanguageNames),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Ostrevan::Outgame
