#pragma once

#include "engine/ui/grid.h"
#include "outgame/progression/attendance/attend_reward_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// One calendar of rewards: the first week's, or the normal one with the rewards for days in a row beside it.
class AttendListViewV2 : public Component {
public:
    using ResvRewardFxHandler = std::function<void(RewardType rewardType, const Node* startPos, int count, int dbKey)>;

    void SetClickHandlers(Callback backClickHandler, Callback bgClickHandler, Callback getRewardHandler,
                          ResvRewardFxHandler resvRewardFxHandler);
    void Show(bool isFirst);
    void Hide();
    // For the cells that are due.
    void ResvRewardFx();

    OSV_FIELDS(_close, _background, _get, _getLabel, _restTime, _grid, Optional(_serialLabel), Optional(_serialGrid))

private:
    void OnEnable() override { _updating = StartStep(UpdatingUI()); }
    void OnDisable() override { _updating.Stop(); }
    Task UpdatingUI();
    void UpdateUI();
    void ShowSerialDays(int rewardDay);
    void ResvRewardFx(const AttendRewardV2* cell);

    Handle<ButtonHandler> _close, _background, _get;
    Handle<Label> _getLabel;
    Handle<RestTimeLabel> _restTime;
    Handle<Grid> _grid;  // Days 1, 2, 3 and on.
    Handle<QelLocalization> _serialLabel;
    Handle<Grid> _serialGrid;  // Days 7, 14, 21 and on.

    bool _isFirst = false;
    Handle<AttendRewardV2> _reward, _serialReward;  // The cells that are due.
    ResvRewardFxHandler _resvRewardFxHandler;
    StepHandle _updating;
};

// The two calendars of the attendance overlay.
class AttendViewV2 : public Component {
public:
    void SetClickHandlers(const Callback& backClickHandler, const Callback& bgClickHandler, Callback getClickHandler,
                          Callback getFirstClickHandler);
    void Show(bool withFirst);
    void Hide() { node()->SetActive(false); }
    void HideFirst();
    // These particles fly when the view closes; the first week's fly at once.
    void ResvGetFx();
    void ResvFirstGetFx();
    void ResvReward(RewardType rewardType, const Node* startPos, int count, int dbKey);

    OSV_FIELDS(_background, _firstAttendView, _attendView, Optional(_particleResver))

private:
    Handle<ButtonHandler> _background;
    Handle<AttendListViewV2> _firstAttendView, _attendView;
    Handle<SpriteParticleResver> _particleResver;
};

}  // namespace Ostrevan::Outgame
