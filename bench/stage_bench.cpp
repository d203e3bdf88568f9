// How long the heaviest stages take from the request to load until their battle can start. Frames run back to back,
// so the time is the loading work itself; `frames` tells how many frames it spans.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "app/stage_option.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/bot/fight.h"
#include "drive/driver.h"

namespace Ostrevan::Driving {
namespace {

constexpr int kMostFrames = 1200;

void StageReady(benchmark::State& state, const char* stage) {
    std::ostringstream output;
    Driver driver({.game = {.stage = "test:901"}, .width = 640, .height = 360}, output);
    AwaitBattle(driver);
    int frames = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        SceneMngr::instance()->UnloadStage();
        driver.RunFrames();
        const auto start = std::chrono::steady_clock::now();
        if (const auto problem = StageOption::Parse(stage)->Open()) return state.SkipWithError(problem->c_str());
        frames = 0;
        while (!FindBattle() && frames < kMostFrames) {
            driver.RunFrames();
            ++frames;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!FindBattle()) return state.SkipWithError("the battle is never ready");
        state.SetIterationTime(ms / 1e3);
        slowestMs = std::max(slowestMs, ms);
    }
    state.counters["frames"] = frames;
    state.counters["slowest_ms"] = slowestMs;
    driver.Finish();
}
BENCHMARK_CAPTURE(StageReady, stage20, "stage:20")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StageReady, stage19, "stage:19")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StageReady, tower5, "tower:5")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StageReady, sprint2, "sprint:2")->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrevan::Driving
