/*
 * Runs the board's editing rules from a filled stage: taps that put down or delete, units picked
 * up, dragged and turned, floor changes and saved traps. A tap acts at once through
 * ApplyTrapModeTouch, while a picked-up unit floats until AttachPopupUnit confirms it or
 * ChangePopupUnit(nullptr) abandons it. Entries and budget are adjusted after Make, which creates
 * them. Turns count 0 for +z, 1 for +x, 2 for -z and 3 for -x, and a block's distance is its steps
 * from the start cell (4, 0).
 */
#include "mapeditor/board/no_more_trap_warning.h"
#include "mapeditor/board/use_map_block_list.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/board_fixture.h"
#include "mapeditor/ui/use_map_floor_mode.h"
#include "mapeditor/units/use_map_unit_to_block.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

TEST_F(BoardTest, PopulationLaysTheTerrainThePresetsAndAPath) {
    Make();
    Populate();
    EXPECT_NE(Terrain(1, 1), nullptr);
    EXPECT_EQ(Terrain(0, 0), nullptr) << "The fixed outer wall";
    EXPECT_EQ(Terrain(4, 0), nullptr) << "The fixed start cell stays ground without a unit";
    ASSERT_NE(board->GetWaveBase(), nullptr);
    EXPECT_EQ(Attached(4, 5), board->GetWaveBase());
    EXPECT_TRUE(board->GetWaveBase()->IsInBossRoomWall());
    EXPECT_EQ(Attached(4, 6), board->GetWyvelSelector());
    EXPECT_TRUE(Terrain(2, 3)->IsInBossRoomWall()) << "The ring's ground belongs to the room";
    EXPECT_FALSE(Terrain(2, 2)->IsInBossRoomWall());
    // One step up from the start cell (4, 0), where the count begins.
    EXPECT_EQ(Block(4, 1)->GetDist(), 1);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardTest, TheGuaranteedCorridorJoinsTheStartToTheGroundAboveIt) {
    Testing::MapRows rows = BoardRows;
    // Rows are listed from the highest z down, so in nine rows index 6 is z 2 and index 7 is z 1.
    rows[6] = rows[7] = "#########";  // z 1 and 2 are walls the player may change
    Make(rows);
    Populate(false);
    EXPECT_FALSE(board->GetPathMngr()->HasPath());
    EXPECT_EQ(Terrain(4, 1), nullptr);

    // Make builds a fresh map and board, so the second half starts without anything from the
    // first.
    Make(rows);
    Populate(true);
    EXPECT_NE(Terrain(4, 1), nullptr);
    EXPECT_EQ(FinalType(4, 2), BlockType::Ground);
    EXPECT_EQ(Terrain(5, 1), nullptr) << "Only the start's column";
    // The corridor lays ground on (4, 1) and (4, 2), which makes (4, 3) the third step from the
    // start.
    EXPECT_EQ(Block(4, 3)->GetDist(), 3);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardTest, ATrapPutDownInTrapModeFacesItsNearestWalkableNeighbourWithAClearRange) {
    Make();
    Populate();
    // Beside (2, 1): (3, 1) at 2 steps, (2, 2) and (1, 1) at 4, the wall (2, 0).
    UseMapUnit* first = Tap(spikes, 2, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsAttached());
    // Turn 1 faces +x, towards (3, 1).
    EXPECT_EQ(first->GetRotationCount(), 1);

    // (1, 1) would face (2, 1) best, but its range there holds the first spikes.
    UseMapUnit* second = Tap(spikes, 1, 1);
    ASSERT_NE(second, nullptr);
    // Turn 1 is ruled out by the spikes on (2, 1), so the trap turns to (1, 2) above it.
    EXPECT_EQ(second->GetRotationCount(), 0);

    // The first spikes' range covers (3, 1): nothing is put there, and the warning names the covering traps.
    EXPECT_EQ(Tap(spikes, 3, 1), nullptr);
    NoMoreTrapWarningImpl* warning = board->GetNoMoreTrapWarning();
    EXPECT_EQ(warning->GetBlock(), Block(3, 1));
    // The warning has two reasons that exclude each other here: the cell lies in another trap's
    // range, or the new trap's own range would hold another trap. This is the first.
    EXPECT_TRUE(warning->IsShowingTrapsCoveringBlock());
    EXPECT_FALSE(warning->IsShowingTrapsInRange());

    EXPECT_EQ(Tap(spikes, 0, 4), nullptr) << "A fixed wall";
    EXPECT_EQ(Tap(spikes, 4, 4), nullptr) << "The boss room";
}

