/*
 * Runs the walking-distance search from a start cell over small text grids and reads the result
 * back from the cells. Make builds the grid, its helpers and the start node afresh, so a test may
 * call it twice; Change edits one cell and has the path updated. A reached walkable cell holds its
 * number of steps from the start, a wall or fall beside reached cells holds a negative value, and
 * the rest hold Inf.
 */
#include <gtest/gtest.h>

#include "battle/setup/records/map_setting.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

constexpr int Inf = UseMapBlock::InfiniteDist;
constexpr int Wall = UseMapBlock::DistAtWall;

// The walking distances over a block grid without units: a cell's type is changed in the grid, as the board's view
// handle does, and the path check is told of it.
class BoardPathTest : public Testing::WorldTest {
protected:
    // The first text row is the highest z and the last is z = 0. With four rows, the second one is
    // z = 2.
    void Make(const Testing::MapRows& rows, int startX, int startZ) {
        map = Testing::MakeTestMap(rows);
        blocks = std::make_unique<UseMapBlockArr>(map, nullptr);
        geo = std::make_unique<UseMapBlockGeo>(map);
        path = std::make_unique<UseMapBlockPath>(nullptr, blocks.get(), geo.get());
        Node* start = Node::Create("Start");
        start->SetPosition(geo->GetBlockCenterPos(startX, startZ));
        path->InitPath(start);
    }

    void Change(int x, int z, BlockType type) {
        // The type is written before the update, because the path check reads it from the grid.
        map->GetBlock(x, z)->_finalType = type;
        path->UpdatePath(blocks->GetBlock(x, z));
    }

    int Dist(int x, int z) const { return blocks->GetBlock(x, z)->GetDist(); }
    bool Connected(int x, int z) const { return blocks->GetBlock(x, z)->IsConnectedToGround(); }

    std::vector<int> Row(int z) const {
        std::vector<int> row;
        for (int x = 0; x < blocks->GetBlockCount_x(); ++x) row.push_back(Dist(x, z));
        return row;
    }

    Setting::MapSetting* map = nullptr;
    std::unique_ptr<UseMapBlockArr> blocks;
    std::unique_ptr<UseMapBlockGeo> geo;
    std::unique_ptr<UseMapBlockPath> path;
};

TEST_F(BoardPathTest, TheStartCellIsReachedWhateverItsTypeAndWallsKeepTheirNearestReachedNeighbour) {
    Make({"#.#",  //
          ".#.", "#.#"},
         1, 1);
    EXPECT_EQ(Dist(1, 1), 0);
    EXPECT_EQ(Dist(0, 1), 1);
    EXPECT_EQ(Dist(1, 2), 1);
    // A blocked cell stores -(d + 1), where d is its nearest reached neighbour's distance: here d
    // = 1 gives -2. The extra one keeps a wall beside the start, at -1, apart from the start's own
    // 0.
    EXPECT_EQ(Dist(0, 0), -2) << "A wall beside a reached cell of distance 1";
    EXPECT_TRUE(Connected(0, 0));
    EXPECT_TRUE(blocks->GetBlock(1, 1)->HasPath());
    EXPECT_FALSE(blocks->GetBlock(0, 0)->HasPath()) << "Negative distances fail the unsigned test";
}

TEST_F(BoardPathTest, TakingOneCellOfACorridorCutsWhatLiesBehindAndPuttingItBackRestoresIt) {
    Make({"......"}, 0, 0);
    EXPECT_EQ(Row(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    Change(3, 0, BlockType::Wall);
    // The new wall borders the cell at distance 2 and so holds -3. The cells behind it must lose
    // their old 4 and 5, not keep stale values.
    EXPECT_EQ(Row(0), (std::vector<int>{0, 1, 2, -3, Inf, Inf}));
    EXPECT_TRUE(Connected(3, 0));
    EXPECT_FALSE(Connected(4, 0));
    EXPECT_FALSE(blocks->GetBlock(5, 0)->HasPath());

    Change(3, 0, BlockType::Ground);
    EXPECT_EQ(Row(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Connected(5, 0));
}

TEST_F(BoardPathTest, BlockingTheShorterRouteLeavesTheLongerOneAndBlockingBothLeavesNone) {
    Make({".....",  //
          ".###.", "....."},
         0, 0);
    // Two steps along the left side and three along z = 2 make 5.
    EXPECT_EQ(Dist(3, 2), 5);

    Change(1, 2, BlockType::Wall);
    // Four steps along z = 0, two up the right side and one back make 7. Cell (2, 2) can now be
    // entered only from (3, 2), hence 8.
    EXPECT_EQ(Dist(3, 2), 7) << "Round by the bottom and up the right";
    EXPECT_EQ(Dist(2, 2), 8);

    Change(4, 1, BlockType::Wall);
    EXPECT_EQ(Dist(3, 2), Inf);
    EXPECT_FALSE(Connected(3, 2));
    EXPECT_EQ(Dist(4, 1), -5) << "Still beside the reached (4, 0)";
}

TEST_F(BoardPathTest, DeathFallsStopTheWayLikeWallsAndCornersDoNotConnect) {
    Make({"#.",  //
          ".o", "..", "#."},
         0, 1);
    // Both (0, 2) and (1, 1) are one step from the start, which gives the pit -(1 + 1).
    EXPECT_EQ(Dist(1, 2), -2) << "The pit is not walkable but lies beside reached cells";
    EXPECT_TRUE(Connected(1, 2));
    EXPECT_EQ(Dist(1, 3), Inf) << "The ground behind the pit";
    EXPECT_FALSE(Connected(1, 3));

    Make({".#",  //
          "#."},
         0, 1);
    EXPECT_EQ(Dist(1, 0), Inf) << "Touching the start only at a corner";
    EXPECT_FALSE(Connected(1, 0));
    EXPECT_EQ(Dist(1, 1), -1);
}

TEST_F(BoardPathTest, FloorsAndSlopesChangeNoDistance) {
    // The raised cell and the slope cost one step each, like flat ground.
    Make({".2>."}, 0, 0);
    EXPECT_EQ(Row(0), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BoardPathTest, AStartOutsideTheGridReachesNothing) {
    // No cell gets distance 0, so there is nothing for the search to spread from.
    Make({"..", ".."}, 5, 5);
    EXPECT_EQ(Dist(0, 0), Inf);
    EXPECT_EQ(Dist(1, 1), Inf);
}

}  // namespace
}  // namespace Ostrevan::Ingame::UseMap
