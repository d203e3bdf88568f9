/*
 * Moves points across random maps and holds each trip against a flood fill of the same tiles. A
 * map is checked as laid out, after two rounds of changes, after the second round is taken back
 * and after a reset, each time on the ground and in the air. A trip must end at its goal exactly
 * when the fill reaches that tile, and no step of it may end on a closed tile.
 */
#include "battle/map/point_mover.h"
#include "battle/model/tilemap/tile_map.h"
#include "support/test_map.h"
#include "support/world_test.h"

namespace Ostrevan::Ingame::Model {
namespace {

struct Terrain {
    const char* name;
    const char* signs;
    int blocks;
    int tilesPerBlock;
};

// Holds the zone graph and the movement over it to a plain flood fill, on random maps.
class NavigationTest : public Testing::WorldTest, public testing::WithParamInterface<Terrain> {
protected:
    // Twelve maps with four checks, two layers and twelve trips each make up to 1152 trips for a
    // terrain.
    static constexpr int kMaps = 12;
    static constexpr int kTrips = 12;
    static constexpr int kMaxSteps = 400;

    static BoolGrid FloodFill(const BoolGrid& on, TileId start) {
        BoolGrid reached(on.sizeX(), on.sizeZ());
        for (std::vector<TileId> open{start}; !open.empty();) {
            const auto [x, z] = open.back();
            open.pop_back();
            // Neighbours are pushed unchecked, so the bounds are tested first. The exchange marks
            // a tile and skips it if it was marked already, which is what ends the loop.
            if (!on.Contains(x, z) || !on(x, z) || std::exchange(reached(x, z), true)) continue;
            // Tiles that meet only at a corner do not count as connected.
            open.insert(open.end(), {{x - 1, z}, {x + 1, z}, {x, z - 1}, {x, z + 1}});
        }
        return reached;
    }

    static void CheckZones(TypedMap& layer) {
        const BoolGrid& on = layer.GetOnOff();
        BoolGrid covered(on.sizeX(), on.sizeZ());
        // Filling a tile twice changes nothing, so zones that overlap are not noticed here.
        for (const TileZone& zone : layer.GetZones()) covered.FillRange(zone, true);
        ASSERT_EQ(covered, on) << "the zones cover the walkable tiles and no others";
    }

    TileId RandomTile(const TileMap& map) {
        // The upper end of an integer range is left out, hence the + 1.
        return {random.Range(0, map.GetMaxX() + 1), random.Range(0, map.GetMaxZ() + 1)};
    }

    TileId RandomOpenTile(const TileMap& map, const BoolGrid& on) {
        // Draws again until the tile is open, so the layer must have at least one open tile.
        for (;;) {
            if (const TileId tile = RandomTile(map); on(tile.x, tile.z)) return tile;
        }
    }

    void CheckTrip(TileMap& map, bool overAir) {
        const BoolGrid& on = *map.GetMapOnOff(overAir);
        const TileId from = RandomOpenTile(map, on);
        const TileId to = RandomOpenTile(map, on);
        const auto center = [&](TileId tile) {
            return Vec3(map.GetTileCenterPos(true, tile.x), 0, map.GetTileCenterPos(false, tile.z));
        };
        SCOPED_TRACE(fmt::format("from {},{} to {},{}, air {}", from.x, from.z, to.x, to.z, overAir));

        Testing::PointMover mover(center(from));
        mover.flies = overAir;
        for (int step = 0; step < kMaxSteps; ++step) {
            const Vec3 last = mover.pos;
            map.UpdateMove(&mover, true, false, center(to), 12, 1.0f / 30, nullptr);
            // A speed of 12 for 1/30 s makes 0.4 a step; the rest is room for rounding.
            ASSERT_LE(Distance(last, mover.pos), 0.401f);
            const int x = map.GetTileIdForPos(true, mover.pos.x, false);
            const int z = map.GetTileIdForPos(false, mover.pos.z, false);
            ASSERT_TRUE(on.Contains(x, z) && on(x, z)) << "inside a wall at " << x << "," << z;
            // A mover that stands still has arrived or can get no closer. If start and goal are
            // the same tile, this ends the trip at the first step.
            if (mover.pos == last) break;
        }
        const bool reachable = FloodFill(on, from)(to.x, to.z);
        ASSERT_EQ(Distance(mover.pos, center(to)) < 0.01f, reachable);
        ++(reachable ? arrived : stranded);
    }

    void CheckMap(TileMap& map) {
        for (const bool overAir : {false, true}) {
            CheckZones(map.GetTypedMap(overAir));
            // A failed ASSERT leaves only CheckTrip, so the loop has to look for failures itself.
            for (int trip = 0; trip < kTrips && !HasFailure(); ++trip) CheckTrip(map, overAir);
        }
    }

    void ChangeRandomTiles(TileMap& map, const void* changer) {
        for (int change = 0; change < 25; ++change) {
            const TileId tile = RandomTile(map);
            // The kinds 0, 1 and 2 give the flags false,false, then false,true, then true,true.
            // The pair true,false is not made.
            const int kind = random.Range(0, 3);
            map.ChangeTile(tile.x, tile.z, kind == 2, kind >= 1, false, changer);
        }
        map.ApplyTileChanges();
    }

    RandomStream random{5};
    int arrived = 0;
    int stranded = 0;
};

TEST_P(NavigationTest, AgreesWithFloodFillThroughChangesAndReset) {
    for (int round = 0; round < kMaps && !HasFailure(); ++round) {
        const Testing::MapRows rows = Testing::RandomRows(random, GetParam().blocks, GetParam().signs);
        SCOPED_TRACE(fmt::format("map {}", round));
        TileMap map(Testing::MakeTestMap(rows, GetParam().tilesPerBlock), false);
        map.ResetTileMap();
        const BoolGrid authored = *map.GetGroundOnOff();
        CheckMap(map);

        // Only the two addresses matter; they tell the map whose change is whose.
        const int changers[2] = {};
        ChangeRandomTiles(map, &changers[0]);
        const BoolGrid afterFirst = *map.GetGroundOnOff();
        ChangeRandomTiles(map, &changers[1]);
        CheckMap(map);

        // A tile that both changers touched must go back to what the first one made of it, not to
        // the authored state.
        map.DestroyTileChanges(&changers[1]);
        map.ApplyTileChanges();
        EXPECT_EQ(*map.GetGroundOnOff(), afterFirst) << "measuring anew gives what updating in place gave";
        CheckMap(map);

        map.ResetTileMap();
        EXPECT_EQ(*map.GetGroundOnOff(), authored) << "a reset undoes every change";
        CheckMap(map);
    }
    // Counted over all maps of one terrain. Without enough trips of both kinds, agreeing with the
    // fill would prove little.
    EXPECT_GT(arrived, 100);
    EXPECT_GT(stranded, 10);
}

// The terrain's name becomes part of the test name, for which GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RandomMaps, NavigationTest,
                         testing::Values(Terrain{"Maze", "......##o", 16, 1}, Terrain{"Halls", ".....##o", 9, 3},
                                         Terrain{"FloorsAndRamps", "........1111<>^v#o", 7, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Ostrevan::Ingame::Model
