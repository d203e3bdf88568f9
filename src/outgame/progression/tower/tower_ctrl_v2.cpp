/*
 * Drives the tower screen from clicks, requests and answers. A click first passes the input test,
 * then either opens or closes a sub-view or sends a request through a callback in Args. A request
 * raises _waitResponse, which blocks further clicks until the matching response operation lowers
 * it. The mode names the open sub-view and changes only when the view reports that it really
 * opened. Enter and Exit start and end the whole cycle, while Pause and Resume only hold back
 * clicks and the background effect.
 */
#include "outgame/progression/tower/tower_ctrl_v2.h"

#include "core/tables/db_ingame_rule.h"
#include "outgame/progression/tower/tower_view_v2.h"
#include "player/data_mngr.h"
#include "player/profile_owner.h"

namespace Ostrevan::Outgame {
namespace {

// Null without a data manager, so a caller that gets a user may also use DataMngr::instance()
// without testing it.
User* TowerUser() {
    return DataMngr::instance() ? CurrentUser() : nullptr;
}

}  // namespace

TowerCtrlV2::TowerCtrlV2(Args args) : _args(std::move(args)) {
    TowerViewV2* view = _args.view.get();
    if (!view) return;
    using Self = TowerCtrlV2;
    // The order must match the view's parameters. Several of these handlers have the same
    // signature, so a swap would still compile and send clicks to the wrong operation.
    view->SetClickHandlers(Bind(this, &Self::OnStartClicked), Bind(this, &Self::OnContinueClicked),
                           Bind(this, &Self::OnGetSeasonRewardClicked), Bind(this, &Self::OnModeClicked),
                           Bind(this, &Self::OnToLobbyClicked), Bind(this, &Self::OnFloorRewardClicked),
                           Bind(this, &Self::OnShowRankerDeckClicked), Bind(this, &Self::OnTierUpOkClicked),
                           Bind(this, &Self::OnSeasonRewardOkClicked), Bind(this, &Self::OnRewardInfoClicked),
                           Bind(this, &Self::OnHelpClicked), Bind(this, &Self::OnBackClicked),
                           Bind(this, &Self::OnBgClicked));
}

// Entering again without force keeps the open sub-view and only restores clicks and the background
// effect. A first or forced entry shows the view afresh and fails if there is none.
bool TowerCtrlV2::Enter(bool forced) {
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        // Cleared before ShowTierUp, which may set the mode again; the other order would lose the
        // pop-up's mode.
        _mode = Mode::None;
        _on = true;
        ShowTierUp();
    }
    _canClick = true;
    PlayBgFx(true);
    return true;
}

void TowerCtrlV2::Exit(bool forced) {
    if (_on) {
        _mode = Mode::None;
        _on = false;
        _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    PlayBgFx(false);
    // Reported even if the screen was already off, so the owner hears of each call.
    Call(_args.onExit, forced);
}

void TowerCtrlV2::Pause() {
    if (_on) _canClick = false;
    PlayBgFx(false);
}

bool TowerCtrlV2::Resume() {
    if (_on) _canClick = true;
    PlayBgFx(true);
    // Tells the caller whether there was an entered screen to resume.
    return _on;
}

void TowerCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // Back closes one layer at a time: first the open sub-view, then the screen on the next press.
    if (_mode == Mode::None) return Exit(false);
    CancelMode();
}

void TowerCtrlV2::CancelMode() {
    switch (_mode) {
        case Mode::TierUp: return CancelTierUp();
        case Mode::LastSeasonReward: return CancelLastSeasonReward();
        case Mode::RankerDeck: return CancelRankerDeck();
        case Mode::TierRewardList: return CancelTierRewardList();
        case Mode::Help: return CancelHelp();
        case Mode::None: return;
    }
}

void TowerCtrlV2::ResetView() {
    if (_args.view) _args.view->ResetView();
}

bool TowerCtrlV2::IsLocked() const {
    // A missing callback counts as unlocked.
    return _args.isLocked && _args.isLocked();
}

