/*
 * Counts time down in two ways. `Timer` takes off each elapsed time its owner reports, while
 * `StepCountdown` walks the whole duration once at the start and stores the tick that ends it. Its
 * rest is replayed from `_duration` and `_startTick` when someone asks, so those two have to
 * change together.
 */
#include "battle/model/common/timer.h"

#include <algorithm>
#include <limits>

#include "battle/model/common/ingame_updater.h"

namespace Ostrevan::Ingame::Model {

void Timer::Init() {
    _onCount = false;
    _restTime = 0;
}

void Timer::Start(float duration) {
    // With 2 seconds left, a start of 1 is ignored and a start of 3 sets the rest to 3.
    if (_onCount && _restTime >= duration) return;
    _restTime = duration;
    _onCount = true;
}

namespace {

constexpr float kStepLength = IngameUpdater::PhyUpdateInterval;
static_assert(kStepLength == StepCountdown::StepLength);
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

// How many steps take `duration` to 0 or below, one step's length at a time; `kNever` where a step takes nothing off,
// as for an infinite duration.
uint64_t StepsToEnd(float duration) {
    uint64_t steps = 0;
    float rest = duration;
    do {
        const float next = rest - kStepLength;
        if (next >= rest) return kNever;
        rest = next;
        ++steps;
    } while (rest > 0);
    return steps;
}

}  // namespace

void StepCountdown::Start(float duration, uint64_t tick) {
    if (IsOnCount(tick) && GetRestTime(tick) >= duration) return;
    _duration = duration;
    _startTick = tick;
    const uint64_t steps = StepsToEnd(duration);
    // A duration of 0.05 takes two steps (to about 0.017, then -0.017), so a start on tick 10 ends
    // on tick 12.
    _endTick = steps == kNever ? kNever : tick + steps;
}

void StepCountdown::Stop(uint64_t tick) {
    _duration = GetRestTime(tick);
    _startTick = _endTick = tick;
}

void StepCountdown::CountBy(float elapsedTime, uint64_t tick) {
    if (!IsOnCount(tick)) return;
    const float rest = GetRestTime(tick) - elapsedTime;
    _duration = rest;
    // The old count has to end first, as Start would refuse a duration that the running rest
    // already covers.
    _startTick = _endTick = tick;
    if (rest > 0) Start(rest, tick);
}

uint64_t StepCountdown::StepsToZero(float rest, uint64_t most) {
    for (uint64_t steps = 1; steps <= most; ++steps) {
        const float next = rest - kStepLength;
        if (!(next > 0)) return steps;
        if (next >= rest) return most;
        rest = next;
    }
    return most;
}

float StepCountdown::AfterSteps(float rest, uint64_t steps) {
    for (; steps > 0; --steps) {
        const float next = rest - kStepLength;
        if (next == rest) break;  // No later step changes it either.
        rest = next;
    }
    return rest;
}

float StepCountdown::GetRestTime(uint64_t tick) const {
    float rest = _duration;
    // Stops at `_endTick`, so a late read still gives the overrun of the ending step.
    for (uint64_t step = _startTick; step < std::min(tick, _endTick); ++step) {
        const float next = rest - kStepLength;
        if (next >= rest) break;
        rest = next;
    }
    return rest;
}

Timer* TimerMngr::Make() {
    Timer* timer = Timer::Make(_pool);
    timer->Init();
    return timer;
}

}  // namespace Ostrevan::Ingame::Model
