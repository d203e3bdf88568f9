// The date and time, as seconds since 1970 in UTC. Any thread may read it.
#pragma once

namespace Ostrevan::inline Engine::WallClock {

// What the device's clock says.
double Now();
// The device's clock as first read, plus the time that has really passed since, sleep included. Setting the device's
// clock while the game runs does not move it.
double Steady();

// Virtual time: both readings become `now` and then move only through Advance, until the machine's are restored.
void SetVirtual(double now);
void Advance(double seconds);
void UseMachine();

}  // namespace Ostrevan::inline Engine::WallClock
