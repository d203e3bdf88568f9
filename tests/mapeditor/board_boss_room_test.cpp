/*
 * Checks that the boss room moves as one piece: lifting the wave base lifts the ring, the ground
 * and the selector with it. The tests go through the board's own calls, starting with ClickUnit on
 * the wave base, then MoveUnit or RotateUnit, and ending with AttachPopupUnit to confirm or
 * ChangePopupUnit(nullptr) to abandon. They read the outcome from the room's range, the units and
 * types of the cells, and the path check.
 */
#include "mapeditor/board_fixture.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

// Starts a test with the room attached at its home range. Both pointers come from the board built
// in SetUp, so a test that called Make again would have to fetch them anew.
class BoardBossRoomTest : public BoardTest {
protected:
    void SetUp() override {
        Make();
        Populate();
        room = board->GetBossRoom();
        waveBase = board->GetWaveBase();
        // The wave base is fetched after Populate because that call places it. A fatal failure in
        // SetUp keeps the test body from running, so the tests can use the pointer unchecked.
        ASSERT_NE(waveBase, nullptr);
    }

    // Inclusive bounds in the order min x, max x, min z, max z. Home reads {2, 6, 3, 7}, five
    // cells each way and so 25 blocks.
    std::array<int, 4> Range() const {
        return {room->GetBlockRangeMin_x(), room->GetBlockRangeMax_x(), room->GetBlockRangeMin_z(),
                room->GetBlockRangeMax_z()};
    }

    UseMapBossRoom* room = nullptr;
    UseMapUnit* waveBase = nullptr;
};

TEST_F(BoardBossRoomTest, ClickingTheWaveBaseLiftsTheWholeRoomAndBreaksThePath) {
    EXPECT_EQ(room->GetRoomBlockCount(), 25);
    EXPECT_EQ(Range(), (std::array<int, 4>{2, 6, 3, 7}));
    ASSERT_TRUE(board->ClickUnit(waveBase));
    EXPECT_FALSE(room->IsAttached());
    EXPECT_FLOAT_EQ(room->GetRootTr()->LocalPosition().y, UseMapBossRoom::DetachedHeight);
    EXPECT_FALSE(waveBase->IsAttached());
    EXPECT_EQ(FinalType(4, 4), BlockType::Wall) << "The room's ground is carried away";
    EXPECT_FALSE(Block(4, 4)->IsInBossRoomWall());
    EXPECT_FALSE(board->GetPathMngr()->HasPath());
    EXPECT_TRUE(room->CanAttach(false)) << "It fits where it was";
}

TEST_F(BoardBossRoomTest, AMovedRoomIsSetDownWhereItIsAndReplacesTheGroundThere) {
    ASSERT_TRUE(board->ClickUnit(waveBase));
    // From (4, 5) to (4, 3) is a shift of -2 in z that the whole room takes: z 3..7 becomes 1..5,
    // and the selector goes from z 6 to z 4.
    board->MoveUnit(waveBase, 4, 3, false);
    EXPECT_EQ(Range(), (std::array<int, 4>{2, 6, 1, 5}));
    EXPECT_EQ(waveBase->GetBlockX(), 4);
    EXPECT_EQ(waveBase->GetBlockZ(), 3);
    EXPECT_EQ(board->GetWyvelSelector()->GetBlockZ(), 4);

    board->AttachPopupUnit();
    EXPECT_TRUE(room->IsAttached());
    EXPECT_EQ(Attached(4, 3), waveBase);
    EXPECT_EQ(Attached(4, 4), board->GetWyvelSelector());
    EXPECT_TRUE(Block(2, 1)->IsInBossRoomWall());
    EXPECT_TRUE(Terrain(2, 1)->IsInBossRoomWall()) << "The room's own ground took the cell";
    // The room now ends at z 5, so nothing refills row 7, whose ground left with the room.
    EXPECT_EQ(FinalType(4, 7), BlockType::Wall) << "The old top of the ring stays wall";
    EXPECT_FALSE(Block(4, 7)->IsInBossRoomWall());
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
    EXPECT_FLOAT_EQ(room->GetRootTr()->LocalPosition().y, 0);
}

