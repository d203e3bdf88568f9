/*
 * Sorts the attendance rows into tracks on first use, then finds a row by track and day.
 */
#include "core/tables/db_attendance.h"

#include <algorithm>

namespace Ostrevan {
namespace {

// Every other type is the normal track.
constexpr int kFirstTimeType = 1;
constexpr int kSerialType = 3;

}  // namespace

void DbAttendance::Init() const {
    if (_inited) return;
    _inited = true;
    // ClearKeys lowers only the flag, so days from the earlier load are wiped here before the
    // tracks are filled again.
    _tracks.fill({});

    for (int key : GetKeys()) {
        const int type = GetInt(key, Int::type);
        const int day = GetInt(key, Int::day);
        const Track track = type == kFirstTimeType ? Track::First : type == kSerialType ? Track::Serial : Track::Normal;
        Days& days = _tracks[static_cast<size_t>(track)];
        days.keyByDay[day] = key;
        // Gaps do not matter: days 1, 2 and 7 give a maxDay of 7, while day 5 finds no record.
        days.maxDay = std::max(days.maxDay, day);
    }
}

void DbAttendance::ClearKeys() {
    DbTable::ClearKeys();
    _inited = false;
}

const DbAttendance::Days& DbAttendance::DaysOf(Track track) const {
    Init();
    return _tracks[static_cast<size_t>(track)];
}

const DbAttendance_Record* DbAttendance::FindDay(Track track, int day) const {
    int key = 0;
    return TryGetValue(DaysOf(track).keyByDay, day, key) ? GetRecord(key) : nullptr;
}

}  // namespace Ostrevan
