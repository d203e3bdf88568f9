/*
 * Derives Unix seconds from the steady clock and works out what is left of cool-downs, days and
 * periods. The static forms compare two given moments, while the others take the present from
 * `GetServerUnixtime`, which adds the server's gap to `GetUnixtime`. That gap is measured against
 * the offset in force at the time, so `SetUnixtimeOffset` has to come before `SetServerTime`.
 */
#include "player/server_time_util.h"

#include "engine/scene/world.h"
#include "engine/services/wall_clock.h"
#include "player/amounts.h"

namespace Ostrevan {
namespace {

constexpr double kTicksInSecond = 1e7;
constexpr int64_t kTicksAt1970 = 621355968000000000;

}  // namespace

ServerTimeUtil* ServerTimeUtil::instance() {
    return &World::Current().Service<ServerTimeUtil>();
}

int64_t ServerTimeUtil::GetDefaultBaseTicks() {
    return kTicksAt1970;
}

void ServerTimeUtil::SetUnixtimeOffset(int timeOffset, int64_t baseTicks) {
    _unixtimeOffset = timeOffset;
    // Subtracted as integers first, because a double cannot hold every tick count of this size
    // exactly. The default base gives 0.
    _baseTime = static_cast<double>(baseTicks - kTicksAt1970) / kTicksInSecond;
}

int ServerTimeUtil::GetUnixtime() const {
    return GetUnixtime(WallClock::Steady());
}

int ServerTimeUtil::GetUnixtime(double dateTime) const {
    return _unixtimeOffset + ToInt(dateTime - _baseTime);
}

double ServerTimeUtil::Now() const {
    return WallClock::Steady() + _unixtimeOffset;
}

int ServerTimeUtil::GetRestTimeToCoolEnd(int t, int maxTime, int timer, bool& valid) {
    valid = t >= timer;
    // With 100 seconds to wait and 30 gone, 70 remain. A start that lies in the future counts as
    // not begun and gives the full time.
    return valid ? std::max(maxTime - GetElapsedTime(t, timer), 0) : maxTime;
}

int ServerTimeUtil::GetRestTimeToNextStart(int t, int nextTime, bool& valid) {
    valid = nextTime >= t;
    return GetElapsedTime(nextTime, t);
}

int ServerTimeUtil::GetElapsedTime(int t, int timer) {
    // The 64-bit difference cannot overflow, and a `timer` later than `t` gives 0.
    return std::max(ClampAmount(int64_t{t} - timer), 0);
}

int ServerTimeUtil::GetRestTimeToDayLimitedCoolEnd(int t, int maxTime, int timer, bool& valid) const {
    // A start on any other day, earlier or later, means that the wait is over.
    if (!IsInDayLimit(t, timer)) {
        valid = true;
        return 0;
    }
    const int rest = GetRestTimeToCoolEnd(t, maxTime, timer, valid);
    const int toDay = GetRestTimeToDayLimit(t);
    // The nearer end wins: with 3600 seconds of cool-down but 600 left of the day, the answer is
    // 600.
    if (toDay > rest) return rest;
    valid = true;
    return toDay;
}

int ServerTimeUtil::GetPeriod(int time, int offset, int period) {
    return period < 1 || time + offset < 1 ? 0 : (time + offset) / period;
}

bool ServerTimeUtil::IsOnPeriod(int time, int period, int offset) const {
    offset += _dayLimitOffset;
    return GetPeriod(GetServerUnixtime(), offset, period) == GetPeriod(time, offset, period);
}

int ServerTimeUtil::GetRestTime(int time, int period, int cool, int offset) const {
    if (period >= 1) {
        // A use in another period no longer counts, even if its cool-down would still be running.
        if (!IsOnPeriod(time, period, offset)) return 0;
        if (cool < 1) return std::max(GetRestTime(period, offset), 0);
    }
    return GetElapsedTime(time + cool, GetServerUnixtime());
}

int ServerTimeUtil::GetRestTime(int period, int offset) const {
    if (period == 0) return 0;
    // Exactly on a boundary this is the whole period, not 0. With a period of 100, a shifted time
    // of 250 gives 50 and 300 gives 100.
    return period - static_cast<int>(int64_t{GetServerUnixtime() + offset + _dayLimitOffset} % period);
}

}  // namespace Ostrevan
