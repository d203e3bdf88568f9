#pragma once

#include "engine/scene/task.h"

namespace Ostrevan::inline Tool {

// The work slice of a long asynchronous step, which keeps a loading frame from stalling the display:
//
//     timer.Start();
//     for (Block& block : blocks) {
//         co_await timer.YieldIfTimeOver();
//         Build(block);
//     }
class CoroutineTimer {
public:
    static constexpr int MaxIntervalMs = 100;

    // Does not restart a running slice, so nested steps that share a timer share one slice.
    void Start();
    void Stop();
    bool IsTimeOver() const;
    // When the slice is spent, waits for the next frame and starts a new one.
    Task YieldIfTimeOver() { return IsTimeOver() ? NextSlice() : Task(); }

private:
    Task NextSlice();

    bool _running = false;
    double _startedAt = 0;
    double _stoppedAt = 0;
};

}  // namespace Ostrevan::inline Tool
