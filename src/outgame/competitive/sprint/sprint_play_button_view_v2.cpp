/*
 * Decides from the current user whether the button starts a race or claims a season reward, and
 * keeps the choice in _buttonType. The text, the cost and the handler that a click runs all follow
 * from that value, so UpdateButton has to run again when the reward state changes. The buffs are
 * separate: a step started on enable refreshes them once a second, whatever the button shows.
 */
#include "outgame/competitive/sprint/sprint_play_button_view_v2.h"

#include "core/tables/db_buff.h"
#include "core/tables/db_stage_type.h"
#include "core/text/db_local.h"
#include "outgame/competitive/sprint/sprint_links.h"
#include "outgame/screens/buff_icon.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
void SprintPlayButtonViewV2::OnCreate() {
    // The button's handler holds a Handle, not a bare this, so a click that comes after the view
    // is gone does nothing.
    Outgame::SetClickHandler(_button, [self = Handle(this)] {
        if (self) self->OnClicked();
    });
}

void SprintPlayButtonViewV2::SetClickHandlers(Callback startClickHandler, Callback getSeasonRewardClickHandler,
                                              std::function<void(int)> modeClickHandler) {
    // Handlers are indexed by ButtonType. The None slot stays empty, so a click in that state runs
    // nothing.
    _clickHandlers = {};
    _clickHandlers[static_cast<size_t>(ButtonType::StartPlay)] = std::move(startClickHandler);
    _clickHandlers[static_cast<size_t>(ButtonType::GetSeasonReward)] = std::move(getSeasonRewardClickHandler);
    if (_playMode) Call(SprintLinks::instance().setPlayModeHandler, _playMode.get(), std::move(modeClickHandler));
}

void SprintPlayButtonViewV2::Show(int stageType) {
    _stageType = stageType;
    // The node goes up first, because UpdateButton hides it again when there is no user.
    node()->SetActive(true);
    UpdateButton();
}

void SprintPlayButtonViewV2::UpdateButton() {
    UpdateButtonType();
    switch (_buttonType) {
        case ButtonType::GetSeasonReward: ShowGetSeasonReward(); break;
        case ButtonType::StartPlay: ShowStart(); break;
        default: Hide(); break;
    }
    if (_playMode) Call(SprintLinks::instance().setPlayMode, _playMode.get(), _stageType);
}

void SprintPlayButtonViewV2::UpdateButtonType() {
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) {
        _buttonType = ButtonType::None;
        return;
    }
    // An unclaimed reward takes precedence: no race can be started from here until it is gone.
    _buttonType = user->HasSprintSeasonReward() ? ButtonType::GetSeasonReward : ButtonType::StartPlay;
}

void SprintPlayButtonViewV2::ShowStart() {
    SetText(_mainTextLabel, DbLocal::instance()->GetStr(_startLocalId));
    ShowPlayCost(DbStageType::instance()->GetInt(_stageType, DbStageType_Int::cost));
    SetActive(_playCostRoot, true);
}

void SprintPlayButtonViewV2::ShowGetSeasonReward() {
    SetText(_mainTextLabel, DbLocal::instance()->GetStr(_getRewardLocalId));
    SetActive(_playCostRoot, false);
    ShowPlayCost(0);
}

void SprintPlayButtonViewV2::ShowPlayCost(int cost) {
    if (!_playCostLabel) return;
    // A cost of 5 reads "-5"; 0 or less leaves the label blank.
    _playCostLabel->SetText(cost < 1 ? std::string() : "-" + std::to_string(cost));
}

void SprintPlayButtonViewV2::HidePlayModeList() {
    if (_playMode) Call(SprintLinks::instance().hidePlayModeList, _playMode.get());
}

void SprintPlayButtonViewV2::Hide() {
    node()->SetActive(false);
}

void SprintPlayButtonViewV2::OnClicked() {
    const auto index = static_cast<size_t>(_buttonType);
    if (index < _clickHandlers.size()) Call(_clickHandlers[index]);
}

Task SprintPlayButtonViewV2::UpdatingBuff() {
    while (true) {
        // Refreshing before the wait keeps old buffs from showing for the first second after
        // enabling.
        UpdateBuff();
        co_await Seconds(1);
    }
}

void SprintPlayButtonViewV2::UpdateBuff() {
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) {
        SetActive(_buffAtkIcon, false);
        SetActive(_buffHpIcon, false);
        return;
    }
    ShowBuffIcon(user->GetBuff_Atk(), _buffAtkIcon, _buffAtkTimer);
    ShowBuffIcon(user->GetBuff_Hp(), _buffHpIcon, _buffHpTimer);
    // Runs after both icons are set, so that the grid places them by their final state.
    if (_buffGrid) _buffGrid->Reposition();
}

}  // namespace Ostrevan::Outgame
