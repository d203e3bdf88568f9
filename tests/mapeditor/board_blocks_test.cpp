/*
 * Checks the cells of a small map: how they are found, what may be placed in them, how traps limit
 * each other and how loose units mark them. The fixture makes the map first and the block array
 * from it, then the tests create makers, which stand for kinds of unit, and units that refer to
 * them. Making a unit does not place it; a test hands it to a block or to the detached list
 * itself. The placement rules are then asked through CanBeAllocTo, whose second argument marks a
 * rollback.
 */
#include <gtest/gtest.h>

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::UseMapUnitData;
using UnitType = UseMapUnitData::UnitType;

// Blocks, their geometry and their placement rules, with makers and units made by hand.
class BoardBlocksTest : public Testing::WorldTest {
protected:
    BoardBlocksTest() {
        // The first string is the far row, z = 1, and the second is z = 0, so the wall is cell (2,
        // 1) and the whole near row is open.
        map = Testing::MakeTestMap({"..#o",  //
                                    "...."});
        blocks = std::make_unique<UseMapBlockArr>(map, nullptr);
    }

    // The defaults describe a plain ground trap, outside any range set and not exclusive.
    UseMapUnitMaker* MakeMaker(UnitType type, bool onGround = true, bool onWall = false, int setId = 0,
                               bool exclusive = false) {
        auto* data = Node::Create("Entry")->AddComponent<UseMapUnitData>();
        data->unitType = type;
        data->onGround = onGround;
        data->onWall = onWall;
        data->noMoreTrapRangeSetId = setId;
        data->exclusiveNoMoreTrapRange = exclusive;
        // The size is read before the new maker is added, so makers are numbered 0, 1, 2 in the
        // order they are made.
        makers.push_back(std::make_unique<UseMapUnitMaker>(data, nullptr, static_cast<int>(makers.size())));
        // The maker lives on the heap, so this pointer stays good when the vector grows.
        return makers.back().get();
    }

    UseMapUnit* MakeUnit(UseMapUnitMaker* maker, int x, int z) {
        units.push_back(std::make_unique<UseMapUnit>());
        UseMapUnit* unit = units.back().get();
        unit->Set(maker, Vec3(0), Quat(1, 0, 0, 0), x, z, nullptr);
        return unit;
    }

    Setting::MapSetting* map = nullptr;
    std::unique_ptr<UseMapBlockArr> blocks;
    std::vector<std::unique_ptr<UseMapUnitMaker>> makers;
    // Declared last and so destroyed first: units go before the makers they were set with, and
    // makers before the blocks.
    std::vector<std::unique_ptr<UseMapUnit>> units;
};

TEST_F(BoardBlocksTest, BlocksAreFoundOnlyInsideTheGrid) {
    EXPECT_EQ(blocks->GetBlock(-1, 0), nullptr);
    EXPECT_EQ(blocks->GetBlock(4, 0), nullptr);
    EXPECT_EQ(blocks->GetBlock(0, 2), nullptr);
    UseMapBlock* last = blocks->GetBlock(3, 1);
    ASSERT_NE(last, nullptr);
    // The far corner closes the list, so the array holds nothing beyond the 4 by 2 cells.
    EXPECT_EQ(last, blocks->GetBlocks().back().get());
    EXPECT_EQ(last->GetX(), 3);
    EXPECT_EQ(last->GetZ(), 1);
    EXPECT_EQ(last->GetDist(), UseMapBlock::DistAtWall);
    EXPECT_TRUE(last->IsConnectedToGround());
}

TEST_F(BoardBlocksTest, PositionsLeftOfTheGridGetNegativeCells) {
    UseMapBlockGeo geo(map);
    // The offsets below are meant in cells, which holds only while a cell is one unit long.
    ASSERT_EQ(geo.blockLen_x, 1.0f);
    struct Case {
        float offset;
        int id;
    };
    // Positions are rounded down, not toward zero: -0.25 must give -1, or a point just left of the
    // grid would pass for cell 0. A point on an edge belongs to the cell on its right, so -1.0 is
    // still -1.
    for (const Case& c : {Case{0.0f, 0}, Case{-0.25f, -1}, Case{2.5f, 2}, Case{-1.0f, -1}, Case{-1.5f, -2}}) {
        EXPECT_EQ(geo.GetBlockIdForPos(true, geo.minPos_x + c.offset), c.id) << c.offset;
    }
    int x = 0;
    int z = 0;
    // A cell's centre must lead back to the same cell, which ties the two conversions together.
    geo.GetBlockIdForPos(geo.GetBlockCenterPos(3, 1), x, z);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(z, 1);
}

