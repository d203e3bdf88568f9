/*
 * Checks the placing of units on a board: attaching, taking off, trying again and resetting, along
 * with the keep-out counts that decide where a trap may go. Each test attaches units through the
 * fixture and then reads the blocks, the budgets, the button counters or the per-block cover
 * counts. Taking a unit off gives its cost back but keeps the unit alive. It then has to be added
 * to a block as a detached unit before TryAttachUnit can settle it or destroy it.
 */
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units_fixture.h"

namespace Ostrevan::Ingame::UseMap::Testing {

namespace {

using BlockOffsets = std::vector<UseMapUnitData::BlockOffset>;

// These are positions in the palette built in the constructor below, so the two have to be kept in
// the same order.
constexpr int Ground = 0, DeathFall = 1, Spikes = 2, Tower = 3, Plain = 4, Loner = 5, SetFour = 6, SetFive = 7,
              GoldBox = 8;

// A 6 x 4 board of ground, and a palette of terrain and traps with keep-out ranges.
class UseMapUnitToBlockTest : public UnitsTest {
protected:
    // A group's counter exists on a block only once a range of that group has covered it.
    int CoverCount(int btnId, int x, int z) const {
        const NoMoreTrapCount* counter = block(x, z)->GetNoMoreTrapCount(maker(btnId), false);
        return counter ? counter->count : 0;
    }

    UseMapUnitToBlockTest() {
        // The four direct neighbours; the diagonals and the unit's own block stay free.
        const BlockOffsets cross{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        MakeEditor({
            {.type = UnitType::Ground, .cost = 2},
            {.type = UnitType::DeathFall, .cost = 3, .unitId = 31},
            {.cost = 4, .range = cross, .unitId = 32},
            {.cost = 5, .range = BlockOffsets{{2, 0}}, .unitId = 33},
            {.cost = 1, .unitId = 34},
            {.cost = 1, .range = cross, .exclusive = true, .unitId = 35},
            {.cost = 1, .range = cross, .setId = 4, .unitId = 36},
            {.cost = 1, .range = cross, .setId = 5, .unitId = 37},
            {.cost = 0, .noDestroy = true, .unitId = 38},
        });
        MakeBoard({"......", "......", "......", "......"});
    }
};

TEST_F(UseMapUnitToBlockTest, AttachingChargesAndReplacesAndDetachingRefunds) {
    UseMapUnit* pit = Attach(DeathFall, 1, 1);
    EXPECT_EQ(block(1, 1)->GetTerrainUnit(), pit);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 3);

    // The death fall's 3 goes back to the trap budget and the ground's 2 is charged to the terrain
    // budget, so a swap of terrain can move cost between budgets.
    UseMapUnit* ground = Attach(Ground, 1, 1);
    EXPECT_FALSE(pit->IsAlive()) << "Ground replaces the death fall";
    EXPECT_EQ(block(1, 1)->GetTerrainUnit(), ground);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 0);
    EXPECT_EQ(budgets()->terrainCost.GetCost(), 2);

    UseMapUnit* first = Attach(Plain, 3, 2);
    // The first unit is refunded as it is replaced, which is why the count stays at 1.
    UseMapUnit* second = Attach(Plain, 3, 2);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(block(3, 2)->GetAttachedUnit(), second);
    EXPECT_EQ(count(Plain), 1);

