/*
 * Checks the marks that a board draws over its cells and units. Tests change the board through
 * taps, clicks and drags. Those that check marks then call UpdateView, because Mark and Placement
 * read the flags left in the block array by the last update, and Warned counts the unit view's
 * records with an active warning effect. The tutorial pointer is tested here too, but it answers
 * from the board's managers directly and needs no redraw.
 */
#include "mapeditor/board/use_map_block_pointer.h"
#include "mapeditor/board_fixture.h"
#include "mapeditor/view/use_map_unit_view_unit.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Bits = UseMapBoardView;

class BoardOverlaysTest : public BoardTest {
protected:
    void SetUp() override {
        Make();
        Populate();
    }

    // The cell's placement or range mark as the board view was last told: 0, deployable, undeployable or range.
    int Mark(int x, int z) const {
        // The mask drops the cell's other flag bits, so a test can compare the result with one
        // exact value, and 0 means that none of the three marks is set.
        return boardView->GetBlockArr()->GetBlock(x, z)->Flag() &
               (Bits::Bit_Deployable | Bits::Bit_Undeployable | Bits::Bit_NoMoreTrapRange);
    }

    int Placement(int x, int z) const { return Mark(x, z) & (Bits::Bit_Deployable | Bits::Bit_Undeployable); }

    // How many live units of this entry show the warning mark.
    int Warned(const UnitData* data) const {
        // Dead records stay in the list and are skipped. A live unit may have no warning effect,
        // which counts as not warned.
        int count = 0;
        for (UseMapUnitView::Unit* record : *unitView->GetList()) {
            if (!record->IsAlive() || record->_objPoolKey.get() != data) continue;
            if (record->_noMoreTrapWarningFxTr && record->_noMoreTrapWarningFxTr->IsActive()) ++count;
        }
        return count;
    }
};

TEST_F(BoardOverlaysTest, TrapModeMarksWhereThePieceMayGoAndWhereItIsKeptOut) {
    // The tap leaves the spikes chosen in the palette, so the placement marks show without a
    // separate switch to trap mode.
    ASSERT_NE(Tap(spikes, 2, 1), nullptr);  // facing (3, 1)
    board->UpdateView();
    EXPECT_EQ(Mark(2, 2), Bits::Bit_Deployable);
    EXPECT_EQ(Mark(3, 1), Bits::Bit_Undeployable) << "Inside the spikes' range";
    EXPECT_EQ(Mark(2, 1), 0) << "Taken";
    EXPECT_EQ(Mark(4, 4), 0) << "The boss room";
    EXPECT_EQ(Mark(0, 3), 0) << "A fixed wall";

    board->SwitchTrapMode(nullptr);
    board->UpdateView();
    EXPECT_EQ(Mark(2, 2), 0);
}

TEST_F(BoardOverlaysTest, TheTutorialPointerGivesTheFirstListedCellThatTakesThePaletteUnit) {
    // The order matters: the wall at (0, 3) is refused first, then (2, 2) is given until it is
    // taken, which leaves (6, 2).
    settingData->trapableBlocks = {{0, 3}, {2, 2}, {6, 2}};
    UseMapBlockPointerImpl pointer(settingData, board->GetUnitMngr(), board->GetModeCtrl(), board->GetBlockArr(),
                                   board->GetGeo());
    EXPECT_EQ(pointer.GetNextAllocableBlockTr(), nullptr) << "No palette unit";
    board->SwitchTrapMode(Maker(spikes));
    EXPECT_EQ(pointer.GetNextAllocableBlockTr(), map->GetBlock(2, 2)->node()) << "The wall refuses spikes";
    UseMapUnit* trap = Tap(spikes, 2, 2);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(pointer.GetNextAllocableBlockTr(), map->GetBlock(6, 2)->node()) << "Taken cells are passed over";

    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(trap));
    // The spikes are chosen again after the click, so the null below comes from the pop-up and not
    // from a missing palette unit; (6, 2) is still free.
    board->SwitchTrapMode(Maker(spikes));
    EXPECT_EQ(pointer.GetNextAllocableBlockTr(), nullptr) << "A pop-up is open";
}

