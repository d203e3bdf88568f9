/*
 * Builds small maps from rows of characters and checks the tile map's answers on walls, pits,
 * traps and paths against positions worked out by hand. The map is centred on the origin and its
 * first row has the greatest z. Many expected places follow one rule: a body halts its radius plus
 * 0.01 short of what blocks it, so a radius of 0.3 stops at 0.69 before a wall at 1. Changes to
 * tiles are requests that count only once ApplyTileChanges has run.
 */
#include "battle/model/tilemap/tile_map.h"

#include "battle/model/tilemap/map_tool.h"
#include "battle/model/tilemap/tile_grid.h"

#include "battle/map/point_mover.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Model {
namespace {

using Testing::PointMover;

// Compares x and z only, so a wrong height goes unnoticed here.
MATCHER_P2(IsAt, x, z, "") {
    *result_listener << "at " << arg.x << ", " << arg.z;
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.z - z) < 1e-3f;
}

class TileMapTest : public Testing::WorldTest {
protected:
    // A test may call this again for another layout. That destroys the former map, and with it the
    // traps and barricades that it handed out.
    void Make(const Testing::MapRows& rows, int tilesPerBlock = 1, bool defenseMode = false) {
        map.emplace(Testing::MakeTestMap(rows, tilesPerBlock), defenseMode);
        map->ResetTileMap();
    }

    // The part of the move that is made.
    float Free(bool overAir, const Vec3& start, const Vec3& delta, int mask = 0, const TrapRange* ignored = nullptr) {
        float ratio;
        // The ratio is read whether or not a wall is hit, and 1 stands for the whole move. The
        // wall's normal stays in the fixture for the caller to check.
        map->TryGetHitWall(overAir, start, delta, 0.3f, ignored, ratio, normal, mask, 0);
        return ratio;
    }

    void Walk(PointMover& mover, const Vec3& goal, int steps = 200, const TrapRange* trap = nullptr) {
        // Speed 6 makes at most 0.2 a step, so the default of 200 steps allows a path of 40 units.
        for (int step = 0; step < steps; ++step) map->UpdateMove(&mover, true, false, goal, 6, 1.0f / 30, trap);
    }

    std::optional<TileMap> map;
    Vec3 normal;
    // Only the addresses matter: they tell the map who asked for a tile change.
    const int changers[2] = {};
};

TEST_F(TileMapTest, BoundariesBelongToTheUpperTileUnlessTheLowerIsPreferred) {
    Make(Testing::MapRows(16, std::string(16, '.')));
    // Tile 0 spans -8 to -7. A position 0.00005 above -7 still counts as on the boundary when the
    // lower tile is preferred, whereas one as far below it is in tile 0 either way. At the map's
    // edge a hair outside still gives tile 0, but half a unit outside gives -1.
    const struct {
        float pos;
        int id, lowerId;
    } cases[] = {{-8, 0, -1}, {-7, 1, 0}, {-7.00005f, 0, 0}, {-6.99995f, 1, 0}, {-8.5f, -1, -1}, {-8.00005f, 0, -1}};
    for (const auto& [pos, id, lowerId] : cases) {
        EXPECT_EQ(map->GetTileIdForPos(true, pos, false), id) << pos;
        EXPECT_EQ(map->GetTileIdForPos(true, pos, true), lowerId) << pos;
    }
}

// A square that reaches past the map's edge is not covered by it, however open the tiles that it does lie on.
TEST_F(TileMapTest, ASquareCoversOnlyWhereItLiesInTheMap) {
    MapTool tool(Testing::MakeTestMap(Testing::MapRows(4, std::string(4, '.'))), false);
    BoolGrid open(4, 4, 1);
    RunTable lines;
    lines.Measure(open);
    EXPECT_TRUE(tool.DoesCoverAll(lines, {0, 0, 0}, 1.5f));
    for (const Vec3& pos : {Vec3(-1.8f, 0, 0), Vec3(1.8f, 0, 0), Vec3(0, 0, -1.8f), Vec3(0, 0, 1.8f)})
        EXPECT_FALSE(tool.DoesCoverAll(lines, pos, 0.5f)) << pos.x << " " << pos.z;
}

TEST_F(TileMapTest, WallWalkStopsTheLeadingEdge) {
    Make({"....", "....", "....", ".#.."});
    // The front of the body starts at -1.2 and the wall at -1, so 0.2 of the 2 units are free. In
    // the diagonal move below, the corner at 0.2, -0.8 reaches both tile boundaries together after
    // 0.2.
    EXPECT_NEAR(Free(false, {-1.5f, 0, -1.5f}, {2, 0, 0}), 0.1f, 1e-5f);
    EXPECT_EQ(normal, -kRight);
    EXPECT_EQ(Free(false, {-1.5f, 0, -1.5f}, {0.2f, 0, 0}), 1) << "ends on the boundary";
    EXPECT_NEAR(Free(false, {0.5f, 0, -0.5f}, {-1, 0, -1}), 0.2f, 1e-5f) << "only the diagonal tile is a wall";
    EXPECT_NEAR(Free(false, {0.5f, 0, 0.5f}, {0, 0, 2}), 0.6f, 1e-5f) << "the map's edge";
    EXPECT_EQ(Free(false, {-0.5f, 0, -1.5f}, {2, 0, 0}), 1) << "out of a wall";
}

