// The map editor opened from --stage on a racing tier, played by real touches.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "battle/setup/records/use_map_unit_data.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/temp_folder.h"
#include "engine/render/camera.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "mapeditor/handler/use_map_working_data.h"
#include "support/tables.h"

namespace Ostrevan::Testing {

namespace {

using Ingame::UseMap::IUseMapSettingHandler;
using Ingame::UseMap::UseMapSettingHandler;
using Ingame::UseMap::UseMapWorkingData;

// A block of the first tier's path, as the editor's camera first shows it.
constexpr const char* kPathBlock = "958 539";
constexpr const char* kWarning = "Messages/Warning";
// Reads checks the warning label against this text, so it has to change together with the editor's
// own message.
constexpr const char* kUnsaved = "This map has changes that are not saved.";

// Runs the whole game through the driver, one command line at a time, on a temporary data folder,
// so a map saved in one test is not found by the next. Shows and Reads turn a failed command into
// a bool; Tappable and RectOf read the printed list of widgets.
class EditorTest : public testing::Test {
protected:
    explicit EditorTest(const char* stage = "racing:1", int width = 1920, int height = 1080) {
        driver.emplace(
            Driving::DriveOptions{
                .game = {.dataFolder = folder.path(), .stage = stage}, .width = width, .height = height},
            output);
        // The Test button appearing is the sign that the editor is open. The further second lets
        // the screen come to rest before the first touch.
        Run("wait-for Bar/Column/Test 20");
        Run("wait 1");
    }
    ~EditorTest() override {
        // The driver's game must end before the tables it uses are cleared. Left to the members'
        // own destruction, it would end after this body.
        driver.reset();
        ClearTables();
    }

