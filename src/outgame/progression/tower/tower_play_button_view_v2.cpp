/*
 * Decides what the tower's single main button does and shows, and keeps the buff icons current.
 * UpdateButtonType derives the button's type from the profile, UpdateButton turns it into text and
 * price, and OnClicked uses the same type to pick the handler, so the label and the action agree.
 * SetClickHandlers fills the handler table that OnClicked reads. A repeating step refreshes the
 * buffs for as long as the component is enabled.
 */
#include "outgame/progression/tower/tower_play_button_view_v2.h"

#include "battle/setup/scenes/scene_mngr.h"
#include "core/tables/db_buff.h"
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_stage_tower.h"
#include "core/tables/db_stage_type.h"
#include "core/text/db_local.h"
#include "core/text/qel_localization.h"
#include "outgame/screens/buff_icon.h"
#include "outgame/screens/screen_util.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
void TowerPlayButtonViewV2::SetClickHandlers(Callback start, Callback toContinue, Callback getSeasonReward,
                                             std::function<void(int)> modeClickHandler, Callback toLobby) {
    // Slots are indexed by button type. The slot of None stays empty, so a click in that state
    // does nothing.
    _clickHandlers = {};
    _clickHandlers[static_cast<size_t>(ButtonType::StartPlay)] = std::move(start);
    _clickHandlers[static_cast<size_t>(ButtonType::ContinuePlay)] = std::move(toContinue);
    _clickHandlers[static_cast<size_t>(ButtonType::GetSeasonReward)] = std::move(getSeasonReward);
    SetClickHandler(_button, [self = Handle<TowerPlayButtonViewV2>(this)] {
        if (self) self->OnClicked();
    });
    SetClickHandler(_modeButton, std::move(toLobby));
    if (_playMode) _playMode->SetClickHandler(std::move(modeClickHandler), nullptr);
}

void TowerPlayButtonViewV2::OnClicked() {
    // Calls a copy, so a handler that sets new handlers does not destroy itself while running.
    if (const Callback handler = _clickHandlers[static_cast<size_t>(_buttonType)]) handler();
}

void TowerPlayButtonViewV2::Show(int stageType) {
    _stageType = stageType;
    // Activated before the update, because UpdateButton may hide the node again when there is
    // nothing to play or claim.
    node()->SetActive(true);
    UpdateButton();
}

void TowerPlayButtonViewV2::UpdateButtonType() {
    // Without a user, or without a table record for the start level, the type stays None and
    // UpdateButton hides the whole area.
    _buttonType = ButtonType::None;
    const User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) return;
    // The claim comes before any play.
    if (user->HasInfiniteTowerSeasonReward()) {
        _buttonType = ButtonType::GetSeasonReward;
        return;
    }
    const int level = SceneMngr::GetNextTowerStartLevel(user->infiniteTower.currentLevel - 1);
    if (!DbStageTower::instance()->GetLevelRecord(level)) return;
    // A start level of 1 means a fresh run; from 2 upwards the run is continued and priced
    // differently.
    _buttonType = level < 2 ? ButtonType::StartPlay : ButtonType::ContinuePlay;
}

void TowerPlayButtonViewV2::UpdateButton() {
    UpdateButtonType();
    switch (_buttonType) {
        case ButtonType::GetSeasonReward: ShowGetSeasonReward(); break;
        case ButtonType::ContinuePlay: ShowContinue(); break;
        case ButtonType::StartPlay: ShowStart(); break;
        default: Hide(); break;
    }
    // The list gets the stage type in every case, also after the area was hidden.
    if (_playMode) _playMode->Set(_stageType);
}

void TowerPlayButtonViewV2::SetMainText(int localId) {
    if (!_mainTextLabel) return;
    // A localised label follows a change of language by itself.
    if (QelLocalization* local = _mainTextLabel->node()->GetComponent<QelLocalization>())
        return local->SetTextId(localId);
    _mainTextLabel->SetText(DbLocal::instance()->GetStr(localId));
}

void TowerPlayButtonViewV2::ShowStart() {
    SetMainText(_startLocalId);
    ShowPlayCost(DbStageType::instance()->GetInt(_stageType, DbStageType_Int::cost));
    SetActive(_playCostRoot, true);
}

void TowerPlayButtonViewV2::ShowContinue() {
    SetMainText(_continueLocalId);
    ShowPlayCost(DbIngameRule::instance()->GetIntValue(IngameRule::TowerContinueCost));
    SetActive(_playCostRoot, true);
}

void TowerPlayButtonViewV2::ShowGetSeasonReward() {
    SetMainText(_getRewardLocalId);
    SetActive(_playCostRoot, false);
    // Clears the old price as well as hiding its root, which is optional and may be absent.
    ShowPlayCost(0);
}

void TowerPlayButtonViewV2::ShowPlayCost(int cost) {
    if (!_playCostLabel) return;
    // A price of 5 reads "-5"; 0 or less leaves the label empty.
    _playCostLabel->SetText(cost < 1 ? "" : "-" + std::to_string(cost));
}

void TowerPlayButtonViewV2::HidePlayModeList() {
    if (_playMode) _playMode->HideList();
}

void TowerPlayButtonViewV2::UpdateBuff() {
    User* user = DataMngr::instance() ? CurrentUser() : nullptr;
    if (!user) {
        // Hidden here because without a user there is no buff state to draw from, and old icons
        // would otherwise remain.
        SetActive(_buffAtkIcon, false);
        SetActive(_buffHpIcon, false);
        return;
    }
    if (_buffAtkIcon) ShowBuffIcon(user->GetBuff_Atk(), _buffAtkIcon, _buffAtkTimer);
    if (_buffHpIcon) ShowBuffIcon(user->GetBuff_Hp(), _buffHpIcon, _buffHpTimer);
    // Laid out after both icons are updated, so the grid works from their new state.
    Reposition(_buffGrid);
}

Task TowerPlayButtonViewV2::UpdatingBuff() {
    // Updates before the first wait, so the buffs are right as soon as the area appears. The loop
    // has no end of its own; OnDisable stops it.
    while (true) {
        UpdateBuff();
        co_await Seconds(1);
    }
}

}  // namespace Ostrevan::Outgame