// Moves in the open are answered from the zone that held the last one: a wall that rises there, or one just past the
// zone's edge, still stops them.
TEST_F(TileMapTest, AnOpenMoveSeesAWallThatRoseAndOneJustBeyondItsZone) {
    Make(Testing::MapRows(4, std::string(4, '.')));
    const Vec3 start(-1.5f, 0, -1.5f), delta(2, 0, 0);
    EXPECT_EQ(Free(false, start, delta), 1);
    map->ChangeTile(1, 0, false, false, false, &changers[0]);
    map->ApplyTileChanges();
    EXPECT_NEAR(Free(false, start, delta), 0.1f, 1e-5f);

    // This move stays clear of the wall's row and sets the zone that the next two are asked
    // against. Their bodies reach down to -0.99 and -1.01, on either side of the boundary at -1.
    EXPECT_EQ(Free(false, {-1.5f, 0, 0.5f}, delta), 1);
    EXPECT_EQ(Free(false, {-1.5f, 0, -0.69f}, delta), 1) << "ends a hair short of the wall's row";
    EXPECT_LT(Free(false, {-1.5f, 0, -0.71f}, delta), 1) << "reaches a hair into it";
}

TEST_F(TileMapTest, MasksChooseWhatBlocks) {
    Make({"BB.o.#...."});
    const Vec3 start(-4.5f, 0, 0), delta(9, 0, 0);
    // The front of the body starts at -4.2 and the tile's near side is at tile - 5, which leaves
    // tile - 0.8 of the 9 units.
    const auto stopsBefore = [&](int tile) { return testing::FloatNear((tile - 0.8f) / 9, 1e-4f); };
    EXPECT_THAT(Free(false, start, delta), stopsBefore(3));
    EXPECT_THAT(Free(true, start, delta), stopsBefore(5));
    EXPECT_THAT(Free(true, start, delta, TileMap::HitCheckFlag_BossRoom), stopsBefore(2));
    EXPECT_THAT(Free(false, start, delta, TileMap::HitCheckFlag_IgnoreHighWalls), stopsBefore(3));
    EXPECT_EQ(Free(true, start, delta, TileMap::HitCheckFlag_IgnoreHighWalls), 1);
    EXPECT_EQ(Free(true, start, delta, 0, map->AddTrap({0.5f, 0, 0}, kForward, 0.5f, 0.5f, true)), 1);

    map->AddBarricade(0, {-3.5f, 0, 0}, kForward, 0.5f, 0.5f);
    // The barricade of side 0 on tile 1 lets this body of side 0 through, so the first stop is the
    // other side's barricade on tile 2.
    BarricadeRange* foreign = map->AddBarricade(1, {-2.5f, 0, 0}, kForward, 0.5f, 0.5f);
    EXPECT_THAT(Free(true, start, delta, TileMap::HitCheckFlag_Barricades), stopsBefore(2));
    map->RemoveBarricade(foreign);
    EXPECT_THAT(Free(true, start, delta, TileMap::HitCheckFlag_Barricades), stopsBefore(5));
}

TEST_F(TileMapTest, HigherFloorsStopFlightsAndMissilesInDefense) {
    Make({"..11", "..11"}, 4, true);
    const Vec3 low(-4, 0, 0.2f), high(4, 0, 0.2f);
    Vec3 delta = high - low;
    EXPECT_TRUE(map->DoesAirborneHitWall(true, low, 0.49f, false, delta, map->GetFloorInfo(low)));
    // The call shortens delta itself: the higher floor begins 4 units ahead, less the radius of
    // 0.49 and the gap of 0.01. From the high side the same border stops nothing.
    EXPECT_THAT(delta, IsAt(3.5f, 0));
    delta = low - high;
    EXPECT_FALSE(map->DoesAirborneHitWall(true, high, 0.49f, false, delta, map->GetFloorInfo(high)));
    EXPECT_TRUE(map->HasLineOfSight(false, high, low, 0.1f, nullptr, nullptr, true, true));
    EXPECT_FALSE(map->HasLineOfSight(false, low, high, 0.1f, nullptr, nullptr, true, true));

    // Along a cliff whose block the body overlaps sideways, the move has no x to run out of.
    Make({"1.", "1."}, 4, true);
    const Vec3 besideCliff(0.2f, 0, -2);
    delta = {0, 0, 3};
    EXPECT_FALSE(map->DoesAirborneHitWall(true, besideCliff, 0.49f, false, delta, map->GetFloorInfo(besideCliff)));
    EXPECT_THAT(delta, IsAt(0, 3));
}

