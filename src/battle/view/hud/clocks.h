#pragma once

namespace Ostrevan::Ingame::View {

// The HUD's display of the time left in the battle.
class IClock {
public:
    // timeAdded: the time was set or lengthened, not counted down.
    virtual void SetRestTime(float restTime, bool timeAdded) = 0;

protected:
    ~IClock() = default;
};

// The HUD's display of the time to the next wave.
class IClockWave {
public:
    virtual void ShowClock(float restTime, bool isDoubleWave) = 0;
    virtual void HideClock() = 0;
    virtual void SetRestTime(float restTime) = 0;

protected:
    ~IClockWave() = default;
};

}  // namespace Ostrevan::Ingame::View
