// The editor's board under real touches: the boss room lifted by a tap on its wave base, dragged, and set down.
#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/camera/use_map_cam.h"
#include "mapeditor/handler/use_map_setting_handler_impl.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "player/profile_owner.h"
#include "player/user.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

// Plays scripted touches into a running game and checks the state of the editor's board after
// them. The fixture launches the stage, sets the player's tutorial value and waits until the
// editor's bar is there. The tests project a unit's or a cell's world position through the main
// camera to get the point to touch, send it to the driver as text, then ask the board, its path
// manager and the units what changed. The waits belong to the gestures: they give the game time to
// act before the next command or check.
class BoardEditor : public testing::Test {
protected:
    // A player past the editor's tutorial, which would keep the boss room and most of the palette off.
    BoardEditor() {
        // Runs single frames until a user exists, at most 600, so that the tutorial value is in
        // place before the wait for the editor's bar.
        for (int frame = 0; frame < 600 && !CurrentUser(); ++frame) driver.RunFrames(1);
        if (User* user = CurrentUser()) user->tutorial = PastTheTutorials;
        Run({"wait-for Bar/Column/Test 20", "wait 1"});
    }

    static constexpr int PastTheTutorials = 99;

    static Driving::DriveOptions FirstTier() {
        Driving::DriveOptions options;
        options.game.stage = "racing:1";
        return options;
    }
    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) driver.RunLine(line);
    }
    // Searches the current world on each call and dereferences what it finds, so it may be called
    // only while the handler is in that world.
    static UseMapBoard& board() { return *World::Current().FindComponent<UseMapSettingHandlerImpl>()->GetBoard(); }
    static Vec3 OnScreen(const UseMapUnit* unit) { return Camera::main()->WorldToScreenPoint(unit->GetPos()); }

    std::ostringstream output;
    // Declared after the stream it is given: members are built in this order and destroyed in
    // reverse, so the stream exists before the driver and outlives it.
    Driving::Driver driver{FirstTier(), output};
};

TEST_F(BoardEditor, TheWaveBaseLiftsTheRoomWhichADragMovesAndConfirmSetsDown) {
    UseMapUnit* waveBase = board().GetWaveBase();
    ASSERT_NE(waveBase, nullptr);
    UseMapBossRoom* room = board().GetBossRoom();
    ASSERT_GT(room->GetRoomBlockCount(), 0);
    EXPECT_TRUE(board().GetPathMngr()->HasPath());
    const int fromX = waveBase->GetBlockX();
    const int fromZ = waveBase->GetBlockZ();
    const int minZ = room->GetBlockRangeMin_z();

    const Vec3 at = OnScreen(waveBase);
    Run({fmt::format("tap {} {}", at.x, at.y), "wait 1"});
    EXPECT_FALSE(room->IsAttached());
    EXPECT_EQ(board().GetPopupUnit(), waveBase);
    EXPECT_FALSE(board().GetPathMngr()->HasPath()) << "The lifted room leaves walls behind";

    // Two cells towards the start, by a drag in small steps.
    const Vec3 to = Camera::main()->WorldToScreenPoint(board().GetGeo()->GetBlockCenterPos(fromX, fromZ - 2));
    // Read again after the lift, so that the finger goes down where the unit is now, whatever the
    // tap did to its position.
    const Vec3 from = OnScreen(waveBase);
    Run({fmt::format("press 0 {} {}", from.x, from.y), "wait 0.1"});
    for (int step = 1; step <= 8; ++step) {
        // Step 4 is halfway and step 8 lands on the target. The divisor is a float because
        // whole-number division would give 0 for steps 1 to 7 and turn the drag into one jump.
        const Vec3 finger = from + (to - from) * (step / 8.0f);
        Run({fmt::format("move 0 {} {}", finger.x, finger.y), "wait 0.05"});
    }
    Run({fmt::format("release 0 {} {}", to.x, to.y), "wait 0.5"});
    EXPECT_EQ(waveBase->GetBlockZ(), fromZ - 2);
    EXPECT_EQ(room->GetBlockRangeMin_z(), minZ - 2);
    EXPECT_EQ(board().GetPopupUnit(), waveBase) << "Dropped, the room's pop-up opens again";
    ASSERT_TRUE(room->CanAttach(false));
    Run({"tap WaveBasePopup/Ok", "wait 1"});

    EXPECT_TRUE(room->IsAttached());
    EXPECT_TRUE(waveBase->IsAttached());
    EXPECT_EQ(board().GetBlockArr()->GetBlock(fromX, fromZ - 2)->GetAttachedUnit(), waveBase);
    EXPECT_TRUE(board().GetPathMngr()->HasPath());
}

