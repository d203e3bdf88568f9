#pragma once

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The sprint's play button. It starts a race at its energy cost, or claims the last season's reward while that is
// open; beside it are the lobby's play-mode list and the player's two battle buffs.
class SprintPlayButtonViewV2 : public Component {
public:
    enum class ButtonType { None, StartPlay, GetSeasonReward, Size };

    void SetClickHandlers(Callback startClickHandler, Callback getSeasonRewardClickHandler,
                          std::function<void(int)> modeClickHandler);
    void Show(int stageType);
    void UpdateButton();
    void UpdateButtonType();
    void ShowStart();
    void ShowGetSeasonReward();
    void ShowPlayCost(int cost);
    void HidePlayModeList();
    void Hide();
    void OnClicked();
    void UpdateBuff();

    ButtonType buttonType() const { return _buttonType; }

    OSV_FIELDS(Optional(_button), Optional(_mainTextLabel), Optional(_playCostRoot), Optional(_playCostLabel),
               _startLocalId, _getRewardLocalId, Optional(_playMode), Optional(_buffGrid), Optional(_buffAtkIcon),
               Optional(_buffAtkTimer), Optional(_buffHpIcon), Optional(_buffHpTimer))

private:
    void OnCreate() override;
    void OnEnable() override { _updatingBuff = StartStep(UpdatingBuff()); }
    void OnDisable() override { _updatingBuff.Stop(); }
    Task UpdatingBuff();

    Handle<ButtonHandler> _button;
    Handle<Label> _mainTextLabel;
    Handle<Node> _playCostRoot;
    Handle<Label> _playCostLabel;
    int _startLocalId = 4181;
    int _getRewardLocalId = 4150;
    Handle<Node> _playMode;  // The lobby's play-mode list.
    Handle<Grid> _buffGrid;
    Handle<Sprite> _buffAtkIcon;
    Handle<RestTimeLabel> _buffAtkTimer;
    Handle<Sprite> _buffHpIcon;
    Handle<RestTimeLabel> _buffHpTimer;

    int _stageType = 0;
    ButtonType _buttonType = ButtonType::None;
    std::array<Callback, static_cast<size_t>(ButtonType::Size)> _clickHandlers;
    StepHandle _updatingBuff;
};

}  // namespace Ostrevan::Outgame