TEST_F(BoardTest, ACellWhereEveryTurnWouldFaceALimitingTrapTakesNone) {
    Testing::MapRows rows = BoardRows;
    // With the room gone its cells become plain ground. Otherwise (4, 4) would refuse a trap and
    // the ring around (4, 3) could not be closed.
    for (std::string& row : rows) std::replace(row.begin(), row.end(), 'B', '.');
    Make(rows);
    Populate();
    // Four spikes around (4, 3), each facing away from it.
    ASSERT_TRUE(board->MakeSavedUnit(Maker(spikes), 4, 4, 1, nullptr));
    // Turn 1 covers (6, 3), and the other three cover (5, 4), (4, 1) and (2, 3). None covers (4,
    // 3), so only the new trap's own range can be the reason for the refusal.
    ASSERT_TRUE(board->MakeSavedUnit(Maker(spikes), 5, 3, 1, nullptr));
    ASSERT_TRUE(board->MakeSavedUnit(Maker(spikes), 4, 2, 2, nullptr));
    ASSERT_TRUE(board->MakeSavedUnit(Maker(spikes), 3, 3, 3, nullptr));
    EXPECT_EQ(Tap(spikes, 4, 3), nullptr);
    NoMoreTrapWarningImpl* warning = board->GetNoMoreTrapWarning();
    EXPECT_EQ(warning->GetBlock(), Block(4, 3));
    EXPECT_TRUE(warning->IsShowingTrapsInRange());
    EXPECT_FALSE(warning->IsShowingTrapsCoveringBlock());
    EXPECT_NE(Tap(stone, 4, 3), nullptr) << "A trap without a range still fits";
}

TEST_F(BoardTest, APlacementOverTheBudgetOrTheCountIsRefused) {
    Make();
    spikes->cost = 5;
    spikes->maxCount = 1;
    // The second number is the one that limits here: 4 is less than the 5 that spikes cost.
    board->GetUnitMngr()->GetUnitMakerMngr()->GetCostChecker()->Set(100, 4);
    Populate();
    EXPECT_EQ(Tap(spikes, 2, 2), nullptr);

    board->GetUnitMngr()->GetUnitMakerMngr()->GetCostChecker()->Set(100, 50);
    EXPECT_NE(Tap(spikes, 2, 2), nullptr);
    // A budget of 50 would pay for more spikes at 5 apiece, so it is the count of 1 that refuses
    // these.
    EXPECT_EQ(Tap(spikes, 6, 2), nullptr) << "One is the most the map takes";
}

// Distances are set by hand on an empty board: the flags say which turns have a limiting trap in range.
TEST_F(BoardTest, TheTurnFacesTheNearestWalkableSideThenCornerAndNeverABlockedOne) {
    // Populate is left out on purpose, so that no computed distances get in the way of those set
    // by hand.
    Make();
    const UseMapUnitMaker* maker = Maker(spikes);
    const int x = 4;
    const int z = 2;
    // Makes every block a wall in the distance field, so that in each case only the blocks set
    // afterwards can draw the turn.
    auto reset = [&] {
        for (const auto& block : board->GetBlockArr()->GetBlocks()) block->SetWallDist();
    };
    using Flags = std::array<bool, 4>;
    constexpr Flags clear{false, false, false, false};

    reset();
    Block(x - 1, z)->SetDist(4);
    Block(x, z + 1)->SetDist(2);
    // The cell above, at 2 steps, beats the one to the left at 4. With turn 0 flagged in the next
    // check, the left side wins as turn 3.
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, clear), 0);
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, Flags{true, false, false, false}), 3);
    Block(x - 1, z)->SetDist(2);
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, clear), 0) << "A tie goes to the earlier turn";

    reset();
    Block(x - 1, z - 1)->SetDist(7);
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, clear), 2) << "Only a corner is walkable";
    Block(x + 1, z + 1)->ClearDist();
    // ClearDist leaves the upper right corner walkable but without a known distance. It ranks
    // behind the lower left corner's 7, so the turn stays 2.
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, clear), 2) << "An unreached corner is farther";

    reset();
    // With walls all around, no side or corner counts, and the first turn without a flag is taken:
    // 0 here, and 2 once 0 and 1 are flagged.
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, clear), 0);
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, Flags{true, true, false, false}), 2)
        << "With no walkable neighbour the first clear turn";
    // Without flags, or without a maker, the answer falls back to turn 0.
    EXPECT_EQ(board->SelectTrapRotation(maker, x, z, std::nullopt), 0);
    EXPECT_EQ(board->SelectTrapRotation(nullptr, x, z, clear), 0);
}