TEST_F(BoardEditor, TheRotateButtonTurnsTheLiftedRoomAboutItsWaveBase) {
    UseMapUnit* waveBase = board().GetWaveBase();
    UseMapUnit* selector = board().GetWyvelSelector();
    ASSERT_NE(waveBase, nullptr);
    ASSERT_NE(selector, nullptr);
    // Offsets are taken from the base's own cell before and after the turn, so only the turn
    // counts. A selector at (2, 5) from the base has to end at (5, -2).
    const int dx = selector->GetBlockX() - waveBase->GetBlockX();
    const int dz = selector->GetBlockZ() - waveBase->GetBlockZ();
    const int rotation = waveBase->GetRotationCount();
    const Vec3 at = OnScreen(waveBase);
    Run({fmt::format("tap {} {}", at.x, at.y), "wait 1", "tap UnitButtons/Rotate", "wait 1", "tap WaveBasePopup/Ok",
         "wait 1"});
    EXPECT_TRUE(board().GetBossRoom()->IsAttached());
    EXPECT_EQ(waveBase->GetRotationCount(), (rotation + 1) % 4);
    // A quarter turn takes the offset (dx, dz) to (dz, -dx).
    EXPECT_EQ(selector->GetBlockX() - waveBase->GetBlockX(), dz);
    EXPECT_EQ(selector->GetBlockZ() - waveBase->GetBlockZ(), -dx);
    EXPECT_TRUE(selector->IsAttached());
}

// The palette's maker is chosen in code: the rule under test is what a tap on the board does in trap mode.
TEST_F(BoardEditor, ATapInTrapModePutsATrapOnAGroundPiece) {
    UseMapUnitMaker* trap = nullptr;
    UseMapBlock* target = nullptr;
    for (int btnId = 0; UseMapUnitMaker* maker = board().GetBtnUnitMaker(btnId); ++btnId) {
        if (!maker->IsUnitType(UseMapUnitMaker::Type_Trap) || maker->NoDestroy() || !maker->GetNoMoreTrapRange(0)) {
            continue;
        }
        for (const auto& block : board().GetBlockArr()->GetBlocks()) {
            const Vec3 screen =
                Camera::main()->WorldToScreenPoint(board().GetGeo()->GetBlockCenterPos(block->GetX(), block->GetZ()));
            // Clear of the panel's columns and bars.
            const bool open = screen.x > 700 && screen.x < 1500 && screen.y > 300 && screen.y < 800;
            if (open && block->GetTerrainUnit() && !block->IsInBossRoomWall() && block->CanBeAllocTo(maker, false) &&
                block->CanPayCost(maker)) {
                trap = maker;
                target = block.get();
                break;
            }
        }
        // The inner break leaves only the loop over blocks; this one stops the search, so trap and
        // target stay the pair that passed together.
        if (trap) break;
    }
    ASSERT_NE(target, nullptr) << "The first tier offers a trap with a range that a ground piece takes";
    board().SwitchTrapMode(trap);
    const Vec3 at =
        Camera::main()->WorldToScreenPoint(board().GetGeo()->GetBlockCenterPos(target->GetX(), target->GetZ()));
    Run({fmt::format("tap {} {}", at.x, at.y), "wait 1"});
    UseMapUnit* placed = target->GetAttachedUnit();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetMaker(), trap);
    EXPECT_TRUE(placed->IsAttached());
    EXPECT_GE(placed->GetRotationCount(), 0);
    EXPECT_LE(placed->GetRotationCount(), 3);
    EXPECT_TRUE(board().GetPathMngr()->HasPath());

    // Its range keeps a second one of its kind off the cell it faces.
    const int rotation = placed->GetRotationCount();
    // Indexed by quarter turns: 0 faces +z, 1 faces +x, 2 faces -z and 3 faces -x. A trap at (4,
    // 7) with rotation 1 faces (5, 7).
    const int dx[] = {0, 1, 0, -1};
    const int dz[] = {1, 0, -1, 0};
    UseMapBlock* faced = board().GetBlockArr()->GetBlock(target->GetX() + dx[rotation], target->GetZ() + dz[rotation]);
    // The faced cell can be missing, or lie outside the trap's range; then there is nothing to
    // check.
    if (faced && placed->IsNoMoreTrapBlock(faced->GetX(), faced->GetZ())) {
        EXPECT_TRUE(faced->HasPositiveNoMoreTrapCount(trap));
    }
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
