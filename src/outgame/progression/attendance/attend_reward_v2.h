#pragma once

#include "core/text/qel_localization.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace Ostrevan {
class DbAttendance_Record;
class RewardFigure;
}  // namespace Ostrevan

namespace Ostrevan::Outgame {

// One day of an attendance calendar. `rewardDay` is the day that is due; a day without a reward hides its cell.
class AttendRewardV2 : public Component {
public:
    static constexpr int HIGHLIGHT_DAY = 7;

    void SetFirst(int day, int rewardDay) { SetTrack(true, false, day, rewardDay); }
    void Set(int day, int rewardDay) { SetTrack(false, false, day, rewardDay); }
    void SetSerial(int day, int rewardDay) { SetTrack(false, true, day, rewardDay); }
    void Show(int day, int rewardDay);
    void Hide();
    const RewardFigure* rewardFigure() const;

    OSV_FIELDS(_background, _dayLabel, _rewardIcon, _rewardCountLabel, _canRewardFx, _rewarded,
               Optional(_serialDayLocal), Optional(_dayLocal))

private:
    void SetTrack(bool isFirst, bool isSerial, int day, int rewardDay);
    const DbAttendance_Record* record() const;

    Handle<Sprite> _background;
    Handle<Label> _dayLabel;
    Handle<Sprite> _rewardIcon;
    Handle<Label> _rewardCountLabel;
    Handle<Node> _canRewardFx, _rewarded;
    Handle<QelLocalization> _serialDayLocal;
    Handle<QelLocalization> _dayLocal;  // Says a plain cell's day in the player's language, where " day" would not.

    bool _isFirst = false;
    bool _isSerial = false;
    int _day = -1;
};

}  // namespace Ostrevan::Outgame