// Nothing is paid here: the energy goes once the server has accepted the run.
void TowerCtrlV2::StartPlay(bool toContinue) {
    User* user = TowerUser();
    if (!_args.view || !user) return;
    if (DataMngr::instance()->IsTooManyWithErrMsg()) return;
    if (IsLocked()) return;
    int restTime = 0;
    // Outside the season the remaining time goes to the owner's notice and the screen closes,
    // before energy is looked at.
    if (!user->IsOnInfiniteTowerSeason(restTime)) {
        Call(_args.showOffSeason, restTime);
        return Exit(false);
    }
    // The two kinds of run have different prices: continuing uses the TowerContinueCost rule,
    // which is also what the play button shows, and a new run uses the price of the stage type.
    const bool enough =
        toContinue ? user->HasEnoughEnergy(DbIngameRule::instance()->GetIntValue(IngameRule::TowerContinueCost))
                   : user->HasEnoughEnergyToPlay(TowerViewV2::STAGE_TYPE);
    if (!enough) return ShowBuyEnergy();
    if (!_args.startPlay) return;
    // Raised before the call, because an owner that answers at once lowers it inside the call;
    // raising it afterwards would leave input blocked.
    _waitResponse = true;
    Call(_args.startPlay, TowerViewV2::STAGE_TYPE, toContinue);
}

void TowerCtrlV2::OnStartPlayResponse(bool success, int stageType, bool toContinue) {
    if (success) {
        // Uses the stage type and kind of run that come back with the answer, so the charge fits
        // the request that was accepted.
        if (DataMngr* data = DataMngr::instance()) data->UseInfiniteTowerEnergy(stageType, toContinue);
    }
    if (_args.view) _args.view->OnStartPlayResponse(success);
    _waitResponse = false;
}

// Sends nothing unless a reward is waiting and a receiver exists; otherwise the wait flag would be
// raised with nobody to answer.
void TowerCtrlV2::GetSeasonReward() {
    const User* user = TowerUser();
    if (!_args.view || !user || !user->HasInfiniteTowerSeasonReward()) return;
    if (IsLocked() || !_args.getSeasonReward) return;
    _waitResponse = true;
    Call(_args.getSeasonReward);
}

void TowerCtrlV2::OnGetSeasonRewardResponse(bool success) {
    if (_args.view) _args.view->OnGetSeasonRewardResponse(success);
    _waitResponse = false;
    // Opened only after success and after the wait has ended, so the pop-up's OK button can be
    // pressed straight away.
    if (success) ShowLastSeasonReward();
}

void TowerCtrlV2::GetFloorReward(const FloorViewV2* floorView) {
    const User* user = TowerUser();
    if (!floorView || !_args.view || !user) return;
    const int level = floorView->GetLevel();
    // Checked per floor, so a click on a floor whose reward can't be taken sends no request.
    if (!user->CanGetInfiniteTowerReward(level)) return;
    if (IsLocked() || !_args.getFloorReward) return;
    _waitResponse = true;
    Call(_args.getFloorReward, level);
}

void TowerCtrlV2::OnGetFloorRewardResponse(bool success, int level) {
    if (_args.view) _args.view->OnGetFloorRewardResponse(success, level);
    _waitResponse = false;
}

// The rise is marked as shown at once, so that leaving the open pop-up does not bring it back.
void TowerCtrlV2::ShowTierUp() {
    const User* user = TowerUser();
    if (!_args.view || !user || !user->CanInfiniteTowerTierUp()) return;
    // If the view can't open the pop-up, the mode stays None and the rise is not marked as shown.
    if (!_args.view->ShowTierUp(user->infiniteTower.tier)) return;
    _mode = Mode::TierUp;
    Call(_args.setTierUpEnd);
}

