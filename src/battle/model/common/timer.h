#pragma once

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

// The battle's pool of timers.
class TimerMngr {
public:
    Timer* Make();

private:
    LinkedListNodePool<Timer> _pool;
};

}  // namespace Ostrevan::Ingame::Model
