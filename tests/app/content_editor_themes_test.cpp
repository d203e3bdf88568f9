// The racing boards in the map editor: every tier's board opens, every theme finds its own pieces for the board's
// blocks, its ground and its wave base, and a theme that the player's league owns is chosen by touch.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_view_data.h"
#include "drive/driver.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "mapeditor/handler/use_map_setting_handler.h"
#include "player/data_mngr.h"
#include "support/league_fixture.h"
#include "support/tables.h"

namespace Ostrevan::Testing {
namespace {

using Ingame::UseMap::UseMapSettingHandler;

// Caps the wait in Open, so that an editor that never comes up fails the test and does not hang
// it.
constexpr int kMostFrames = 1200;

// Tests call Open first, since the helpers below read the world of the running game.
class EditorBoard : public testing::Test {
protected:
    // The game goes down while its tables still stand. Left to the member's own destruction, the
    // driver would outlive ClearTables, because members are destroyed after this body.
    ~EditorBoard() override {
        driver.reset();
        ClearTables();
    }

    // Frames until the editor has published itself.
    bool Open(int tier) {
        driver = std::make_unique<Driving::Driver>(
            Driving::DriveOptions{.game = {.stage = fmt::format("racing:{}", tier)}}, output);
        for (int frame = 0; frame < kMostFrames && !UseMapSettingHandler::instance(); ++frame) driver->RunFrames();
        // The instance is asked for again after this second, so an editor that has gone by then
        // counts as not open.
        driver->RunSeconds(1);
        return UseMapSettingHandler::instance() != nullptr;
    }

    // Other nodes may be called Map too, so the first one that carries the setting is taken, and
    // null means that none does. Look it up again after a theme change instead of keeping the
    // pointer.
    const Ingame::Setting::MapSetting* Map() const {
        const std::vector<Node*> maps = driver->FindNodes("Map");
        for (const Node* node : maps) {
            if (const auto* map = node->GetComponent<Ingame::Setting::MapSetting>()) return map;
        }
        return nullptr;
    }

    // The shown nodes of which `counts` holds.
    static int CountShown(const std::function<bool(const Node&)>& counts) {
        int count = 0;
        std::vector<const Node*> open;
        for (const Node* root : World::Current().SceneRoots()) open.push_back(root);
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            // Skipping a node skips its whole subtree, as its children are never pushed: a piece
            // under a hidden parent does not count.
            if (node->IsDestroyed() || !node->IsActiveInTree()) continue;
            count += counts(*node) ? 1 : 0;
            for (const Node* child : node->Children()) open.push_back(child);
        }
        return count;
    }

    // The pieces that show a unit of this id.
    static int CountShownUnits(int unitId) {
        return CountShown([unitId](const Node& node) {
            const auto* view = node.GetComponent<Ingame::Setting::UnitViewData>();
            return view && view->unitData.id == unitId;
        });
    }

    // The pieces drawn with this mesh.
    static int CountShownMeshes(std::string_view mesh) {
        // Matches the end of the path, so the mesh may lie in any folder, but a name given without
        // its last part finds nothing.
        return CountShown([mesh](const Node& node) {
            const auto* renderer = node.GetComponent<MeshRenderer>();
            return renderer && renderer->mesh && renderer->mesh.path().ends_with(mesh);
        });
    }

    // Declared before the driver that is given it, and so destroyed after it.
    std::ostringstream output;
    std::unique_ptr<Driving::Driver> driver;
};

TEST_F(EditorBoard, EveryTierOpensItsBoard) {
    for (const int tier : {0, 1, 21}) {
        ASSERT_TRUE(Open(tier)) << "tier " << tier;
        ASSERT_NE(Map(), nullptr);
        EXPECT_EQ(CountShownUnits(401), 1) << "the wave base of tier " << tier;
        // Without this, the assignment in Open would build the next game while the last one is
        // still alive.
        driver.reset();
    }
}

TEST_F(EditorBoard, EachThemeShowsItsOwnPieces) {
    // Theme 1 comes last because the board already opens with wave base 401: here it has to be
    // brought back from theme 3.
    const struct {
        int themeId;
        int waveBaseId;
        const char* ground;
    } themes[] = {
        {2, 412, "use_map_ground_frost"}, {3, 413, "use_map_ground_ember"}, {1, 401, "use_map_ground_meadow"}};
    ASSERT_TRUE(Open(1));
    for (const auto& [themeId, waveBaseId, ground] : themes) {
        UseMapSettingHandler::instance()->ChangeTheme(themeId);
        driver->RunSeconds(2);
        ASSERT_NE(Map(), nullptr);
        ASSERT_NE(Map()->mapBlockMaker.get(), nullptr);
        EXPECT_EQ(Map()->mapBlockMaker->themeId, themeId);
        EXPECT_EQ(CountShownUnits(waveBaseId), 1) << "theme " << themeId;
        EXPECT_GT(CountShownMeshes(ground), 0) << "theme " << themeId;
    }
}

// The selector offers what the league record owns: Meadow and Frost here, not Ember.
TEST_F(EditorBoard, AThemeThatTheLeagueOwnsIsChosenByTouch) {
    ASSERT_TRUE(Open(1));
    League racing = LentLeague::Racing();
    // One bit for each theme, the lowest for theme 1: 0b011 owns 1 and 2, and leaves out 3, Ember.
    racing.theme = 0b011;
    // A named local, so that it lasts through the taps and goes before the fixture takes the game
    // down.
    const LentLeague lent(*DataMngr::instance()->user(), racing);

    driver->RunLine("tap Signs/Theme");
    driver->RunSeconds(1);
    driver->RunLine("tap Ember/Picture");
    driver->RunSeconds(1);
    ASSERT_NE(Map(), nullptr);
    EXPECT_EQ(Map()->mapBlockMaker->themeId, 1) << "a locked theme takes no tap";

    // The selector is not opened again, so this tap also needs the refused one to have left it
    // open.
    driver->RunLine("tap Frost/Picture");
    driver->RunSeconds(2);
    driver->RunLine("expect-no ThemeSelector/Window");
    EXPECT_EQ(Map()->mapBlockMaker->themeId, 2);
    EXPECT_EQ(CountShownUnits(412), 1) << "the wave base takes the theme's piece";
    EXPECT_GT(CountShownMeshes("use_map_ground_frost"), 0);
    // The old ground has to be gone, not merely covered by the new one.
    EXPECT_EQ(CountShownMeshes("use_map_ground_meadow"), 0);
}

}  // namespace
}  // namespace Ostrevan::Testing
