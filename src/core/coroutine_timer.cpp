/*
 * Measures a slice of work with the stopwatch and starts a fresh one in the next frame.
 */
#include "core/coroutine_timer.h"

#include "engine/scene/time.h"

namespace Ostrevan::inline Tool {

void CoroutineTimer::Start() {
    if (_running) return;
    _running = true;
    _startedAt = Time::Stopwatch();
}

void CoroutineTimer::Stop() {
    if (!_running) return;
    _running = false;
    _stoppedAt = Time::Stopwatch();
}

bool CoroutineTimer::IsTimeOver() const {
    const double now = _running ? Time::Stopwatch() : _stoppedAt;
    return (now - _startedAt) * 1000 >= MaxIntervalMs;
}

Task CoroutineTimer::NextSlice() {
    // Start ignores a running timer, so without this stop the old slice would go on.
    Stop();
    co_await NextFrame();
    Start();
}

}  // namespace Ostrevan::inline Tool
