#include <benchmark/benchmark.h>

#include "battle/model/tilemap/tile_map.h"
#include "engine/scene/world.h"
#include "support/test_map.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr int kBlocks = 64;
constexpr int kTilesPerBlock = 2;
constexpr int kRoomSize = 8;

// 128 x 128 tiles: 64 walled rooms, each with two doors and three pits.
Testing::MapRows RoomsWithPits() {
    RandomStream random(7);
    Testing::MapRows rows(kBlocks, std::string(kBlocks, '.'));
    const auto inside = [&] { return random.Range(1, kRoomSize); };
    for (int top = 0; top < kBlocks; top += kRoomSize) {
        for (int left = 0; left < kBlocks; left += kRoomSize) {
            for (int i = 0; i < kRoomSize; ++i) rows[top][left + i] = rows[top + i][left] = '#';
            rows[top][left + inside()] = '.';
            rows[top + inside()][left] = '.';
            for (int pit = 0; pit < 3; ++pit) {
                const int row = top + inside();
                rows[row][left + inside()] = 'o';
            }
        }
    }
    return rows;
}

// The worst kind of change: one on both layers that also withdraws a request, so the boards are measured anew.
// With floors, each layer has two boards.
void TileChangeWithRebuild(benchmark::State& state) {
    World world;
    Testing::MapRows rows = RoomsWithPits();
    if (state.range(0)) rows[3][3] = '1';
    TileMap map(Testing::MakeTestMap(rows, kTilesPerBlock), false);
    map.ResetTileMap();

    int step = 0;
    for (auto _ : state) {
        map.DestroyTileChanges(&step);
        for (int x = 0; x < 4; ++x) map.ChangeTile(68 + x, 68 + step % 4, false, false, false, &step);
        benchmark::DoNotOptimize(map.ApplyTileChanges());
        ++step;
    }
    state.counters["zones"] = static_cast<double>(map.GetGroundZones().size());
    state.counters["links"] = static_cast<double>(map.GetTypedMap(false).GetLinks().size());
}
BENCHMARK(TileChangeWithRebuild)->ArgName("floors")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What every goal zone costs once after a rebuild.
void PathsToOneZone(benchmark::State& state) {
    World world;
    TileMap map(Testing::MakeTestMap(RoomsWithPits(), kTilesPerBlock), false);
    map.ResetTileMap();
    TypedMap& ground = map.GetTypedMap(false);
    int step = 0;
    for (auto _ : state) {
        TileZone& zone = *ground.GetZone(step++ % std::ssize(ground.GetZones()));
        zone.hasPaths = false;
        ground.UpdatePathsToZone(zone);
    }
}
BENCHMARK(PathsToOneZone)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan::Ingame::Model