TEST_F(BoardBossRoomTest, AbandoningAMovedRoomPutsEveryPieceBack) {
    ASSERT_TRUE(board->ClickUnit(waveBase));
    board->MoveUnit(waveBase, 4, 3, false);
    board->ChangePopupUnit(nullptr);
    EXPECT_TRUE(room->IsAttached());
    EXPECT_EQ(Range(), (std::array<int, 4>{2, 6, 3, 7}));
    EXPECT_EQ(Attached(4, 5), waveBase);
    EXPECT_EQ(Attached(4, 6), board->GetWyvelSelector());
    EXPECT_EQ(FinalType(4, 7), BlockType::Ground);
    EXPECT_TRUE(Block(4, 7)->IsInBossRoomWall());
    // The cell the wave base hovered over must not keep it.
    EXPECT_EQ(Attached(4, 3), nullptr);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardBossRoomTest, TurningTheRoomTurnsItsPiecesAboutTheCentre) {
    const int rotation = waveBase->GetRotationCount();
    ASSERT_TRUE(board->ClickUnit(waveBase));
    board->RotateUnit(waveBase);
    EXPECT_EQ(Range(), (std::array<int, 4>{2, 6, 3, 7})) << "A square room keeps its range";
    EXPECT_EQ(waveBase->GetRotationCount(), (rotation + 1) % 4);
    board->AttachPopupUnit();
    EXPECT_EQ(Attached(4, 5), waveBase);
    // The selector's offset from the centre (4, 5) turns from (0, +1) to (+1, 0), which is (5, 5).
    // The wave base is the centre itself and stays.
    EXPECT_EQ(Attached(5, 5), board->GetWyvelSelector()) << "The piece above the centre turned to its +x side";
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardBossRoomTest, ATrapUnderTheTargetCellsOrAnEdgeOfTheBoardKeepsTheRoomUp) {
    ASSERT_NE(Tap(spikes, 4, 2), nullptr);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(waveBase));
    // Here the room would cover z 1..5, and with it the spikes on (4, 2).
    board->MoveUnit(waveBase, 4, 3, false);
    EXPECT_FALSE(room->CanAttach(false));
    EXPECT_FALSE(waveBase->IsAttachable());
    // Rows end at z 8, so a range up to z 9 hangs one row over the edge.
    board->MoveUnit(waveBase, 4, 7, false);
    EXPECT_EQ(Range(), (std::array<int, 4>{2, 6, 5, 9}));
    EXPECT_FALSE(room->CanAttach(false)) << "Partly off the board";
    // At home the lowest row is z 3, just clear of the trap on z 2.
    board->MoveUnit(waveBase, 4, 5, false);
    EXPECT_TRUE(room->CanAttach(false));
}

TEST_F(BoardBossRoomTest, ConfirmingARoomThatDoesNotFitKeepsItUpAndSparesTheTrapInTheWay) {
    UseMapUnit* trap = Tap(spikes, 4, 2);
    ASSERT_NE(trap, nullptr);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(waveBase));
    board->MoveUnit(waveBase, 4, 3, false);
    board->AttachPopupUnit();
    EXPECT_FALSE(room->IsAttached()) << "Over a trap";
    EXPECT_EQ(board->GetPopupUnit(), waveBase) << "The pop-up stays open";
    EXPECT_EQ(Attached(4, 2), trap);
    EXPECT_TRUE(trap->IsAlive());

    board->MoveUnit(waveBase, 4, 7, false);
    board->AttachPopupUnit();
    EXPECT_FALSE(room->IsAttached()) << "Partly off the board";
    // The room's own Attach refuses too, so the rule holds without going through the pop-up.
    room->Attach();
    EXPECT_FALSE(room->IsAttached());

    board->MoveUnit(waveBase, 4, 5, false);
    board->AttachPopupUnit();
    EXPECT_TRUE(room->IsAttached());
    EXPECT_EQ(board->GetPopupUnit(), nullptr);
    EXPECT_EQ(Attached(4, 5), waveBase);
    EXPECT_EQ(Attached(4, 2), trap);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

// Built on BoardTest, since the SetUp of BoardBossRoomTest would already lay out the stage with
// its room.
TEST_F(BoardTest, AMapWithoutABossRoomHasNoneToMove) {
    Testing::MapRows rows = BoardRows;
    for (std::string& row : rows) std::replace(row.begin(), row.end(), 'B', '.');
    Make(rows);
    Populate();
    UseMapBossRoom* room = board->GetBossRoom();
    EXPECT_EQ(room->GetRoomBlockCount(), 0);
    // An empty room reports -1 as its lower bound, which is no cell of the board.
    EXPECT_EQ(room->GetBlockRangeMin_x(), -1);
    EXPECT_FALSE(room->CanAttach(false));
    // The wave base is still placed and can be lifted, turned and put back alone. The empty room
    // counts as attached afterwards, although it could not be set down.
    ASSERT_TRUE(board->ClickUnit(board->GetWaveBase()));
    board->RotateUnit(board->GetWaveBase());
    board->ChangePopupUnit(nullptr);
    EXPECT_TRUE(room->IsAttached());
    EXPECT_EQ(Attached(4, 5), board->GetWaveBase());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
