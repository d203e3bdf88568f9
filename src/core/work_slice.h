#pragma once

#include "core/coroutine_timer.h"

namespace Ostrevan::inline Tool {

// The running timer of one asynchronous step: the caller's or, when it gave none, the step's own.
class WorkSlice {
public:
    explicit WorkSlice(CoroutineTimer* timer) : _timer(timer ? timer : &_own) { _timer->Start(); }
    WorkSlice(const WorkSlice&) = delete;
    WorkSlice& operator=(const WorkSlice&) = delete;

    CoroutineTimer* timer() const { return _timer; }
    // Gives up the frame when the slice is spent.
    Task Yield() { return _timer->YieldIfTimeOver(); }

private:
    CoroutineTimer _own;
    CoroutineTimer* _timer;
};

}  // namespace Ostrevan::inline Tool
