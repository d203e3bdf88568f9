/*
 * Measures how long the app was paused and loads the root scene when that exceeds the limit, or
 * just notes it while the timer is held.
 */
#include "outgame/progression/app_pause_timer.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "engine/services/wall_clock.h"

namespace Ostrevan::Outgame {

void AppPauseTimer::OnCreate() {
    _backgroundStartTime = WallClock::Steady();
}

void AppPauseTimer::OnApplicationPause(bool paused) {
    if (paused) {
        _backgroundStartTime = WallClock::Steady();
        return;
    }
    if (WallClock::Steady() <= _backgroundStartTime + _maxBackgroundTime) return;
    _timeOver = true;
    if (_wait || (_timeOverPopup && _timeOverPopup->IsActive())) return;
    SceneMngr::LoadRootScene(false);
}

void AppPauseTimer::EnableTimer(bool onOff) {
    // _wait is the reverse of onOff, so unequal values mean that nothing changes and a repeated
    // call ends here.
    if (_wait != onOff) return;
    _wait = !onOff;
    if (_wait || !_timeOver) return;
    _timeOverPopup ? _timeOverPopup->SetActive(true) : SceneMngr::LoadRootScene(false);
}

}  // namespace Ostrevan::Outgame