TEST_F(BoardTest, APickedUpTrapIsPutBackWhenAbandonedAndStaysWhereItIsConfirmed) {
    Make();
    Populate();
    UseMapUnit* trap = Tap(spikes, 2, 2);
    ASSERT_NE(trap, nullptr);
    // Kept from before the pick-up, because abandoning has to undo the turn as well as the move.
    const int rotation = trap->GetRotationCount();

    ASSERT_TRUE(board->ClickUnit(trap));
    EXPECT_FALSE(trap->IsAttached()) << "A click picks the unit up";
    EXPECT_EQ(board->GetPopupUnit(), trap);
    board->MoveUnit(trap, 6, 2, false);
    board->RotateUnit(trap);
    EXPECT_EQ(Attached(2, 2), nullptr);
    board->ChangePopupUnit(nullptr);
    EXPECT_EQ(Attached(2, 2), trap);
    EXPECT_EQ(trap->GetRotationCount(), rotation);
    // The cell it hovered over must forget it too, or it would go on listing a unit that now
    // stands elsewhere.
    EXPECT_FALSE(Block(6, 2)->HasDetachedUnits());

    ASSERT_TRUE(board->ClickUnit(trap));
    board->MoveUnit(trap, 6, 2, false);
    board->AttachPopupUnit();
    EXPECT_EQ(Attached(6, 2), trap);
    EXPECT_TRUE(trap->IsAttached());
    EXPECT_EQ(Attached(2, 2), nullptr);
    EXPECT_EQ(board->GetPopupUnit(), nullptr);
}

// The gate's entry names another entry as its turned form, so a turn replaces the unit instead of
// changing its rotation count. The pointer held before the turn is then stale, and the new unit
// has to be read from GetPopupUnit.
TEST_F(BoardTest, TurningAUnitWithATurnedTwinSwapsItOnTheSameCell) {
    Make();
    Populate();
    UseMapUnit* unit = Tap(gate, 2, 2);
    ASSERT_NE(unit, nullptr);
    board->RotateUnit(unit);
    EXPECT_EQ(Attached(2, 2), unit) << "An attached unit does not turn";

    ASSERT_TRUE(board->ClickUnit(unit));
    board->RotateUnit(unit);
    UseMapUnit* turned = board->GetPopupUnit();
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetMaker(), Maker(gateTurned));
    EXPECT_EQ(turned->GetBlockX(), 2);
    EXPECT_EQ(turned->GetBlockZ(), 2);
    // Holds both when the old unit is dead and when the same object lives on under another maker.
    EXPECT_FALSE(unit->IsAlive() && unit->GetMaker() == Maker(gate)) << "The first one went";
    board->AttachPopupUnit();
    EXPECT_EQ(Attached(2, 2), turned);
}

