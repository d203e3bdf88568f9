#pragma once

#include <cstdint>

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// A countdown that its owner advances.
class Timer : public Pooled<Timer> {
public:
    void Init();
    // Never cuts a running count short.
    void Start(float duration);
    void Stop() { _onCount = false; }

    void CountTimer(float elapsedTime) {
        if (!_onCount) return;
        _restTime -= elapsedTime;
        _onCount = _restTime > 0;
    }

    bool IsOnCount() const { return _onCount; }
    // After the count has ended, this is the overrun: 0 or below.
    float GetRestTime() const { return _restTime; }

    void Destroy() { ReturnToPool(); }

private:
    bool _onCount = false;
    float _restTime = 0;
};

// A countdown worked out once, as it starts, instead of at every step. Its owner numbers the steps on which it counts
// (`tick`); the countdown ends on the tick on which taking one step's length off the rest, as a float, first leaves 0
// or below, which is the tick on which a `Timer` counted at each of those steps would end. A step on which nothing
// starts or reads it costs nothing.
class StepCountdown {
public:
    // Never cuts a running count short.
    void Start(float duration, uint64_t tick);
    // Keeps the rest as it is on this tick.
    void Stop(uint64_t tick);
    // A count of another length than a step's, such as a test's leap of a second, on a tick that does not advance: the
    // rest is taken down by it at once, as a `Timer`'s would be.
    void CountBy(float elapsedTime, uint64_t tick);
    // The length of a step, whose count is one tick.
    static constexpr float StepLength = 1.0f / 30;

    // Whether a count of this length is one tick. Inline, as every unit asks it of several timers each step.
    static bool IsStep(float elapsedTime) { return elapsedTime == StepLength; }
    // How many steps take `rest` to 0 or below, one step's length at a time, or `most` where it takes more; a rest
    // that no step shortens takes more than any.
    static uint64_t StepsToZero(float rest, uint64_t most);
    // What `steps` steps leave of `rest`, taken off one at a time as a count at every step would.
    static float AfterSteps(float rest, uint64_t steps);
    void Clear() { *this = {}; }

    bool IsOnCount(uint64_t tick) const { return tick < _endTick; }
    // Whether the count is on at any tick: one never started is on at none, and is asked without a tick.
    bool HasEnd() const { return _endTick != 0; }
    // After the count has ended, this is the overrun: 0 or below.
    float GetRestTime(uint64_t tick) const;

private:
    float _duration = 0;
    uint64_t _startTick = 0;
    uint64_t _endTick = 0;  // The tick whose count ends it; the largest value for one that never ends.
};

// The battle's pool of timers.
class TimerMngr {
public:
    Timer* Make();

private:
    LinkedListNodePool<Timer> _pool;
};

}  // namespace Ostrevan::Ingame::Model
