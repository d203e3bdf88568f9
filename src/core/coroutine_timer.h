#pragma once

namespace Ostrevan::inline Tool {

// The work slice of a long asynchronous step, which keeps a loading frame from stalling the display:
//
//     timer.Start();
//     for (each unit of work) {
//         if (timer.IsTimeOver()) {
//             timer.Stop();
//             co_await NextFrame();
//             timer.Start();
//         }
//         ...
//     }
class CoroutineTimer {
public:
    static constexpr int MaxIntervalMs = 100;

    // Does not restart a running slice, so nested steps that share a timer share one slice.
    void Start();
    void Stop();
    bool IsTimeOver() const;

private:
    double ElapsedSeconds() const;

    bool _running = false;
    double _startedAt = 0;
    double _stoppedAt = 0;
};

}  // namespace Ostrevan::inline Tool
