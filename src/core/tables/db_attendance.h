/*
 * Offers each attendance track's rows, last day and reward figures through matching sets of
 * getters. They all pass through DaysOf, which builds the index when needed, so no caller has to
 * call Init first.
 */
#pragma once

#include "core/tables/reward_table.h"

namespace Ostrevan {

OSV_COLUMNS(DbAttendance, Ints(type, day, rewardType), Floats(), Bools(), Strs(reward), IntArrs(), Locals());

// One day of one track.
class DbAttendance_Record : public RewardDbRecord<DbAttendance_Columns, DbAttendance_Str::reward> {};

// The rewards for coming back day after day, in three tracks: first-time, normal and serial. Days count from 1.
class DbAttendance : public RewardDbTable<DbAttendance, DbAttendance_Record> {
public:
    // Const because it fills only the mutable index; further calls do nothing until ClearKeys.
    void Init() const;

    // Null when the track has no row for the day.
    const Record* GetFirstAttendRecord(int day) const { return FindDay(Track::First, day); }
    const Record* GetAttendRecord(int day) const { return FindDay(Track::Normal, day); }
    const Record* GetSerialAttendRecord(int day) const { return FindDay(Track::Serial, day); }
    // The highest day in the track, or 0 when the track has no rows.
    int GetFirstMaxDay() const { return DaysOf(Track::First).maxDay; }
    int GetMaxDay() const { return DaysOf(Track::Normal).maxDay; }
    int GetSerialMaxDay() const { return DaysOf(Track::Serial).maxDay; }

    template <class Figure = RewardFigure>
    const Figure* GetFirstRewardFigure(int day) const {
        return GetCachedRewardFigure<Figure>(GetFirstAttendRecord(day));
    }
    template <class Figure = RewardFigure>
    const Figure* GetRewardFigure(int day) const {
        return GetCachedRewardFigure<Figure>(GetAttendRecord(day));
    }
    template <class Figure = RewardFigure>
    const Figure* GetSerialRewardFigure(int day) const {
        return GetCachedRewardFigure<Figure>(GetSerialAttendRecord(day));
    }

protected:
    void ClearKeys() override;

private:
    // The values index _tracks; Size is no track but their count, so it must stay last.
    enum class Track { First, Normal, Serial, Size };

    struct Days {
        // Maps a day to its row key; when two rows share a day, the one visited later stands.
        std::unordered_map<int, int> keyByDay;
        int maxDay = 0;
    };

    const Days& DaysOf(Track track) const;
    const Record* FindDay(Track track, int day) const;

    // Filled by Init from const getters, with no lock around the first use.
    mutable std::array<Days, static_cast<size_t>(Track::Size)> _tracks;
    mutable bool _inited = false;
};

}  // namespace Ostrevan
