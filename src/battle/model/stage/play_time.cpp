#include "battle/model/stage/play_time.h"

#include <algorithm>
#include <utility>

#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

void PlayTime::InitClock() {
    auto* view = View::ViewHandler::instance();
    if (!_view && view) _view = view->GetPlayTimeClock();
}

void PlayTime::UpdateClock(bool timeAdded) {
    if (_view) _view->SetRestTime(GetRestTime() + (_hasResvdTime ? _resvdTime : 0), timeAdded);
}

void PlayTime::InitRestTime() {
    _hasRestTime = _hasTimeLimit;
    _restTime = _hasTimeLimit ? std::max(_timeLimit - _playTime, 0.0f) : 0;
    InitClock();
    UpdateClock(true);
}

void PlayTime::SetTimeLimit(float timeLimit) {
    _timeLimit = timeLimit;
    _hasTimeLimit = true;
    InitRestTime();
}

void PlayTime::StartTimer() {
    _playTime = _resvdTime = _bossRoomTime = _reservedTime = 0;
    _hasResvdTime = _isPaused = _timeOver = false;
    _onCount = true;
    InitRestTime();
}

void PlayTime::AddTime(float sec) {
    if (sec <= 0 || !_hasRestTime) return;
    _timeOver = false;
    _restTime += sec;
    UpdateClock(true);
}

void PlayTime::SetBossRoomTimeLimit(float timeLimit) {
    if (timeLimit <= 0 || _timeOver) return;
    _hasRestTime = true;
    _bossRoomTime += timeLimit;
    AddTime(timeLimit);
}

void PlayTime::CountTimer(float elapsedTime) {
    if (!_onCount || _isPaused) return;
    _playTime += elapsedTime;
    if (!_hasRestTime || _timeOver) return;
    _restTime = std::max(_restTime - elapsedTime, 0.0f);
    _timeOver = _restTime == 0;
    UpdateClock(false);
}

void PlayTime::ResvTimeAll() {
    if (!_hasRestTime || _timeOver) return;
    _reservedTime += _restTime;
    _resvdTime += std::exchange(_restTime, 0.0f);
    _hasResvdTime = true;
    _hasRestTime = false;
}

float PlayTime::UseResvdTime(float elapsedTime) {
    if (!_hasResvdTime) return 0;
    const float used = std::min(elapsedTime * ResvdTimeUseSpeed, _resvdTime);
    _resvdTime -= used;
    _hasResvdTime = _resvdTime > 0;
    // Spent, with no limit counting until the boss room gives one: the clock is set rather than counted down, so that
    // it puts its face away as in a battle without a limit, and no 00:00 stays up that nothing counts.
    UpdateClock(!_hasResvdTime && !_hasRestTime);
    return used;
}

}  // namespace Ostrevan::Ingame::Model