    void Run(const std::string& line) { driver->RunLine(line); }
    // The command fails when the widget is there, so an exception means true: the reverse of
    // Reads.
    bool Shows(const std::string& name) {
        try {
            Run("expect-no " + name);
            return false;
        } catch (const std::exception&) {
            return true;
        }
    }
    // A false answer may mean other text or no such label, so a test that needs the label to exist
    // has to check that apart.
    bool Reads(const std::string& name, const std::string& text) {
        try {
            Run(fmt::format("expect {} {}", name, text));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Whether the widget is shown and takes touches.
    bool Tappable(std::string_view path) {
        // Drops what earlier commands printed, so that the lines read below come from this listing
        // alone.
        output.str("");
        Run("widgets");
        std::istringstream lines(output.str());
        for (std::string line; std::getline(lines, line);) {
            const std::optional<Json> widget = Json::Parse(line);
            // The first path with this ending decides, so callers give enough of the path to name
            // one widget. A widget that is not listed counts as not tappable.
            if (widget && (*widget)["path"].AsString().ends_with(path)) return (*widget)["tappable"].AsBool();
        }
        return false;
    }
    // A shown widget's rectangle on the screen, in pixels: left, bottom, width, height.
    std::optional<std::array<float, 4>> RectOf(std::string_view path) {
        output.str("");
        Run("widgets");
        std::istringstream lines(output.str());
        for (std::string line; std::getline(lines, line);) {
            const std::optional<Json> widget = Json::Parse(line);
            // Lines that are not JSON are passed over, as are widgets with another path.
            if (!widget || !(*widget)["path"].AsString().ends_with(path)) continue;
            const Json& rect = (*widget)["rect"];
            return std::array{rect.At(0).AsFloat(), rect.At(1).AsFloat(), rect.At(2).AsFloat(), rect.At(3).AsFloat()};
        }
        return std::nullopt;
    }
    // In floor mode, a finger that goes down on the path block and moves so far before it lifts.
    void RaiseWithAStroke(int moved) {
        // This button switches the mode on and off, so a second call in a row makes its stroke
        // with the mode off.
        Run("tap Heights/Raise");
        Run("wait 0.5");
        Run(fmt::format("press 0 {}", kPathBlock));
        // The finger moves in two halves: for 60 it goes from 539 to 569 and then 599, for 0 it
        // stays put and is a plain tap. The numbers must agree with kPathBlock.
        Run("move 0 958 " + std::to_string(539 + moved / 2));
        Run("move 0 958 " + std::to_string(539 + moved));
        Run("release 0 958 " + std::to_string(539 + moved));
        Run("wait 0.5");
    }
    // Delete mode's tap on the path block; `leaveMode` taps the mode's button again.
    void DeleteThePathBlock(bool leaveMode) {
        Run("tap Palette/Delete");
        Run("wait 0.5");
        Run(fmt::format("tap {}", kPathBlock));
        Run("wait 0.5");
        // Without this, delete mode stays on and the test's next taps are made in it.
        if (leaveMode) Run("tap Palette/Delete");
    }
    // Gives the test play up, and comes back to the editor from its result.
    void GiveUpTheTestPlay() {
        // Waits for each screen before tapping it. On return the editor's Test button is there
        // again, as it is after the constructor.
        Run("wait 1");
        Run("tap Status/Pause");
        Run("wait 1");
        Run("tap Buttons/GiveUp");
        Run("wait-for Ending/Buttons/Exit 10");
        Run("wait 3");
        Run("tap Ending/Buttons/Exit");
        Run("wait-for Bar/Column/Test 30");
    }

    // Declared before the driver, as is output, because the driver is given both; members are
    // destroyed in reverse order.
    TempFolder folder;
    std::ostringstream output;
    std::optional<Driving::Driver> driver;
};

// The three calls press the button three times, turning the mode on, off and on again. The first
// and third strokes are thus made in floor mode, one of 60 pixels and one of 30.
TEST_F(EditorTest, AStrokeWithinFortyPixelsIsATapAndOneBeyondIsNot) {
    RaiseWithAStroke(60);
    EXPECT_FALSE(Reads(kWarning, kUnsaved)) << "a drag pans the view and raises nothing";
    RaiseWithAStroke(-60);  // the mode was turned off by the second press of its button
    RaiseWithAStroke(30);
    EXPECT_TRUE(Reads(kWarning, kUnsaved)) << "a short stroke is a tap on the block";
}

TEST_F(EditorTest, AMapWithoutAPathIsNeitherSavedNorPlayed) {
    // Delete mode stays on, so the buttons below are pressed while a tap on the board would still
    // destroy a block.
    DeleteThePathBlock(false);
    ASSERT_TRUE(Reads("Budgets/Terrain/Bar/Label", "12 / 60"));
    // Both buttons must end in the same dialog. It is closed each time, so that the second button
    // can be reached.
    for (const char* button : {"Column/Save", "Column/Test"}) {
        Run(fmt::format("tap {}", button));
        Run("wait 1");
        EXPECT_TRUE(Shows("Dialogs/NoPath/Window")) << button;
        EXPECT_TRUE(Reads("Budgets/Terrain/Bar/Label", "12 / 60")) << "nothing is destroyed";
        Run("tap NoPath/Window/Body/Ok");
        Run("wait 1");
    }
    // With no attack controls and the editor's handler still registered, no battle has begun.
    EXPECT_FALSE(Shows("Controls/Attack"));
    EXPECT_TRUE(UseMapSettingHandler::instance());
}

TEST_F(EditorTest, SavingAChangedMapTurnsTheSaveButtonOff) {
    EXPECT_FALSE(Tappable("Column/Save")) << "the stage's own layout has nothing to save";
    RaiseWithAStroke(0);
    // Raise mode is still on, so this back ends the mode and does not leave the editor. Other
    // tests use the same step before they press a button in the column.
    Run("tap Bar/Back");
    ASSERT_TRUE(Tappable("Column/Save"));
    Run("tap Column/Save");
    Run("wait 0.5");
    EXPECT_FALSE(Tappable("Column/Save"));
    // A saved map leaves no unsaved edit behind to be carried over.
    EXPECT_FALSE(UseMapWorkingData::instance()->HasData());
}

TEST_F(EditorTest, ResetPutsBackTheMapThatTheEditorOpenedWith) {
    // Leaves delete mode, so the reset is pressed from the plain editor. The terrain count goes
    // from 13 to 12 here and must be 13 again after the reset.
    DeleteThePathBlock(true);
    ASSERT_TRUE(Reads("Budgets/Terrain/Bar/Label", "12 / 60"));
    ASSERT_TRUE(Tappable("Column/Save"));
    Run("tap Column/Reset");
    Run("wait 1");
    EXPECT_FALSE(Reads(kWarning, kUnsaved));
    EXPECT_FALSE(Tappable("Column/Save"));
    EXPECT_TRUE(Reads("Budgets/Terrain/Bar/Label", "13 / 60"));
}

// The back key undoes one thing at a time: first an open pop-up, then the edit mode, and only then the editor.
TEST_F(EditorTest, BackClosesThePopupThenEndsTheModeThenAsksBeforeLeaving) {
    Run("tap Grid/2/Entry/Icon");
    Run(fmt::format("tap {}", kPathBlock));
    Run("wait 0.2");
    // The first press began the mode and the tap placed a barricade. This one ends the mode, so
    // the next tap picks up the barricade and opens its pop-up.
    Run("tap Grid/2/Entry/Icon");
    Run(fmt::format("tap {}", kPathBlock));
    Run("wait 0.2");
    ASSERT_TRUE(Shows("UnitPopups/TrapPopup/Ok"));

    Run("tap Bar/Back");
    Run("wait 0.5");
    EXPECT_FALSE(Shows("UnitPopups/TrapPopup/Ok"));
    EXPECT_TRUE(Reads("Budgets/Traps/Bar/Label", "2 / 30")) << "the barricade went back where it stood";

    Run("tap Grid/2/Entry/Icon");
    // Makes sure that the mode is on; otherwise the next back would open the dialog.
    ASSERT_TRUE(Reads("Messages/ModeName", "Barricade Lv. 1 (1/12)"));
    Run("tap Bar/Back");
    Run("wait 0.5");
    // Back has ended the mode alone; the question about unsaved changes waits for the next press.
    EXPECT_FALSE(Shows("Dialogs/Unsaved/Window"));
    EXPECT_FALSE(Reads("Messages/ModeName", "Barricade Lv. 1 (1/12)")) << "the mode is off";

    Run("tap Bar/Back");
    Run("wait 0.5");
    EXPECT_TRUE(Shows("Dialogs/Unsaved/Window"));
    // Asking is not leaving: the editor stays until the dialog is answered.
    EXPECT_TRUE(UseMapSettingHandler::instance());
}

TEST_F(EditorTest, ATestPlayWithdrawsTheEditorAndTheNextOneTakesItsPlace) {
    IUseMapSettingHandler* first = UseMapSettingHandler::instance();
    ASSERT_TRUE(first);
    RaiseWithAStroke(0);
    Run("tap Bar/Back");
    Run("tap Column/Test");
    // Checked straight after the tap with no wait between: the editor withdraws at once and not
    // when the battle has loaded.
    EXPECT_FALSE(UseMapSettingHandler::instance()) << "the panel no longer reaches the editor that leaves";
    Run("wait-for Controls/Attack 30");
    EXPECT_FALSE(UseMapSettingHandler::instance());
    // The edited map travels to the battle in the working data, with the tier it was made on, here
    // 1 from racing:1.
    ASSERT_TRUE(UseMapWorkingData::instance()->HasData());
    EXPECT_EQ(UseMapWorkingData::instance()->GetMapTier(), 1);

    GiveUpTheTestPlay();
    Run("wait 1");
    EXPECT_TRUE(UseMapSettingHandler::instance());
    // The map came back with its edit, and a test play does not count as saving.
    EXPECT_TRUE(Reads(kWarning, kUnsaved));
}

TEST_F(EditorTest, ATierChangeCarriesTheMapAndLeavingClearsIt) {
    RaiseWithAStroke(0);
    Run("tap Bar/Back");
    Run("tap Column/Tier");
    Run("wait-for Tiers/Window 2");
    Run("tap Grid/T3");
    // As with a test play, the editor withdraws as soon as the tier is chosen. The map waits in
    // the working data, already under tier 3, for the editor that opens next.
    EXPECT_FALSE(UseMapSettingHandler::instance());
    ASSERT_TRUE(UseMapWorkingData::instance()->HasData());
    EXPECT_EQ(UseMapWorkingData::instance()->GetMapTier(), 3);
    Run("wait-for Bar/Column/Tier 30");
    Run("wait 1");
    EXPECT_TRUE(UseMapSettingHandler::instance());
    EXPECT_TRUE(Reads(kWarning, kUnsaved));

    Run("tap Bar/Back");
    Run("wait-for Dialogs/Unsaved/Window 2");
    Run("tap Unsaved/Window/Body/Leave");
    EXPECT_FALSE(UseMapWorkingData::instance()->HasData()) << "leaving drops the unsaved edit";
    // The welcome window belongs to the screens outside battle, so its button shows that the
    // editor has been left.
    Run("wait-for Welcome/Window/Body/Collect 20");
    EXPECT_FALSE(UseMapSettingHandler::instance());
    EXPECT_FALSE(Shows("BattleUI/MapSetting/Bar"));
}

// The current piece is a copy of its palette entry taken when the mode began, so it shows no count to go stale.
TEST_F(EditorTest, ThePlacedCountStandsInTheNameLineAndNotOnTheCurrentPiece) {
    Run("tap Grid/2/Entry/Icon");
    Run(fmt::format("tap {}", kPathBlock));
    Run("wait 0.3");
    ASSERT_TRUE(Reads("Messages/ModeName", "Barricade Lv. 1 (1/12)"));
    // Proves that the current piece is on screen, so the missing count below is not just a missing
    // piece.
    EXPECT_TRUE(Shows("Modes/Piece/Icon"));
    EXPECT_FALSE(Shows("Modes/Piece/Stack"));
}

TEST_F(EditorTest, TheTrapTooltipShowsTheAreaThatTheTrapStrikes) {
    Run("tap Grid/3/Entry/Icon");
    Run("tap UnitButtons/LevelUp");
    Run("wait 1");
    // Settles which trap the tooltip describes; the two area checks below hold for this one.
    ASSERT_TRUE(Reads("TrapTip/TipName", "Turret"));
    EXPECT_TRUE(Shows("TrapTip/TipArea/Ranged"));
    EXPECT_FALSE(Shows("TrapTip/TipArea/Around"));
}

// The castle stands on the start's cell, under the theme sign that the start carries; the view pans the board's near
// edge clear of the palette.
TEST_F(EditorTest, TheCastleShowsBelowTheThemeSignOncePannedInto) {
    // Two strokes of 480 pixels each, from 300 to 780, move the view far enough. The steps in
    // between make each a drag and not a tap.
    for (int stroke = 0; stroke < 2; ++stroke) {
        Run("press 0 1000 300");
        for (const int y : {450, 600, 780}) Run(fmt::format("move 0 1000 {}", y));
        Run("release 0 1000 780");
        Run("wait 1");
    }
    const Node* castle = nullptr;
    for (const Node* node : driver->FindNodes("Castle")) {
        // Several nodes may be called Castle, so the unit data picks out the one placed on the
        // map.
        const auto* data = node->GetComponent<Ingame::Setting::UseMapUnitData>();
        if (data && data->unitType == Ingame::Setting::UseMapUnitData::UnitType::Castle) castle = node;
    }
    ASSERT_TRUE(castle && Camera::main());
    // A point two units above the castle's foot stands for its roof.
    const Vec3 top = Camera::main()->WorldToScreenPoint(castle->Position() + Vec3(0, 2, 0));
    const std::optional<std::array<float, 4>> sign = RectOf("Signs/Theme");
    const std::optional<std::array<float, 4>> palette = RectOf("Lower/Palette/Strip");
    ASSERT_TRUE(sign && palette);
    // Screen heights grow upwards and entry 1 of a rectangle is its bottom edge, so a smaller y
    // lies below the sign.
    EXPECT_LT(top.y, (*sign)[1]) << "the sign stands clear above the castle's roof";
    // Bottom plus height is the palette's top edge: a strip at 20 with a height of 180 needs the
    // foot above 200.
    EXPECT_GT(Camera::main()->WorldToScreenPoint(castle->Position()).y, (*palette)[1] + (*palette)[3])
        << "the castle's foot is above the palette";
}

// A 4:3 screen, on which the panels along the left edge take more of the width.
class NarrowEditorTest : public EditorTest {
protected:
    NarrowEditorTest() : EditorTest("racing:1", 1024, 768) {}
};

TEST_F(NarrowEditorTest, TheBossRoomsSignsStandClearOfThePanels) {
    // Rectangles that merely touch do not overlap: one from 0 to 10 and one starting at 10 fail
    // the test 10 < 10.
    const auto overlap = [](const std::array<float, 4>& a, const std::array<float, 4>& b) {
        return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
    };
    for (const char* sign : {"Signs/Wyvel", "Signs/WaveBase"}) {
        const std::optional<std::array<float, 4>> signRect = RectOf(sign);
        // A sign or panel that is not shown fails the test here, where it could otherwise pass as
        // not overlapping.
        ASSERT_TRUE(signRect) << sign;
        for (const char* panel : {"MapSetting/Floors", "Budgets/Traps", "Budgets/Terrain"}) {
            const std::optional<std::array<float, 4>> panelRect = RectOf(panel);
            ASSERT_TRUE(panelRect) << panel;
            EXPECT_FALSE(overlap(*signRect, *panelRect)) << sign << " under " << panel;
        }
    }
}

// The tutorial's tier.
class TutorialEditorTest : public EditorTest {
protected:
    TutorialEditorTest() : EditorTest("racing:0") {}
};

TEST_F(TutorialEditorTest, ATestPlayOfTheTutorialComesBackToTheTutorial) {
    using PlayType = SceneMngr::PlayType;
    EXPECT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::MapSettingTutorial);
    // The tutorial holds the play button until its own steps are done; the editor takes play from it all the same.
    ASSERT_TRUE(UseMapSettingHandler::instance());
    UseMapSettingHandler::instance()->Play();
    Run("wait-for Controls/Attack 30");
    // The tutorial's test play has a play type of its own, which is how the way back can lead to
    // the tutorial and not to the plain editor.
    EXPECT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::MapSettingTutorial_TestPlay);
    GiveUpTheTestPlay();
    EXPECT_EQ(SceneMngr::instance()->GetPlayType(), PlayType::MapSettingTutorial);
}

}  // namespace

}  // namespace Ostrevan::Testing