// The twin is created while floating over (6, 2) and was never attached itself. It still has to
// take over the home cell (2, 2), or abandoning it would delete it like a new unit that was never
// confirmed.
TEST_F(BoardTest, AbandoningASwappedTwinPutsItBackOnTheCellItWasPickedUpFrom) {
    Make();
    Populate();
    UseMapUnit* unit = Tap(gate, 2, 2);
    ASSERT_NE(unit, nullptr);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(unit));
    board->MoveUnit(unit, 6, 2, false);
    board->RotateUnit(unit);
    UseMapUnit* turned = board->GetPopupUnit();
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetBlockX(), 6);

    board->ChangePopupUnit(nullptr);
    ASSERT_NE(Attached(2, 2), nullptr) << "Not deleted";
    EXPECT_EQ(Attached(2, 2), turned);
    EXPECT_TRUE(turned->IsAttached());
    EXPECT_EQ(Attached(6, 2), nullptr);
    EXPECT_FALSE(Block(6, 2)->HasDetachedUnits());
}

TEST_F(BoardTest, OnlyThePickedUpUnitIsDraggedAndADragCutShortPutsItBack) {
    Make();
    Populate();
    UseMapUnit* trap = Tap(spikes, 2, 2);
    UseMapUnit* other = Tap(spikes, 6, 2);
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(other, nullptr);
    board->SwitchTrapMode(nullptr);
    ASSERT_TRUE(board->ClickUnit(trap));
    // A drag begins with the touched unit, and only if that unit is the one already picked up.
    board->SetTouchedUnit(other);
    board->StartDragUnit();
    EXPECT_EQ(board->GetDraggingUnit(), nullptr) << "Not the pop-up unit";

    board->SetTouchedUnit(trap);
    board->StartDragUnit();
    ASSERT_EQ(board->GetDraggingUnit(), trap);
    // While it is dragged, the unit is no longer the pop-up.
    EXPECT_EQ(board->GetPopupUnit(), nullptr);
    board->MoveUnit(trap, 2, 4, false);
    // Touching another unit in mid-drag ends the drag as an abandonment: the trap returns from (2,
    // 4) to (2, 2).
    board->SetTouchedUnit(other);
    EXPECT_EQ(board->GetDraggingUnit(), nullptr);
    EXPECT_TRUE(trap->IsAlive());
    EXPECT_EQ(Attached(2, 2), trap) << "Back on its cell, not deleted";

    board->ClearTouchedUnit();
    // With no drag under way, StopDragUnit reports false.
    EXPECT_FALSE(board->StopDragUnit());
}

TEST_F(BoardTest, DraggingTheWaveBaseCarriesTheWholeRoom) {
    Make();
    Populate();
    UseMapUnit* waveBase = board->GetWaveBase();
    ASSERT_TRUE(board->ClickUnit(waveBase));
    board->SetTouchedUnit(board->GetWyvelSelector());
    board->StartDragUnit();
    ASSERT_EQ(board->GetDraggingUnit(), board->GetWyvelSelector()) << "Any piece of the lifted room drags it";
    // The selector goes from z 6 to z 5, so the whole room shifts by -1: the wave base from z 5 to
    // z 4, and the lower edge from z 3 to z 2.
    board->MoveUnit(board->GetWyvelSelector(), 4, 5, false);
    EXPECT_EQ(waveBase->GetBlockZ(), 4);
    EXPECT_EQ(board->GetBossRoom()->GetBlockRangeMin_z(), 2);
    EXPECT_TRUE(board->StopDragUnit());
    // The piece that was dragged becomes the pop-up, not the one first clicked. Confirming it
    // still sets the whole room down.
    EXPECT_EQ(board->GetPopupUnit(), board->GetWyvelSelector());
    board->AttachPopupUnit();
    EXPECT_EQ(Attached(4, 4), waveBase);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardTest, ATouchOnALooseGroundPieceTakesTheTrapOverItAndForgetsEmptiedBlocks) {
    Make();
    Populate();
    // The ray starts 10 above the centre of the cell and points straight down, so it meets
    // whatever floats or stands there.
    const Vec3 center = board->GetGeo()->GetBlockCenterPos(5, 2);
    const Ray down{center + Vec3(0, 10, 0), Vec3(0, -1, 0)};
    UseMapDetachedUnitList* loose = board->GetUnitToBlock()->GetDetachedUnits();

    // The piece is made last, so it heads the list and is met first.
    UseMapUnit* stone1 = board->MakeUnit(Maker(stone), 5, 2, nullptr, false);
    UseMapUnit* piece = board->MakeUnit(Maker(ground), 5, 2, nullptr, false);
    ASSERT_EQ(loose->GetHead(), piece);
    // GetTouchedUnit takes the best unit and distance so far and improves on them. Null and the
    // largest float let the first hit count, and both are reset before the second search.
    UseMapUnit* best = nullptr;
    float dist = std::numeric_limits<float>::max();
    loose->GetTouchedUnit(down, best, dist);
    // Being first in the list does not help the ground piece: a trap on the same cell is preferred
    // to it.
    EXPECT_EQ(best, stone1);

    // An attached unit whose block lost it leaves the list on the way.
    UseMapUnit* fixed = Tap(stone, 2, 2);
    ASSERT_NE(fixed, nullptr);
    UseMapBlockList* attached = board->GetUnitToBlock()->GetUnitAttachedBlockList();
    EXPECT_TRUE(Block(2, 2)->IsOnUnitAttachedBlockList());
    board->DeleteUnit(fixed);
    best = nullptr;
    dist = std::numeric_limits<float>::max();
    attached->GetTouchedUnit(Ray{board->GetGeo()->GetBlockCenterPos(2, 2) + Vec3(0, 10, 0), Vec3(0, -1, 0)}, best,
                             dist);
    // The deleted unit's pointer is only compared here, not followed.
    EXPECT_NE(best, fixed);
    EXPECT_FALSE(Block(2, 2)->IsOnUnitAttachedBlockList());
}

