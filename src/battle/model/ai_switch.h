#pragma once

#include "battle/model/common/timer.h"

namespace Ostrevan::Ingame::Model {

// Whether units may think. Three holds stop them, each on its own: an untimed one and two that run out.
class AiSwitch {
public:
    bool IsOn() const { return !_pausedWithoutTime && !_pause.IsOnCount() && !_pauseForCam.IsOnCount(); }

    void SetOnOff(bool onOff) { _pausedWithoutTime = !onOff; }
    // A shorter request leaves a running pause as it is.
    void Pause(float duration) { _pause.Start(duration); }

    // The camera shows one thing at a time, so its latest request is the one that counts.
    void PauseForCam(float duration) {
        _pauseForCam.Stop();
        _pauseForCam.Start(duration);
    }

    void CountTimer(float elapsedTime) {
        _pause.CountTimer(elapsedTime);
        _pauseForCam.CountTimer(elapsedTime);
    }

private:
    bool _pausedWithoutTime = false;
    Timer _pause;
    Timer _pauseForCam;
};

}  // namespace Ostrevan::Ingame::Model