TEST_F(TileMapTest, TheLatestLiveRequestDecidesATile) {
    Make({"..."});
    const int firstSeq = map->GetMapDirtySeq(false);
    map->ChangeTile(1, 0, true, true, false, &changers[0]);
    map->ChangeTile(7, 7, false, false, true, &changers[0]);
    EXPECT_FALSE(map->ApplyTileChanges()) << "no tile of the map changed";
    EXPECT_EQ(map->GetMapDirtySeq(false), firstSeq);

    map->ChangeTile(1, 0, false, true, false, &changers[0]);
    // The later request wins, and only its owner is told of a high wall. Once it is withdrawn and
    // applied, the earlier one, closed to walkers but open to flight, decides the tile again.
    map->ChangeTile(1, 0, false, false, false, &changers[1]);
    EXPECT_TRUE(map->ApplyTileChanges());
    EXPECT_NE(map->GetMapDirtySeq(false), firstSeq);
    EXPECT_TRUE(map->IsHighWallInMap(1, 0, &changers[1]));
    EXPECT_FALSE(map->IsHighWallInMap(1, 0, &changers[0]));
    EXPECT_FALSE(map->IsInOffTiles(kZero3, 0));

    map->DestroyTileChange(1, 0, &changers[1]);
    EXPECT_FALSE(map->GetTileOnOff(true, kZero3)) << "a withdrawal waits for the next step";
    map->ApplyTileChanges();
    EXPECT_TRUE(map->IsInOffTiles(kZero3, 0));
}

TEST_F(TileMapTest, AStraightStepDoesNotSpoilTheNextPathToAnEarlierGoal) {
    Make({".....", "..#..", "..#.."});
    const Vec3 goal(2, 0, -1);
    PointMover mover({-2, 0, -1});
    Walk(mover, goal, 1);
    // Sends the mover straight back after a first step toward the far goal, which can be reached
    // only through the top row.
    Walk(mover, {-2, 0, -1}, 1);
    mover.reach = 0.1f;
    EXPECT_TRUE(map->CanMoveToAttack(&mover, true, goal, 0, nullptr));
    Walk(mover, goal);
    EXPECT_THAT(mover.pos, IsAt(2, -1));
}

TEST_F(TileMapTest, TargetsAcrossAPitAreReachedFromItsBrink) {
    Make({"..oo..", "..oo..", "..oo..", "..oo.."});
    const Vec3 target(1.5f, 0, 1.5f);
    PointMover mover({-2.5f, 0, -1.5f});
    // The pit begins at -1, so the body can stand no nearer than -1.31. That is 2.81 from the
    // target, between the two reaches tried here.
    mover.reach = 2.7f;
    EXPECT_FALSE(map->CanMoveToAttack(&mover, true, target, 0, nullptr));
    mover.reach = 2.9f;
    EXPECT_TRUE(map->CanMoveToAttack(&mover, true, target, 0, nullptr));
    Walk(mover, target);
    EXPECT_THAT(mover.pos, IsAt(-1.31f, 1.5f));
}

// The mover's centre lies in the strip beside the pit, and its body over the open corner of the pit's column.
TEST_F(TileMapTest, ABodyThatReachesOutOfItsZoneKeepsOffThePitBeside) {
    Make({"..o.", "..o.", "..o.", "...."});
    const BoolGrid& ground = *map->GetGroundOnOff();
    PointMover mover({-0.25f, 0, -1.35f});
    const Vec3 goal(-0.5f, 0, 1.5f);
    for (int step = 0; step < 30; ++step) {
        map->UpdateMove(&mover, true, false, goal, 6, 1.0f / 30, nullptr);
        // The upper edge prefers the lower tile, so a body that just touches a boundary is not
        // counted as over the tile beyond.
        const auto tiles = [&](bool alongX, float at) {
            return std::pair(map->GetTileIdForPos(alongX, at - mover.radius, false),
                             map->GetTileIdForPos(alongX, at + mover.radius, true));
        };
        const auto [minX, maxX] = tiles(true, mover.pos.x);
        const auto [minZ, maxZ] = tiles(false, mover.pos.z);
        for (int x = minX; x <= maxX; ++x) {
            for (int z = minZ; z <= maxZ; ++z)
                ASSERT_TRUE(ground(x, z)) << "step " << step << " over " << x << "," << z;
        }
    }
    EXPECT_THAT(mover.pos, IsAt(goal.x, goal.z));
}

