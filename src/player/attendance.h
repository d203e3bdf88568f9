#pragma once

#include <memory>

#include "engine/base/fields.h"

namespace Ostrevan {

class RewardFigure;

// Three counters, each naming the day of its next reward: the cycle of days attended, the streak of days in a row,
// and a new player's first week.
class Attendance {
public:
    int day();
    int firstDay() { return _firstDay = std::max(_firstDay, 1); }
    int serialDay() { return _serialDay = std::max(_serialDay, 1); }

    bool CanAttend() const;
    bool CanSerialAttend() const;
    // Take it before Attend.
    std::shared_ptr<RewardFigure> GetReward();
    bool Attend();

    bool IsFirstStep();
    bool CanFirstAttend();
    std::shared_ptr<RewardFigure> GetFirstReward();
    bool AttendFirst();

    OSV_FIELDS(_isFirst, _lastAttendTime, _day, _serialDay, _lastFirstAttendTime, _firstDay)

private:
    bool _isFirst = false;
    int _lastAttendTime = 0;
    int _day = 0;
    int _serialDay = 0;
    int _lastFirstAttendTime = 0;
    int _firstDay = 0;
};

}  // namespace Ostrevan