    toBlock->PopAttachedUnitFromBlock(second);
    EXPECT_FALSE(second->IsAttached());
    EXPECT_EQ(block(3, 2)->GetAttachedUnit(), nullptr);
    EXPECT_EQ(count(Plain), 0);
    // A popped unit stands on no block. Listing it as detached gives TryAttachUnit a block to try,
    // and success takes it off that list again.
    toBlock->AddDetachedUnitToBlock(second, block(3, 2));
    EXPECT_TRUE(second->IsAttachable());
    EXPECT_TRUE(block(3, 2)->HasDetachedUnits());
    EXPECT_TRUE(toBlock->TryAttachUnit(second, false));
    EXPECT_FALSE(toBlock->GetDetachedUnits()->HasUnit());
    EXPECT_EQ(count(Plain), 1);
}

TEST_F(UseMapUnitToBlockTest, ATrapsRangeKeepsInteractingTrapsOffAndItsOwnReachMayNotTouchOne) {
    Attach(Spikes, 2, 2);
    EXPECT_FALSE(CanAttach(Spikes, 3, 2)) << "Inside the cross";
    EXPECT_TRUE(CanAttach(Spikes, 3, 3)) << "Diagonal blocks are outside it";
    EXPECT_FALSE(CanAttach(Plain, 2, 3)) << "A trap of no range of the same default set";
    // The tower reaches two blocks along x, from (0, 2) to the spikes on (2, 2). After two turns
    // it reaches for (-2, 2), which is off the board.
    EXPECT_FALSE(CanAttach(Tower, 0, 2)) << "Its own reach would cover the spikes";
    EXPECT_TRUE(CanAttach(Tower, 0, 2, 2)) << "Turned away from them";
    // The block lies inside the spikes' cross, and the loner's own cross would cover the spikes,
    // but neither counts between an exclusive range and another group.
    EXPECT_TRUE(CanAttach(Loner, 2, 3)) << "An exclusive range meets only its own kind";
    EXPECT_TRUE(CanAttach(SetFour, 2, 1)) << "Another set";

    // Its cross covers (5, 0), where the next two checks differ only in their set.
    Attach(SetFour, 4, 0);
    EXPECT_TRUE(CanAttach(SetFive, 5, 0));
    EXPECT_FALSE(CanAttach(SetFour, 5, 0));
    Attach(Loner, 0, 3);
    EXPECT_FALSE(CanAttach(Loner, 1, 3));
    EXPECT_TRUE(CanAttach(Plain, 1, 3));
}

TEST_F(UseMapUnitToBlockTest, RangesAtTheEdgeCountOnlyOnTheBoardAndCountsFollowAttachAndDetach) {
    // Two arms of the cross fall off the board at x -1 and z -1 and are skipped. The unit's own
    // block is not counted as covered.
    UseMapUnit* corner = Attach(Spikes, 0, 0);
    EXPECT_EQ(CoverCount(Spikes, 1, 0), 1);
    EXPECT_EQ(CoverCount(Spikes, 0, 1), 1);
    EXPECT_EQ(CoverCount(Spikes, 0, 0), 0);

    // Block (1, 0) now lies between two covering units at x 0 and x 2, and its box records where
    // those units stand.
    Attach(Spikes, 2, 0);
    NoMoreTrapCount* between = block(1, 0)->GetNoMoreTrapCount(maker(Spikes), false);
    EXPECT_EQ(between->count, 2);
    EXPECT_EQ(between->min_x, 0);
    EXPECT_EQ(between->max_x, 2);

    toBlock->DestroyUnit(corner);
    EXPECT_EQ(between->count, 1);
    EXPECT_EQ(between->min_x, 0) << "The box stays until it is tightened";
    // Tightening rebuilds the box from the block itself, at x 1, and the one unit still covering
    // it, at x 2.
    checker->UpdateNoMoreTrapCounter(block(1, 0), maker(Spikes), false);
    EXPECT_EQ(between->min_x, 1);
    EXPECT_EQ(between->max_x, 2);
}

TEST_F(UseMapUnitToBlockTest, OnlyAttachedTrapsAreFoundInARange) {
    // (3, 1) is inside the cross that spikes on (2, 1) would have, but a loose unit takes no part
    // in the rules. The attached one on (1, 1) does.
    UseMapUnit* loose = Make(Plain, 3, 1);
    toBlock->AddDetachedUnitToBlock(loose, block(3, 1));
    EXPECT_FALSE(checker->TryFindTrapsInNoMoreRange(maker(Spikes), 0, block(2, 1), false));
    EXPECT_TRUE(CanAttach(Spikes, 2, 1));
    Attach(Plain, 1, 1);
    EXPECT_TRUE(checker->TryFindTrapsInNoMoreRange(maker(Spikes), 0, block(2, 1), true));
}

TEST_F(UseMapUnitToBlockTest, ARebuildOfTheCountsGivesWhatAttachingGave) {
    Attach(Spikes, 1, 1);
    Attach(Spikes, 3, 1);
    Attach(SetFour, 5, 3);
    EXPECT_EQ(CoverCount(SetFour, 5, 2), 1);
    EXPECT_EQ(CoverCount(Spikes, 2, 1), 2);
    std::vector<int> counts;
    // The comparison after the rebuild matches these counts by position alone, so both loops have
    // to visit blocks and groups in the same order.
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 4; ++z)
            for (int btn : {Spikes, SetFour}) counts.push_back(CoverCount(btn, x, z));
    checker->SetBadNoMoreTrapCount();
    checker->InitNoMoreTrapCount();
    size_t i = 0;
    for (int x = 0; x < 6; ++x)
        for (int z = 0; z < 4; ++z)
            for (int btn : {Spikes, SetFour}) EXPECT_EQ(CoverCount(btn, x, z), counts[i++]) << x << "," << z;
}

