#pragma once

#include <memory>
#include <optional>

#include "core/text/qel_localization.h"
#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/sprint.h"

namespace Ostrevan::Outgame {

// One racer of a past race. A racer shows only once the race, counted from when it was saved, has run as long as
// that racer's time, so that the result unfolds as the ghosts would have finished.
class SprintRecordUserViewV2 : public Component {
public:
    struct SharedData {
        std::string iconSpriteName_1 = "sprint_rank_01";
        std::string iconSpriteName_2 = "sprint_rank_02";
        std::string iconSpriteName_3 = "sprint_rank_03";
        OSV_FIELDS(iconSpriteName_1, iconSpriteName_2, iconSpriteName_3)
    };

    void Set(int rank, const Sprint_RecordUser& playData, bool isUser, int deadRank, int dataSavedTime);
    void Hide();
    void SetSharedData(const SharedData* data) { _sharedData = data; }

    OSV_FIELDS(Optional(_rankIcon_1_3), Optional(_rankIcon_etc), Optional(_rankIcon_fail), Optional(_rankLabel),
               Optional(_userName), Optional(_time))

private:
    Handle<Sprite> _rankIcon_1_3, _rankIcon_etc, _rankIcon_fail;
    Handle<Label> _rankLabel, _userName;
    Handle<RestTimeLabel> _time;
    const SharedData* _sharedData = nullptr;
    std::optional<Color> _nameColor;  // The template's, for the other racers.
};

// One past race: the track's tier, how long ago, the player's tier and points after it with the change, and the
// racers in finishing order.
class SprintRecordViewV2 : public Component {
public:
    static constexpr int PLAYER_SLOTS = 6;

    // The row keeps its own copy: the history moves whenever a race is added.
    void Set(const Sprint_Record* record);
    void Hide();
    void UpdateUI();
    void SetSharedData(const SprintRecordUserViewV2::SharedData* data) { _sharedData = data; }
    const Sprint_Record* record() const { return _record.get(); }

    OSV_FIELDS(Optional(_mapTierName), Optional(_time), Optional(_userTier), Optional(_userPoint),
               Optional(_userPointChange), Optional(_playerGrid), _players)

private:
    void OnEnable() override { _updating = StartStep(UpdatingUI()); }
    void OnDisable() override { _updating.Stop(); }
    Task UpdatingUI();
    bool Show(const Sprint_Record& record);

    Handle<QelLocalization> _mapTierName;
    Handle<TimeLabel> _time;
    Handle<Sprite> _userTier;
    Handle<Label> _userPoint, _userPointChange;
    Handle<Grid> _playerGrid;
    std::vector<Handle<SprintRecordUserViewV2>> _players = std::vector<Handle<SprintRecordUserViewV2>>(PLAYER_SLOTS);
    const SprintRecordUserViewV2::SharedData* _sharedData = nullptr;
    std::shared_ptr<const Sprint_Record> _record;
    StepHandle _updating;
};

// The player's last races, newest first.
class SprintHistoryViewV2 : public Component {
public:
    void SetClickHandlers(Callback backClickHandler, Callback bgClickHandler);
    void Show();
    void Hide();
    void UpdateList();
    const std::vector<Sprint_Record>* GetRecords() const;
    void HideRecordView(SprintRecordViewV2* row);

    OSV_FIELDS(Optional(_recordGrid), Optional(_recordPrefab), Optional(_back), Optional(_background), _sharedViewData)

private:
    Handle<Grid> _recordGrid;
    Handle<SprintRecordViewV2> _recordPrefab;
    Handle<ButtonHandler> _back, _background;
    SprintRecordUserViewV2::SharedData _sharedViewData;
    std::unique_ptr<GridCtrl<SprintRecordViewV2>> _recordGridCtrl;
};

}  // namespace Ostrevan::Outgame