TEST_F(BoardOverlaysTest, TheSelectedUnitsRangeShowsUntilItIsDraggedAndAgainWhenDropped) {
    UseMapUnit* trap = Tap(spikes, 2, 1);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(trap));
    board->UpdateView();
    EXPECT_EQ(Mark(3, 1) & Bits::Bit_NoMoreTrapRange, Bits::Bit_NoMoreTrapRange);
    EXPECT_EQ(Mark(2, 2) & Bits::Bit_NoMoreTrapRange, 0);

    // StartDragUnit takes no unit, so the touched one must be set first.
    board->SetTouchedUnit(trap);
    board->StartDragUnit();
    ASSERT_EQ(board->GetDraggingUnit(), trap);
    board->UpdateView();
    EXPECT_EQ(Mark(3, 1) & Bits::Bit_NoMoreTrapRange, 0);

    // The trap moves from (2, 1) to (2, 2) with its facing kept, so its range goes from (3, 1) to
    // (3, 2).
    board->MoveUnit(trap, 2, 2, false);
    EXPECT_TRUE(board->StopDragUnit());
    board->UpdateView();
    EXPECT_EQ(Mark(3, 2) & Bits::Bit_NoMoreTrapRange, Bits::Bit_NoMoreTrapRange) << "The range moved with it";
    EXPECT_EQ(Mark(3, 1) & Bits::Bit_NoMoreTrapRange, 0);
}

TEST_F(BoardOverlaysTest, TheLiftedRoomMarksEveryPlaceWhereItFitsButTheCornersOfEach) {
    // A 5 x 5 window has five possible origins on each axis of a 9 x 9 board. Cell (0, 0) lies in
    // one window only, as its corner, while (1, 0) is a plain edge cell of the window that starts
    // at (0, 0).
    ASSERT_TRUE(board->ClickUnit(board->GetWaveBase()));
    board->UpdateView();
    // On the 9 x 9 board every 5 x 5 window fits: only the board's own corners are no window's inside.
    EXPECT_EQ(Placement(0, 0), 0);
    EXPECT_EQ(Placement(8, 8), 0);
    EXPECT_EQ(Placement(1, 0), Bits::Bit_Deployable);
    EXPECT_EQ(Placement(4, 4), Bits::Bit_Deployable);
    board->ChangePopupUnit(nullptr);

    // The stone rules out the windows with both origins at 0 or 1. On row 0 the first one left
    // starts at x = 2: (1, 0) is in none, (2, 0) is its corner, and (3, 0) is inside its edge.
    ASSERT_NE(Tap(stone, 1, 1), nullptr);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(board->GetWaveBase()));
    board->UpdateView();
    EXPECT_EQ(Placement(1, 1), 0) << "No window holds the stone";
    EXPECT_EQ(Placement(1, 0), 0);
    EXPECT_EQ(Placement(2, 0), 0) << "Only the corner of the nearest window left";
    EXPECT_EQ(Placement(3, 0), Bits::Bit_Deployable);
}

TEST_F(BoardOverlaysTest, AUnitCutOffFromThePathKeepsItsWarningThroughEveryRedraw) {
    ASSERT_NE(Tap(stone, 7, 1), nullptr);
    board->UpdateView();
    EXPECT_EQ(Warned(stone), 0);
    Tap(pit, 6, 1);
    Tap(pit, 7, 2);
    board->UpdateView();
    EXPECT_EQ(Warned(stone), 1);

    // A refused placement redraws the warnings: the standing one stays.
    EXPECT_EQ(Tap(spikes, 4, 4), nullptr);
    board->UpdateView();
    EXPECT_EQ(Warned(stone), 1);
}

TEST_F(BoardOverlaysTest, ARefusedSpikesWarnsTheTrapThatKeepsItOut) {
    ASSERT_NE(Tap(spikes, 2, 1), nullptr);
    board->UpdateView();
    EXPECT_EQ(Warned(spikes), 0);
    // (3, 1) is in the range of the spikes at (2, 1). The count of one is the standing trap, since
    // the refused one never becomes a unit.
    EXPECT_EQ(Tap(spikes, 3, 1), nullptr);
    board->UpdateView();
    EXPECT_EQ(Warned(spikes), 1);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
