#pragma once

#include "battle/view/hud/clocks.h"

namespace Ostrevan::Ingame::Model {

// The battle's clock and time limit. When the wave base falls, the time left moves into a reserve that drains fast
// and is paid out as SP.
class PlayTime {
public:
    static constexpr float ResvdTimeUseSpeed = 50;

    float GetPlayTime() const { return _playTime; }
    float GetRestTime() const { return _hasRestTime ? _restTime : 0; }
    bool IsTimeOver() const { return _timeOver; }
    // For a battle that starts again: the clock itself starts only later.
    void ClearTimeOver() { _timeOver = false; }

    void SetTimeLimit(float timeLimit);
    void InitRestTime();
    void StartTimer();
    void StopTimer() { _onCount = false; }
    void PauseTimer() { _isPaused = true; }
    void ResumeTimer() { _isPaused = false; }
    void AddTime(float sec);
    // Adds to the time left, and starts a limit where there was none.
    void SetBossRoomTimeLimit(float timeLimit);
    // What the boss room's own limit has added to the time left since the start.
    float GetBossRoomTime() const { return _bossRoomTime; }
    // What the fall of the wave base took from the time left into the reserve since the start.
    float GetReservedTime() const { return _reservedTime; }
    void CountTimer(float elapsedTime);

    void ResvTimeAll();
    bool HasResvdTime() const { return _hasResvdTime; }
    // The seconds paid out.
    float UseResvdTime(float elapsedTime);

private:
    void InitClock();
    void UpdateClock(bool timeAdded);

    float _playTime = 0;
    float _restTime = 0;
    bool _hasRestTime = false;
    float _resvdTime = 0;
    bool _hasResvdTime = false;
    bool _onCount = false;
    bool _isPaused = false;
    float _timeLimit = 0;
    bool _hasTimeLimit = false;
    bool _timeOver = false;
    float _bossRoomTime = 0;
    float _reservedTime = 0;
    View::IClock* _view = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
