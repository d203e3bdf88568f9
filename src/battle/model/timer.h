#pragma once

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// A countdown that its owner advances.
class Timer : public LinkedListNode<Timer> {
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

    void SetPool(LinkedListNodePool<Timer>* pool) { _pool = pool; }
    void Destroy();

private:
    bool _onCount = false;
    float _restTime = 0;
    LinkedListNodePool<Timer>* _pool = nullptr;
};

// The battle's pool of timers.
class TimerMngr {
public:
    Timer* Make();

private:
    LinkedListNodePool<Timer> _pool;
};

}  // namespace Ostrevan::Ingame::Model
