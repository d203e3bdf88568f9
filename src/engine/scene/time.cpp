/*
 * Moves the game clock and the real clock on by one frame, and reads a stopwatch whose source can
 * be replaced.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <chrono>

namespace Ostrevan::inline Engine {
namespace {

double (*stopwatchSource)() = nullptr;

}  // namespace

void Clocks::Advance(float realSeconds) {
    realDeltaTime = std::max(realSeconds, 0.0f);
    // Capped before it is scaled: a stall of 2 seconds at scale 0.5 adds 1/6 of a second.
    deltaTime = std::min(realDeltaTime, kLongestFrame) * timeScale;
    realTime += realDeltaTime;
    time += deltaTime;
    ++frameCount;
}

double Time::Stopwatch() {
    if (stopwatchSource) return stopwatchSource();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Time::SetStopwatch(double (*source)()) {
    stopwatchSource = source;
}

}  // namespace Ostrevan::inline Engine