TEST_F(UseMapUnitToBlockTest, AnUndeletablePieceFallsBackToItsLastBlockAndADeletableOneIsLost) {
    UseMapUnit* box = Attach(GoldBox, 2, 2, 1);
    // Popping remembers the block and the turn, here (2, 2) and 1. The new turn of 3 is what the
    // rollback has to undo.
    toBlock->PopAttachedUnitFromBlock(box);
    box->SetRotationCount(3);
    block(2, 2)->SetConnectedToGround(false);
    toBlock->AddDetachedUnitToBlock(box, block(2, 2));
    EXPECT_TRUE(toBlock->TryAttachUnit(box, false)) << "The rollback ignores the ground connection";
    EXPECT_EQ(box->GetRotationCount(), 1) << "And takes back the old turn";

    toBlock->PopAttachedUnitFromBlock(box);
    // Moves the box off the block it was popped from. With no ground connection under the new
    // block either, there is nowhere left to attach it.
    box->SetBlock(4, 2);
    block(4, 2)->SetConnectedToGround(false);
    toBlock->AddDetachedUnitToBlock(box, block(4, 2));
    EXPECT_FALSE(toBlock->TryAttachUnit(box, false));
    EXPECT_FALSE(box->IsAlive()) << "Away from its last block it is lost";

    UseMapUnit* trap = Make(Plain, 1, 1);
    toBlock->AddDetachedUnitToBlock(trap, block(1, 1));
    block(1, 1)->SetConnectedToGround(false);
    EXPECT_FALSE(toBlock->TryAttachUnit(trap, false));
    EXPECT_FALSE(trap->IsAlive());
    // This unit was never attached, so it was never charged. A refund would take the count to -1.
    EXPECT_EQ(count(Plain), 0) << "An unpaid unit is destroyed without a refund";
}

TEST_F(UseMapUnitToBlockTest, ResettingTheBlocksLeavesEveryCountAndBudgetAsNew) {
    Attach(Ground, 0, 0);
    Attach(DeathFall, 1, 0);
    Attach(Spikes, 3, 3);
    UseMapUnit* wallPiece = Attach(Plain, 5, 0);
    // Moving into the wall already gave this unit's count and cost back, so the reset must not
    // refund it again. The same goes for the loose unit below, which never paid.
    wallPiece->SetInBossRoomWall(true);
    UseMapUnit* loose = Make(Plain, 2, 2);
    toBlock->AddDetachedUnitToBlock(loose, block(2, 2));

    toBlock->ResetBlocks();
    for (int btn : {Ground, DeathFall, Spikes, Plain}) EXPECT_EQ(count(btn), 0) << btn;
    EXPECT_EQ(budgets()->terrainCost.GetCost(), 0);
    EXPECT_EQ(budgets()->trapCost.GetCost(), 0);
    EXPECT_FALSE(loose->IsAlive());
    EXPECT_FALSE(toBlock->GetDetachedUnits()->HasUnit());
    EXPECT_EQ(block(3, 3)->GetAttachedUnit(), nullptr);
}

TEST_F(UseMapUnitToBlockTest, AWallUnitNeedsNoBudgetToAttach) {
    // With both maxima at 0 even a cost of 1 is too much, so only the wall flag can explain the
    // second answer.
    budgets()->Set(0, 0);
    UseMapUnit* unit = Make(Plain, 2, 2);
    EXPECT_FALSE(toBlock->CanAttachToBlock(unit, block(2, 2), false));
    unit->SetInBossRoomWall(true);
    EXPECT_TRUE(toBlock->CanAttachToBlock(unit, block(2, 2), false));
}

}  // namespace

}  // namespace Ostrevan::Ingame::UseMap::Testing