// A unit that was never attached has no cell to return to, so closing its pop-up deletes it. That
// is the opposite of abandoning one that was picked up from the board.
TEST_F(BoardTest, ANewUnitThatIsNeverConfirmedGoesAway) {
    Make();
    Populate();
    UseMapUnit* unit = board->MakeUnit(Maker(spikes), 5, 2, nullptr, false);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(Block(5, 2)->HasDetachedUnits());
    board->ChangePopupUnit(unit);
    board->ChangePopupUnit(nullptr);
    EXPECT_FALSE(unit->IsAlive());
    EXPECT_FALSE(Block(5, 2)->HasDetachedUnits());
    EXPECT_EQ(Attached(5, 2), nullptr);
}

TEST_F(BoardTest, AFloatingTrapThatNeedsAPathFailsThePathCheck) {
    Make();
    // Set before the tap, so that the rule already holds for the trap when it is put down.
    spikes->needGuaranteePath = true;
    Populate();
    UseMapUnit* trap = Tap(spikes, 2, 2);
    ASSERT_NE(trap, nullptr);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
    ASSERT_TRUE(board->ClickUnit(trap));
    // Nothing about the ground has changed; the lifted trap alone makes the check fail, and
    // putting it back restores the path.
    EXPECT_FALSE(board->GetPathMngr()->HasPath());
    board->ChangePopupUnit(nullptr);
    EXPECT_TRUE(board->GetPathMngr()->HasPath());
}

TEST_F(BoardTest, DeleteModeSparesPresetsRoomPiecesAndGoldBoxes) {
    Make();
    Populate();
    ASSERT_NE(Tap(spikes, 2, 2), nullptr);
    ASSERT_TRUE(board->MakeSavedUnit(Maker(goldBox), 6, 2, 0, nullptr));
    board->SwitchDeleteMode();
    ASSERT_TRUE(board->IsDeleteMode());
    // The wave base, a cell of room ground without a preset unit, and the gold box, whose entry is
    // marked noDestroy.
    for (auto [x, z] : {std::pair{4, 5}, {4, 4}, {6, 2}}) {
        UseMapUnit* before = Block(x, z)->GetUnit();
        board->ApplyTrapModeTouch(x, z, nullptr);
        EXPECT_EQ(Block(x, z)->GetUnit(), before) << x << ", " << z;
    }
    board->ApplyTrapModeTouch(2, 2, nullptr);
    EXPECT_EQ(Attached(2, 2), nullptr);
    EXPECT_NE(Terrain(2, 2), nullptr) << "One tap takes the trap, not its ground";
    // Delete mode works from the top down: with the trap gone, the second tap reaches the ground
    // and leaves a wall.
    board->ApplyTrapModeTouch(2, 2, nullptr);
    EXPECT_EQ(Terrain(2, 2), nullptr);
    EXPECT_EQ(FinalType(2, 2), BlockType::Wall);
}