void TowerCtrlV2::ShowLastSeasonReward() {
    const User* user = TowerUser();
    if (!_args.view || !user) return;
    // Uses the tier and rank of the previous season, not the current ones that ShowTierUp reads.
    if (_args.view->ShowLastSeasonReward(user->infiniteTower.pre_tier, user->infiniteTower.pre_rank))
        _mode = Mode::LastSeasonReward;
}

void TowerCtrlV2::ShowRankerDeck(const RankerViewV2* rankerView) {
    if (_args.view && _args.view->ShowRankerDeck(rankerView)) _mode = Mode::RankerDeck;
}

void TowerCtrlV2::ShowTierRewardList() {
    if (_args.view && _args.view->ShowTierRewardList()) _mode = Mode::TierRewardList;
}

void TowerCtrlV2::ShowHelp() {
    if (_args.view && _args.view->ShowHelp()) _mode = Mode::Help;
}

void TowerCtrlV2::CancelTierUp() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideTierUp();
}

void TowerCtrlV2::CancelLastSeasonReward() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideLastSeasonReward();
}

void TowerCtrlV2::CancelRankerDeck() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideRankerDeck();
}

void TowerCtrlV2::CancelTierRewardList() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideTierRewardList();
}

void TowerCtrlV2::CancelHelp() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideHelp();
}

void TowerCtrlV2::ShowFxLastSeasonReward() {
    if (_args.view) _args.view->ShowFxLastSeasonReward();
}

void TowerCtrlV2::ShowBuyEnergy() {
    Call(_args.showBuyEnegry);
}

// Stopping is always passed on, even without a view. Starting needs the view to hand over its
// effect widget first.
void TowerCtrlV2::PlayBgFx(bool onOff) {
    if (!onOff) return Call(_args.playBgFx, false);
    if (_args.view && _args.view->SetBgFxWidget(_args.setBgFxWidget)) Call(_args.playBgFx, true);
}

void TowerCtrlV2::OnStartClicked() {
    if (CanInputIn(Mode::None)) StartPlay(false);
}

void TowerCtrlV2::OnContinueClicked() {
    if (CanInputIn(Mode::None)) StartPlay(true);
}

void TowerCtrlV2::OnGetSeasonRewardClicked() {
    if (CanInputIn(Mode::None)) GetSeasonReward();
}

void TowerCtrlV2::OnFloorRewardClicked(FloorViewV2* floorView) {
    if (CanInputIn(Mode::None)) GetFloorReward(floorView);
}

void TowerCtrlV2::OnShowRankerDeckClicked(RankerViewV2* rankerView) {
    if (CanInputIn(Mode::None)) ShowRankerDeck(rankerView);
}

void TowerCtrlV2::OnRewardInfoClicked() {
    if (CanInputIn(Mode::None)) ShowTierRewardList();
}

void TowerCtrlV2::OnHelpClicked() {
    if (CanInputIn(Mode::None)) ShowHelp();
}

void TowerCtrlV2::OnModeClicked(int stageType) {
    if (CanInputIn(Mode::None)) Call(_args.changeStageType, stageType);
}

void TowerCtrlV2::OnToLobbyClicked() {
    if (CanInputIn(Mode::None)) Call(_args.goToHome);
}

void TowerCtrlV2::OnTierUpOkClicked() {
    if (CanInputIn(Mode::TierUp)) CancelTierUp();
}

void TowerCtrlV2::OnSeasonRewardOkClicked() {
    if (!CanInputIn(Mode::LastSeasonReward)) return;
    // The effect comes before the pop-up closes, since SeasonRewardViewV2 forgets its gem count
    // when hidden.
    ShowFxLastSeasonReward();
    CancelLastSeasonReward();
}

void TowerCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    // With a sub-view open, a background click closes it and does nothing else; the play-mode list
    // and click effect belong to the bare screen.
    if (_mode != Mode::None) return CancelMode();
    if (_args.view) _args.view->HidePlayModeList();
    Call(_args.playBgClickFx);
}

}  // namespace Ostrevan::Outgame