TEST_F(BoardBlocksTest, TerrainReplacesOnlyAnotherMakersGround) {
    UseMapUnitMaker* ground = MakeMaker(UnitType::Ground);
    UseMapUnitMaker* otherGround = MakeMaker(UnitType::Ground);
    UseMapUnitMaker* pit = MakeMaker(UnitType::DeathFall);
    UseMapBlock* block = blocks->GetBlock(0, 0);
    EXPECT_TRUE(block->CanBeAllocTo(ground, false)) << "An empty cell";

    block->SetTerrainUnit(MakeUnit(ground, 0, 0));
    // Putting down the ground that is already there would change nothing, so it is refused; ground
    // from another maker is a real change.
    EXPECT_FALSE(block->CanBeAllocTo(ground, false)) << "Its own maker";
    EXPECT_TRUE(block->CanBeAllocTo(otherGround, false));
    // Replacement goes one way: a pit may take the place of ground, but the pit placed below gives
    // way to nothing.
    EXPECT_TRUE(block->CanBeAllocTo(pit, false));

    UseMapBlock* pitBlock = blocks->GetBlock(1, 0);
    pitBlock->SetTerrainUnit(MakeUnit(pit, 1, 0));
    EXPECT_FALSE(pitBlock->CanBeAllocTo(ground, false)) << "Nothing replaces a death fall";

    // Changed on the map after the blocks were built, and it still counts, although the cell is
    // empty and would take ground otherwise.
    map->GetBlock(2, 0)->_canChangeType = false;
    EXPECT_FALSE(blocks->GetBlock(2, 0)->CanBeAllocTo(ground, false));
}

TEST_F(BoardBlocksTest, TrapsNeedTheRightFinalTypeAConnectedCellAndNoAttachedUnit) {
    UseMapUnitMaker* groundTrap = MakeMaker(UnitType::Trap, true, false);
    UseMapUnitMaker* wallTrap = MakeMaker(UnitType::Trap, false, true);
    UseMapUnitMaker* castle = MakeMaker(UnitType::Castle, true, false);
    // Row z = 1 is ". . # o".
    EXPECT_TRUE(blocks->GetBlock(0, 1)->CanBeAllocTo(groundTrap, false));
    // The same wall cell refuses the ground trap and takes the wall trap, so the answer rests on
    // the maker's flags and not on the cell alone. The cell marked o takes neither.
    EXPECT_FALSE(blocks->GetBlock(2, 1)->CanBeAllocTo(groundTrap, false));
    EXPECT_TRUE(blocks->GetBlock(2, 1)->CanBeAllocTo(wallTrap, false));
    EXPECT_FALSE(blocks->GetBlock(3, 1)->CanBeAllocTo(groundTrap, false));
    EXPECT_FALSE(blocks->GetBlock(3, 1)->CanBeAllocTo(wallTrap, false));

    UseMapBlock* cut = blocks->GetBlock(1, 1);
    // Wipes the distance by which a cell counts as connected; its terrain stays, so the refusal
    // that follows can only come from the missing connection.
    cut->ClearDist();
    EXPECT_FALSE(cut->CanBeAllocTo(groundTrap, false)) << "Cut off from the path";
    // A rollback puts back what stood there before, so the connection is not asked for again.
    EXPECT_TRUE(cut->CanBeAllocTo(groundTrap, true)) << "A rollback does not ask";
    EXPECT_TRUE(cut->CanBeAllocTo(castle, false)) << "Nor does a preset";

    UseMapBlock* taken = blocks->GetBlock(0, 1);
    taken->SetAttachedUnit(MakeUnit(groundTrap, 0, 1));
    EXPECT_FALSE(taken->CanBeAllocTo(wallTrap, false));
    taken->SetInBossRoomWall(true);
    EXPECT_FALSE(blocks->GetBlock(0, 1)->CanBeAllocTo(castle, false));
}

