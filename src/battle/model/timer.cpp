/*
 * Draws timers from a pool, restarts them and hands them back.
 */
#include "battle/model/timer.h"

#include <utility>

namespace Ostrevan::Ingame::Model {

void Timer::Init() {
    _onCount = false;
    _restTime = 0;
}

void Timer::Start(float duration) {
    // With 3 left, Start(2) changes nothing and Start(5) sets 5.
    if (_onCount && _restTime >= duration) return;
    _restTime = duration;
    _onCount = true;
}

void Timer::Destroy() {
    // The pointer is cleared as it is used, so a second Destroy adds nothing.
    if (_pool) std::exchange(_pool, nullptr)->Add(this);
}

Timer* TimerMngr::Make() {
    Timer* timer = _pool.MakeItem();
    timer->Init();
    timer->SetPool(&_pool);
    return timer;
}

}  // namespace Ostrevan::Ingame::Model
