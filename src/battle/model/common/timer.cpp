#include "battle/model/common/timer.h"

namespace Ostrevan::Ingame::Model {

void Timer::Init() {
    _onCount = false;
    _restTime = 0;
}

void Timer::Start(float duration) {
    if (_onCount && _restTime >= duration) return;
    _restTime = duration;
    _onCount = true;
}

Timer* TimerMngr::Make() {
    Timer* timer = Timer::Make(_pool);
    timer->Init();
    return timer;
}

}  // namespace Ostrevan::Ingame::Model
