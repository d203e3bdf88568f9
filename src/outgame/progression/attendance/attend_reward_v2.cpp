/*
 * Draws one cell of the first, serial or plain calendar. SetTrack() stores which one and the day,
 * record() finds the table row by them, and the cell is then filled or hidden.
 */
#include "outgame/progression/attendance/attend_reward_v2.h"

#include "core/tables/db_attendance.h"
#include "core/tables/db_reward.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

void AttendRewardV2::SetTrack(bool isFirst, bool isSerial, int day, int rewardDay) {
    _isFirst = isFirst;
    _isSerial = isSerial;
    _day = day;
    // The fields have to be set by now, as record() reads them and not the parameters.
    record() ? Show(day, rewardDay) : Hide();
}

void AttendRewardV2::Show(int day, int rewardDay) {
    DbSpriteUtil::SetSprite(_background, day % HIGHLIGHT_DAY == 0 ? "attendance_special" : "attendance_frame");
    Outgame::SetEnabled(_serialDayLocal, _isSerial);
    // A cell that lacks the localized text for its kind falls back to _dayLabel, with a text such
    // as "3 day".
    if (_isSerial && _serialDayLocal) {
        _serialDayLocal->Localize({day});
    } else if (!_isSerial && _dayLocal) {
        _dayLocal->Localize({day});
    } else {
        SetText(_dayLabel, std::to_string(day) + " day");
    }
    if (const RewardFigure* reward = rewardFigure()) {
        DbReward::instance()->SetSprite(_rewardIcon, reward->rewardType(), reward->dbKey(), 0);
        DbReward::instance()->SetCountLabel(_rewardCountLabel, reward->rewardType(), reward->rewardCount());
    }
    // With rewardDay 5, day 5 gets the effect, day 4 is marked as taken and day 6 shows neither.
    SetActive(_canRewardFx, day == rewardDay);
    SetActive(_rewarded, day < rewardDay);
    node()->SetActive(true);
}

void AttendRewardV2::Hide() {
    _isFirst = _isSerial = false;
    _day = -1;
    node()->SetActive(false);
}

const DbAttendance_Record* AttendRewardV2::record() const {
    const DbAttendance* table = DbAttendance::instance();
    if (_isFirst) return table->GetFirstAttendRecord(_day);
    return _isSerial ? table->GetSerialAttendRecord(_day) : table->GetAttendRecord(_day);
}

const RewardFigure* AttendRewardV2::rewardFigure() const {
    return DbAttendance::instance()->GetCachedRewardFigure(record());
}

}  // namespace Ostrevan::Outgame
