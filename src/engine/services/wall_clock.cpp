/*
 * Answers from the system's clocks or, while a flag is set, from one shared virtual time.
 */
#include "engine/services/wall_clock.h"

#include <atomic>
#include <ctime>

namespace Ostrevan::inline Engine::WallClock {
namespace {

std::atomic<bool> isVirtual = false;
std::atomic<double> virtualNow = 0;

double Read(clockid_t clock) {
    timespec time{};
    ::clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double Now() {
    return isVirtual ? virtualNow.load() : Read(CLOCK_REALTIME);
}

double Steady() {
    // Fixed at the first call. With a date of 1000 and 400 seconds since boot it is 600, so at 410
    // the reading is 1010, whatever the date was set to meanwhile.
    static const double bootTime = Read(CLOCK_REALTIME) - Read(CLOCK_BOOTTIME);
    return isVirtual ? virtualNow.load() : bootTime + Read(CLOCK_BOOTTIME);
}

void SetVirtual(double now) {
    // The time goes in before the flag, or a reader on another thread could see the flag and get
    // an older time.
    virtualNow = now;
    isVirtual = true;
}

void Advance(double seconds) {
    virtualNow += seconds;
}

void UseMachine() {
    isVirtual = false;
}

}  // namespace Ostrevan::inline Engine::WallClock