TEST_F(BoardBlocksTest, PlainMakersShareACounterWhileExclusiveAndGroupedOnesHaveTheirOwn) {
    UseMapUnitMaker* plain1 = MakeMaker(UnitType::Trap);
    UseMapUnitMaker* plain2 = MakeMaker(UnitType::Trap);
    UseMapUnitMaker* exclusive = MakeMaker(UnitType::Trap, true, false, 0, true);
    UseMapUnitMaker* grouped = MakeMaker(UnitType::Trap, true, false, 7);
    UseMapBlock* block = blocks->GetBlock(1, 0);
    EXPECT_FALSE(block->HasPositiveNoMoreTrapCount(plain1)) << "No counters before the first reset";
    // Even a request to create a counter gives null until ResetNoMoreTrapCount has run, so callers
    // must reset before they count.
    EXPECT_EQ(block->GetNoMoreTrapCount(plain1, true), nullptr);

    block->ResetNoMoreTrapCount(static_cast<int>(makers.size()));
    // The plain makers get one and the same counter object, so a trap of either kind limits both.
    EXPECT_EQ(block->GetNoMoreTrapCount(plain1, false), block->GetNoMoreTrapCount(plain2, false));
    // An exclusive maker's counter is made on demand: with false it is only looked up and is null
    // at first, with true it is created, and later lookups find that same object.
    EXPECT_EQ(block->GetNoMoreTrapCount(exclusive, false), nullptr);
    NoMoreTrapCount* own = block->GetNoMoreTrapCount(exclusive, true);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(block->GetNoMoreTrapCount(exclusive, false), own);
    EXPECT_NE(own, block->GetNoMoreTrapCount(plain1, false));

    // Adds 1 on behalf of a source at (3, 1). The cell itself is at x = 1, so the box has to reach
    // out to 3.
    block->AddNoMoreTrapCount(grouped, 1, 3, 1);
    EXPECT_TRUE(block->HasPositiveNoMoreTrapCount(grouped));
    // The group counts apart from the plain makers, so its trap does not block theirs.
    EXPECT_FALSE(block->HasPositiveNoMoreTrapCount(plain1));
    EXPECT_EQ(block->GetNoMoreTrapCount(grouped, false)->max_x, 3) << "The source widens the counter's box";

    // A reset brings the counts back to nothing, so the limits have to be added again afterwards.
    block->ResetNoMoreTrapCount(static_cast<int>(makers.size()));
    EXPECT_FALSE(block->HasPositiveNoMoreTrapCount(grouped));
}

TEST_F(BoardBlocksTest, TrapsLimitEachOtherOnlyWithinOneRangeSet) {
    UseMapUnitMaker* plain = MakeMaker(UnitType::Trap);
    UseMapUnitMaker* set7 = MakeMaker(UnitType::Trap, true, false, 7);
    UseMapUnitMaker* alsoSet7 = MakeMaker(UnitType::Trap, true, false, 7);
    UseMapUnitMaker* exclusive = MakeMaker(UnitType::Trap, true, false, 0, true);
    // With no second maker there is nothing to be limited by, and null is a valid argument.
    EXPECT_FALSE(UseMapBlock::NeedCheckNoMoreTrapLimit(plain, nullptr));
    // An exclusive maker is limited by its own traps and not by plain ones.
    EXPECT_TRUE(UseMapBlock::NeedCheckNoMoreTrapLimit(exclusive, exclusive));
    EXPECT_FALSE(UseMapBlock::NeedCheckNoMoreTrapLimit(exclusive, plain));
    // Two different makers limit each other because both carry set 7; a plain maker carries 0 and
    // stays outside.
    EXPECT_TRUE(UseMapBlock::NeedCheckNoMoreTrapLimit(set7, alsoSet7));
    EXPECT_FALSE(UseMapBlock::NeedCheckNoMoreTrapLimit(set7, plain));
}

TEST_F(BoardBlocksTest, ACellKeepsItsDetachedMarkUntilItsLastLooseUnitLeaves) {
    UseMapUnitMaker* trap = MakeMaker(UnitType::Trap);
    UseMapUnitMaker* ground = MakeMaker(UnitType::Ground);
    UseMapDetachedUnitList list(nullptr, blocks.get());
    UseMapBlock* block = blocks->GetBlock(1, 1);
    UseMapUnit* first = MakeUnit(trap, 1, 1);
    UseMapUnit* second = MakeUnit(ground, 1, 1);
    // Two units of different kinds lie loose in one cell. The mark belongs to the cell and not to
    // a unit, so the first Pop must leave it and only the second may clear it.
    list.Add(first, block);
    list.Add(second, block);
    EXPECT_TRUE(block->HasDetachedUnits());
    EXPECT_TRUE(list.Pop(first));
    EXPECT_TRUE(block->HasDetachedUnits());
    // Popping a unit twice is allowed and answers false; the mark kept for the second unit must
    // not suffer from it.
    EXPECT_FALSE(list.Pop(first)) << "No longer listed";
    EXPECT_TRUE(list.Pop(second));
    EXPECT_FALSE(block->HasDetachedUnits());
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
