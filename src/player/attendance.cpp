/*
 * Turns server time and three stored counters into daily rewards. The Can methods test the last
 * claim against the server's day, the Get methods look up rewards for the counters as they stand,
 * and the Attend methods move the counters on and stamp the time.
 */
#include "player/attendance.h"

#include "core/tables/db_attendance.h"
#include "player/reward_figure.h"
#include "player/server_time_util.h"

namespace Ostrevan {
namespace {

const ServerTimeUtil& Clock() {
    return *ServerTimeUtil::instance();
}

int DayAfter(int day, int lastDay) {
    return day >= lastDay ? 1 : day + 1;
}

}  // namespace

// The first call uses up _isFirst but stores the 1 in _day, so GetReward and a following Attend
// see the same day.
int Attendance::day() {
    return _day = std::exchange(_isFirst, false) ? 1 : std::max(_day, 1);
}

bool Attendance::CanAttend() const {
    return !Clock().IsInDayLimit(_lastAttendTime);
}

bool Attendance::CanSerialAttend() const {
    return Clock().GetElapsedDays(_lastAttendTime) == 1;
}

std::shared_ptr<RewardFigure> Attendance::GetReward() {
    auto reward = std::make_shared<RewardFigure>();
    if (const RewardFigure* daily = DbAttendance::instance()->GetRewardFigure(day())) daily->CopyTo(*reward);
    reward->Add(DbAttendance::instance()->GetSerialRewardFigure(CanSerialAttend() ? serialDay() : 1));
    return reward;
}

bool Attendance::Attend() {
    if (!CanAttend()) return false;
    _day = DayAfter(day(), DbAttendance::instance()->GetMaxDay());
    // CanSerialAttend reads _lastAttendTime, so this must come before the new stamp. After a gap
    // the streak was paid as day 1, so in a longer cycle 2 is stored.
    _serialDay = DayAfter(CanSerialAttend() ? serialDay() : 1, DbAttendance::instance()->GetSerialMaxDay());
    _lastAttendTime = Clock().GetUnixtime();
    return true;
}

bool Attendance::IsFirstStep() {
    return DbAttendance::instance()->GetFirstAttendRecord(firstDay()) != nullptr;
}

bool Attendance::CanFirstAttend() {
    return !Clock().IsInDayLimit(_lastFirstAttendTime) && IsFirstStep();
}

std::shared_ptr<RewardFigure> Attendance::GetFirstReward() {
    const RewardFigure* reward = DbAttendance::instance()->GetFirstRewardFigure(firstDay());
    return reward ? std::make_shared<RewardFigure>(*reward) : nullptr;
}

bool Attendance::AttendFirst() {
    if (!CanFirstAttend()) return false;
    // CanFirstAttend has already raised the counter to at least 1. It does not wrap like the other
    // two: once the table has no record for it, IsFirstStep ends the series.
    ++_firstDay;
    _lastFirstAttendTime = Clock().GetUnixtime();
    return true;
}

}  // namespace Ostrevan
