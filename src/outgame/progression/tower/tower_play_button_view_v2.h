/*
 * Declares the tower's play area, built around a button type that is worked out from the profile
 * and then shared by display and click handling. Show stores the stage type and activates the
 * node; later changes in the profile need UpdateButton to be seen. The buff refresh follows the
 * component's enabled state and needs no call from outside.
 */
#pragma once

#include <array>

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/progression/lobby/play_mode_button_list_view_v2.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// The tower's play area: one button that starts a run, continues one from the last checkpoint or claims the last
// season's reward, its energy price, the play-mode list, the way back to the lobby and the running buffs.
class TowerPlayButtonViewV2 : public Component {
public:
    // Size is not a state; it gives the length of the handler array and must stay last.
    enum class ButtonType { None, StartPlay, ContinuePlay, GetSeasonReward, Size };

    void SetClickHandlers(Callback start, Callback toContinue, Callback getSeasonReward,
                          std::function<void(int)> modeClickHandler, Callback toLobby);
    void OnClicked();
    void Show(int stageType);
    void Hide() { node()->SetActive(false); }
    void UpdateButton();
    // Changes only the stored type. Call UpdateButton to bring text, price and visibility in line
    // with it.
    void UpdateButtonType();
    void ShowStart();
    void ShowContinue();
    void ShowGetSeasonReward();
    void ShowPlayCost(int cost);
    void HidePlayModeList();
    void UpdateBuff();
    ButtonType GetButtonType() const { return _buttonType; }

    OSV_FIELDS(Optional(_button), Optional(_mainTextLabel), Optional(_playCostRoot), Optional(_playCostLabel),
               _startLocalId, _continueLocalId, _getRewardLocalId, Optional(_playMode), Optional(_modeButton),
               Optional(_buffGrid), Optional(_buffAtkIcon), Optional(_buffAtkTimer), Optional(_buffHpIcon),
               Optional(_buffHpTimer))

private:
    void OnEnable() override { _updatingBuff = StartStep(UpdatingBuff()); }
    // Hiding the area also ends the buff refresh, and OnEnable starts a new one.
    void OnDisable() override { StopAllSteps(); }
    Task UpdatingBuff();
    void SetMainText(int localId);

    Handle<ButtonHandler> _button;
    Handle<Label> _mainTextLabel;
    Handle<Node> _playCostRoot;
    Handle<Label> _playCostLabel;
    int _startLocalId = 0;
    int _continueLocalId = 0;
    int _getRewardLocalId = 0;
    Handle<PlayModeButtonListViewV2> _playMode;
    Handle<ButtonHandler> _modeButton;
    Handle<Grid> _buffGrid;
    Handle<Sprite> _buffAtkIcon;
    Handle<RestTimeLabel> _buffAtkTimer;
    Handle<Sprite> _buffHpIcon;
    Handle<RestTimeLabel> _buffHpTimer;

    // Set by Show and used for the price of a new run and for the play-mode list.
    int _stageType = 0;
    ButtonType _buttonType = ButtonType::None;
    std::array<Callback, static_cast<size_t>(ButtonType::Size)> _clickHandlers;
    StepHandle _updatingBuff;
};

}  // namespace Ostrevan::Outgame