TEST_F(TileMapTest, WalkingByDirectionSlidesAlongWallsUnlessHeadOn) {
    Make({"...#", "...#", "...#", "...#"});
    bool hitWall;
    PointMover mover({0.69f, 0, 0});
    map->UpdateMoveByDir(&mover, kRight, 1, 1, true, hitWall);
    EXPECT_TRUE(hitWall);
    EXPECT_THAT(mover.pos, IsAt(0.69f, 0));
    map->UpdateMoveByDir(&mover, DirectionOfYaw(45), 1, 1, false, hitWall);
    EXPECT_THAT(mover.pos, IsAt(0.69f, 0));
    // Sliding turns the whole step along the wall, so z grows by 1 and not by the 0.71 that the
    // diagonal heading would give. On the escalator below, the same step and the pull of 3 make 1
    // + 1 - 3 = -1.
    map->UpdateMoveByDir(&mover, DirectionOfYaw(45), 1, 1, true, hitWall);
    EXPECT_THAT(mover.pos, IsAt(0.69f, 1));

    mover.escalator = {0, 0, -3};
    map->UpdateMoveByDir(&mover, DirectionOfYaw(45), 1, 1, true, hitWall);
    EXPECT_THAT(mover.pos, IsAt(0.69f, -1)) << "the escalator is the faster";
}

TEST_F(TileMapTest, ATrapIsApproachedOnItsNearestOpenFace) {
    Make({".....", ".....", ".##..", ".....", "....."});
    const TrapRange* trap = map->AddTrap(kZero3, kForward, 0.5f, 0.5f, true);
    PointMover fromOpenSide({2, 0, 0.1f});
    Walk(fromOpenSide, kZero3, 100, trap);
    EXPECT_THAT(fromOpenSide.pos, IsAt(0.81f, 0.1f));

    Vec3 goal = kZero3;
    // The wall tile beside the trap closes its face on this side, so the goal moves to the upper
    // face at 0.5 + 0.31. On x it stops at -0.5 + 0.31, where the body still fits within the face.
    map->GetMoveEndTile({-2, 0, 0.1f}, 0.3f, trap, map->GetGroundOnOff(), goal);
    EXPECT_THAT(goal, IsAt(-0.19f, 0.81f));
}

TEST_F(TileMapTest, OnlyMoversThatCrossTrapsPathThroughABuilding) {
    Make({"...", ".#.", "..."}, 1, true);
    // Closing both sides of the building leaves no way round, so a mover gets to positive z
    // through the building or not at all.
    map->ChangeTile(0, 1, false, false, false, &changers[0]);
    map->ChangeTile(2, 1, false, false, false, &changers[0]);
    map->ApplyTileChanges();
    for (const bool crossesTraps : {false, true}) {
        PointMover mover({0, 0, -1});
        mover.crossesTraps = crossesTraps;
        Walk(mover, {0, 0, 1});
        EXPECT_EQ(mover.pos.z > 0, crossesTraps);
    }
}

TEST_F(TileMapTest, ABodyInAWallTakesTheShortestWayOut) {
    Vec3 dir, wallMin, wallMax;
    float dist;
    const auto escapes = [&](const Vec3& pos) {
        return map->TryGetAvoidDirFromHighWall(false, false, false, pos, 0.29f, dir, dist, wallMin, wallMax);
    };
    Make({".###.", ".###.", ".###."});
    EXPECT_FALSE(escapes({2, 0, 0}));
    ASSERT_TRUE(escapes({0.1f, 0, 0}));
    EXPECT_EQ(dir, kRight);
    // To the right the wall ends at 1.5, and the radius with its gap adds 0.3, so 1.8 - 0.1 = 1.7;
    // the left side would take 1.9. The wall reported runs from the body's own tile to that end.
    EXPECT_NEAR(dist, 1.7f, 1e-4f);
    EXPECT_THAT(wallMin, IsAt(-0.5f, -0.5f));
    EXPECT_THAT(wallMax, IsAt(1.5f, 0.5f));

    Make({".##", "###", "###"});
    ASSERT_TRUE(escapes(kZero3));
    // A way out past a corner comes back as the full offset, not as a unit vector: 0.5 to the
    // corner plus 0.3 on each axis.
    EXPECT_THAT(dir, IsAt(-0.8f, 0.8f));
    Make({"##", "##"});
    EXPECT_FALSE(escapes(kZero3));
}

TEST_F(TileMapTest, LandingStopsShortOfWalls) {
    Make({"...#", "...#"});
    // The second body needs 2.4 units of depth and the map has 2, so it fits nowhere.
    EXPECT_THAT(map->GetClosestLandablePos(false, {-1, 0, 0}, {5, 0, 0}, 0.4f, nullptr), IsAt(0.59f, 0));
    EXPECT_THAT(map->GetClosestLandablePos(false, {-1, 0, 0.5f}, {1, 0, 0}, 1.2f, nullptr), IsAt(-1, 0))
        << "too narrow";
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
