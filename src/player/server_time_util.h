#pragma once

#include <cstdint>

namespace Ostrevan {

// The one clock of every time rule. It counts whole Unix seconds from a source that ignores the device's clock,
// shifted by the profile's offset so that timers survive a move to another device. A date-time is a double of Unix
// seconds. Each rule has a form that takes the server time `t` and one that takes the present.
class ServerTimeUtil {
public:
    static constexpr int MaxTimeDistortion = 0;
    static constexpr int MinInSec = 60;
    static constexpr int HourInSec = 3600;
    static constexpr int DayInSec = 86400;

    static ServerTimeUtil* instance();

    // Ticks are 100 ns, counted from the year 1; the default base is 1970.
    static int64_t GetDefaultBaseTicks();
    void SetUnixtimeOffset(int timeOffset, int64_t baseTicks);
    int GetUnixtime() const;
    int GetUnixtime(double dateTime) const;
    double Now() const;
    void SetServerTime(int serverTime) { _serverTimeGap = serverTime - GetUnixtime(); }
    int GetServerUnixtime(bool minusTimeDistortion = false) const {
        return GetUnixtime() + _serverTimeGap - (minusTimeDistortion ? MaxTimeDistortion : 0);
    }
    // Days begin at 00:00 of UTC+9.
    void SetKoreanDayLimit() { _dayLimitOffset = 9 * HourInSec; }

    // `valid` tells whether the stored moment lies on the expected side of the present.
    static int GetRestTimeToCoolEnd(int t, int maxTime, int timer, bool& valid);
    int GetRestTimeToCoolEnd(int maxTime, int timer, bool& valid) const {
        return GetRestTimeToCoolEnd(GetServerUnixtime(), maxTime, timer, valid);
    }
    static int GetRestTimeToNextStart(int t, int nextTime, bool& valid);
    int GetRestTimeToNextStart(int nextTime, bool& valid) const {
        return GetRestTimeToNextStart(GetServerUnixtime(), nextTime, valid);
    }
    static int GetElapsedTime(int t, int timer);
    int GetElapsedTime(int timer) const { return GetElapsedTime(GetServerUnixtime(), timer); }
    // A cool-down that ends with the day in which it began.
    int GetRestTimeToDayLimitedCoolEnd(int t, int maxTime, int timer, bool& valid) const;
    int GetRestTimeToDayLimitedCoolEnd(int maxTime, int timer, bool& valid) const {
        return GetRestTimeToDayLimitedCoolEnd(GetServerUnixtime(), maxTime, timer, valid);
    }

    static int GetPeriod(int time, int offset, int period);
    bool IsOnPeriod(int time, int period, int offset) const;
    // Of a slot last used at `time`: its cool-down when it has one, else the rest of its period.
    int GetRestTime(int time, int period, int cool, int offset) const;
    int GetRestTime(int period, int offset) const;

    // These take their offset in place of the game's day boundary.
    static int GetRestTimeToDayLimitWithOffset(int t, int offset) { return DayInSec - (t + offset) % DayInSec; }
    int GetRestTimeToDayLimitWithOffset(int offset) const {
        return GetRestTimeToDayLimitWithOffset(GetServerUnixtime(), offset);
    }
    static int GetDayLimitDayWithOffset(int time, int offset) { return GetPeriod(time, offset, DayInSec); }
    static int GetElapsedDaysWithOffset(int t, int time, int offset) {
        return GetDayLimitDayWithOffset(t, offset) - GetDayLimitDayWithOffset(time, offset);
    }
    int GetElapsedDaysWithOffset(int time, int offset) const {
        return GetElapsedDaysWithOffset(GetServerUnixtime(), time, offset);
    }
    static bool IsInDayLimitWithOffset(int t, int time, int offset) {
        return GetElapsedDaysWithOffset(t, time, offset) == 0;
    }
    bool IsInDayLimitWithOffset(int time, int offset) const { return GetElapsedDaysWithOffset(time, offset) == 0; }

    int GetRestTimeToDayLimit(int t) const { return GetRestTimeToDayLimitWithOffset(t, _dayLimitOffset); }
    int GetRestTimeToDayLimit() const { return GetRestTimeToDayLimit(GetServerUnixtime()); }
    int GetDayLimitDay(int time) const { return GetDayLimitDayWithOffset(time, _dayLimitOffset); }
    int GetElapsedDays(int t, int time) const { return GetElapsedDaysWithOffset(t, time, _dayLimitOffset); }
    int GetElapsedDays(int time) const { return GetElapsedDays(GetServerUnixtime(), time); }
    bool IsInDayLimit(int t, int time) const { return GetElapsedDays(t, time) == 0; }
    bool IsInDayLimit(int time) const { return GetElapsedDays(time) == 0; }

private:
    int _serverTimeGap = 0;
    int _unixtimeOffset = 0;
    double _baseTime = 0;
    int _dayLimitOffset = 0;
};

}  // namespace Ostrevan