TEST_F(BoardTest, UnitsCutOffFromThePathAreClearedAwayWithTheirGround) {
    Make();
    Populate();
    // (7, 1) is an inner corner with the outer wall on two sides, so pits on (6, 1) and (7, 2) are
    // enough to cut it off. The diagonal (6, 2) is still reached, but does not connect it.
    ASSERT_NE(Tap(stone, 7, 1), nullptr);
    // A pit is terrain and not an attached unit, so Tap's result says nothing about it. The final
    // type checked below does.
    Tap(pit, 6, 1);
    Tap(pit, 7, 2);
    ASSERT_EQ(FinalType(6, 1), BlockType::DeathFall);
    EXPECT_FALSE(Block(7, 1)->IsConnectedToGround());
    board->DestroyDisconnectedUnits();
    EXPECT_EQ(Attached(7, 1), nullptr);
    EXPECT_EQ(Terrain(7, 1), nullptr);
    EXPECT_NE(Terrain(6, 1), nullptr) << "The pits stand beside reached cells";
    EXPECT_EQ(Attached(4, 5), board->GetWaveBase());
}

TEST_F(BoardTest, FloorModeRaisesGroundOnlyAndLeavesThePathAlone) {
    Make();
    Populate();
    board->SwitchFloorMode(FloorModeType::Floor, FloorSlopeDirType::None, FloorUpDownType::Up);
    board->ApplyTrapModeTouch(2, 2, nullptr);
    // (0, 2) is part of the outer wall, and its floor must stay 0.
    board->ApplyTrapModeTouch(0, 2, nullptr);
    EXPECT_EQ(map->GetBlock(2, 2)->GetFloor(), 1);
    EXPECT_EQ(map->GetBlock(0, 2)->GetFloor(), 0);
    // Up (4, 1) and then left along the row takes three steps to (2, 1), and the fourth goes up to
    // (2, 2).
    EXPECT_EQ(Block(2, 2)->GetDist(), 4);
    EXPECT_EQ(UseMapBoard::ConvertFloorSlopeDir(FloorSlopeDirType::South), Setting::BorderDir::Bottom);
    EXPECT_EQ(UseMapBoard::ConvertFloorSlopeDir(FloorSlopeDirType::None), Setting::BorderDir::None);
}

TEST_F(BoardTest, SavedTrapsAreDroppedWhenTheRulesRefuseThemButAGoldBoxStays) {
    Make();
    Populate();
    map->GetBlock(7, 6)->_canTrap = false;
    ASSERT_TRUE(board->MakeSavedUnit(Maker(spikes), 2, 2, 0, nullptr));
    // A saved trap keeps the turn it was saved with. A tap would have chosen turn 1 here, because
    // (3, 2) and (2, 1) are both 3 steps away and the earlier turn wins.
    EXPECT_EQ(Attached(2, 2)->GetRotationCount(), 0);
    EXPECT_TRUE(map->GetBlock(2, 2)->_hasTrap);
    // Turn 3 on (3, 2) covers (2, 2), where the first spikes stand.
    EXPECT_FALSE(board->MakeSavedUnit(Maker(spikes), 3, 2, 3, nullptr)) << "Turned to face the first spikes";
    EXPECT_FALSE(board->MakeSavedUnit(Maker(spikes), 7, 6, 0, nullptr)) << "No traps on that cell";
    // Columns run from 0 to 8, so x 9 is refused instead of being looked up.
    EXPECT_FALSE(board->MakeSavedUnit(Maker(spikes), 9, 2, 0, nullptr)) << "Off the board";
    // Same cell, turn and range as the refused spikes, so only the kind of trap makes the
    // difference.
    EXPECT_TRUE(board->MakeSavedUnit(Maker(goldBox), 3, 2, 3, nullptr)) << "A gold box is placed all the same";
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
