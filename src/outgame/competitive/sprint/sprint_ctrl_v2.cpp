/*
 * Drives the sprint screen as a small state machine. View clicks arrive through the handlers bound
 * in the constructor, pass a guard on _on, _canClick, _waitResponse and often _mode, and then open
 * an overlay or call out through _args. Show methods set _mode only when the view reports success,
 * and the Cancel methods for overlays put it back. Requests set _waitResponse, and the matching
 * On...Response method clears it. Enter doesn't enable clicks by itself; Resume does.
 */
#include "outgame/competitive/sprint/sprint_ctrl_v2.h"

#include "engine/math/random.h"
#include "outgame/competitive/sprint/sprint_view_v2.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr int kSprintStageType = SprintViewV2::STAGE_TYPE;
// Seconds between two steps of the search count. With MATCH_MAX at 6 there are five waits, one
// after each count from 1 to 5, so a search takes between 0.5 and 10 seconds.
constexpr float kMatchingWaitMin = 0.1f;
constexpr float kMatchingWaitMax = 2;

// Has to be true before CurrentUser() or DataMngr::instance() is dereferenced below. The manager
// is tested first, so CurrentUser() isn't called without one.
bool HasUser() {
    return DataMngr::instance() && CurrentUser();
}

}  // namespace

SprintCtrlV2::SprintCtrlV2(Args args) : _args(std::move(args)) {
    // Reads the view from _args because the parameter has already been moved from.
    if (!_args.view) return;
    _args.view->SetClickHandlers(
        Bind(this, &SprintCtrlV2::OnStartClicked), Bind(this, &SprintCtrlV2::OnGetSeasonRewardClicked),
        Bind(this, &SprintCtrlV2::OnModeClicked), Bind(this, &SprintCtrlV2::OnShowRankingClicked),
        Bind(this, &SprintCtrlV2::OnShowRankerDeckClicked), Bind(this, &SprintCtrlV2::OnRewardInfoClicked),
        Bind(this, &SprintCtrlV2::OnHelpClicked), Bind(this, &SprintCtrlV2::OnHistoryClicked),
        Bind(this, &SprintCtrlV2::OnBackClicked), Bind(this, &SprintCtrlV2::OnBgClicked));
}

bool SprintCtrlV2::Enter(bool forced) {
    // An Enter on a screen that is already on skips this block unless forced, but still restarts
    // the background effect and music.
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        // Must come before ShowTierUp, which may set the mode to TierUp.
        _mode = Mode::None;
        _on = true;
        ShowTierUp();
    }
    PlayBgFx(true);
    Call(_args.playBgm);
    return true;
}

// A search that outlived the screen would start a race from wherever the player went.
void SprintCtrlV2::Exit(bool forced) {
    if (_mode == Mode::Matching) CancelMatching();
    // The state is reset only if the screen was on, whereas the effect is stopped and onExit
    // called in either case.
    if (_on) {
        _mode = Mode::None;
        _on = false;
        _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    PlayBgFx(false);
    Call(_args.onExit, forced);
}

void SprintCtrlV2::Pause() {
    // Only clicks are stopped; the mode and any open overlay stay as they are for Resume.
    if (_on) _canClick = false;
    PlayBgFx(false);
}

bool SprintCtrlV2::Resume() {
    if (_on) _canClick = true;
    PlayBgFx(true);
    return _on;
}

void SprintCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // Back closes the top layer only. From None it leaves the screen, from the tier page it moves
    // on to the rank page, and from a ranker's deck it returns to the ranking.
    switch (_mode) {
        case Mode::None: return Exit(false);
        case Mode::Matching: return CancelMatching();
        case Mode::TierUp: return CancelTierUp();
        case Mode::LastSeasonTierReward: return ShowRankRewardOrClose();
        case Mode::LastSeasonRankReward: return CancelLastSeasonReward();
        case Mode::Ranking: return CancelRanking();
        case Mode::RankerDeck: return CancelRankerDeck();
        case Mode::TierRewardList: return CancelTierRewardList();
        case Mode::Help: return CancelHelp();
        case Mode::History: return CancelHistory();
    }
}

void SprintCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    switch (_mode) {
        case Mode::None:
            if (_args.view) _args.view->HidePlayModeList();
            return Call(_args.playBgClickFx);
        // A stray tap must not end a search; the back button can.
        case Mode::Matching: return;
        default: return OnBackClicked();
    }
}

// The count runs on even when the screen is left: only the shell's stop ends it.
Task SprintCtrlV2::StartMatching() {
    // If the view can't show the search, the mode stays unchanged and no race is requested.
    if (!ShowMatching(1, MATCH_MAX)) co_return;
    _mode = Mode::Matching;
    co_await Seconds(Random::Range(kMatchingWaitMin, kMatchingWaitMax));
    // Covers 2 to 5 with a wait after each; the full count of 6 is shown below and the request
    // follows it at once.
    for (int count = 2; count < MATCH_MAX; ++count) {
        ShowMatching(count, MATCH_MAX);
        co_await Seconds(Random::Range(kMatchingWaitMin, kMatchingWaitMax));
    }
    ShowMatching(MATCH_MAX, MATCH_MAX);
    if (!_args.startPlay) co_return;
    // Set before the call, so that an answer arriving inside startPlay clears the flag instead of
    // being overwritten by it.
    _waitResponse = true;
    Call(_args.startPlay, kSprintStageType);
}

void SprintCtrlV2::StopMatching() {
    // Changes the mode only from Matching, so a late stop doesn't drop the state of another
    // overlay.
    if (_mode == Mode::Matching) _mode = Mode::None;
    if (_args.view) _args.view->HideMatching();
}

bool SprintCtrlV2::ShowMatching(int count, int max) {
    return _args.view && _args.view->ShowMatching(count, max);
}

void SprintCtrlV2::CancelMatching() {
    // Only asks the shell to stop; the mode and the view are reset in StopMatching.
    Call(_args.stopMatching);
}

void SprintCtrlV2::OnStartPlayResponse(bool success, int stageType) {
    // The search ends on failure too, but energy is spent only on success.
    CancelMatching();
    if (success) {
        if (DataMngr* data = DataMngr::instance()) data->UseSprintEnergy(stageType);
    }
    if (_args.view) _args.view->OnStartPlayResponse(success);
    _waitResponse = false;
}

void SprintCtrlV2::OnGetSeasonRewardResponse(bool success) {
    if (_args.view) _args.view->UpdatePlayButton();
    // Cleared before the reward pages open, since their back clicks need CanInput().
    _waitResponse = false;
    if (success) ShowLastSeasonTierReward();
}

void SprintCtrlV2::ResetView() {
    if (_args.view) _args.view->ResetView();
    ShowTierUp();
}

// Not a plain query: off season it also shows the notice with the remaining time, which
// IsOnSprintSeason fills in. Without a user it returns false.
bool SprintCtrlV2::IsOffSeason() {
    const User* user = HasUser() ? CurrentUser() : nullptr;
    int restTime = 0;
    if (!user || user->IsOnSprintSeason(restTime)) return false;
    Call(_args.showOffSeason, restTime);
    return true;
}

void SprintCtrlV2::StartPlay() {
    // HasUser() must stay ahead of the DataMngr call, as it proves the instance exists. The checks
    // then run from lock to season to energy, and the first to fail decides what the player sees.
    if (!_args.view || !HasUser() || DataMngr::instance()->IsTooManyWithErrMsg()) return;
    if (_args.isLocked && _args.isLocked()) return;
    if (IsOffSeason()) return Exit(false);
    if (!CurrentUser()->HasEnoughEnergyToPlay(kSprintStageType)) return Call(_args.showBuyEnegry);
    Call(_args.startMatching);
    SoundMngr::Play(SoundType::StartMatching);
}

void SprintCtrlV2::GetSeasonReward() {
    if (!_args.view || !HasUser() || !CurrentUser()->HasSprintSeasonReward()) return;
    if (_args.isLocked && _args.isLocked()) return;
    _waitResponse = true;
    Call(_args.getSeasonReward);
}

void SprintCtrlV2::ShowTierUp() {
    if (!_args.view || !HasUser() || !CurrentUser()->CanSprintTierUp()) return;
    // setTierUpEnd is called only after the notice has really been shown, so a failed show doesn't
    // use it up.
    if (!_args.view->ShowTierUp(CurrentUser()->sprint.tier())) return;
    _mode = Mode::TierUp;
    Call(_args.setTierUpEnd);
}

void SprintCtrlV2::CancelTierUp() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideTierUp();
}

void SprintCtrlV2::ShowLastSeasonTierReward() {
    const User* user = HasUser() ? CurrentUser() : nullptr;
    // With no points from last season, or no tier page to show, the flow goes straight to the rank
    // page.
    if (user && _args.view && user->sprint.pre_point > 0 &&
        _args.view->ShowLastSeasonTierReward(user->sprint.pre_tier())) {
        _mode = Mode::LastSeasonTierReward;
        return;
    }
    ShowRankRewardOrClose();
}

void SprintCtrlV2::ShowLastSeasonRankReward() {
    const User* user = HasUser() ? CurrentUser() : nullptr;
    if (user && _args.view && _args.view->ShowLastSeasonRankReward(user->sprint.pre_rank))
        _mode = Mode::LastSeasonRankReward;
}

void SprintCtrlV2::ShowRankRewardOrClose() {
    ShowLastSeasonRankReward();
    // The mode tells whether the rank page opened. Coming from the tier page without a rank page,
    // it is still LastSeasonTierReward, so the reward is closed.
    if (_mode != Mode::LastSeasonRankReward) CancelLastSeasonReward();
}

void SprintCtrlV2::CancelLastSeasonReward() {
    _mode = Mode::None;
    if (!_args.view) return;
    _args.view->ShowFxLastSeasonReward();
    _args.view->HideLastSeasonReward();
}

void SprintCtrlV2::ShowRanking() {
    if (IsOffSeason()) return Exit(false);
    if (_args.view && _args.view->ShowRanking()) _mode = Mode::Ranking;
}

void SprintCtrlV2::CancelRanking() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideRanking();
}

void SprintCtrlV2::ShowRankerDeck(SprintRankerViewV2* rankerView) {
    if (!rankerView || !rankerView->GetUser() || !_args.view) return;
    if (_args.view->ShowRankerDeck(rankerView)) _mode = Mode::RankerDeck;
}

void SprintCtrlV2::CancelRankerDeck() {
    // Returns to Ranking rather than None, because the ranking still lies open under the deck.
    _mode = Mode::Ranking;
    if (_args.view) _args.view->HideRankerDeck();
}

void SprintCtrlV2::ShowTierRewardList() {
    if (_args.view && _args.view->ShowTierRewardList()) _mode = Mode::TierRewardList;
}

void SprintCtrlV2::CancelTierRewardList() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideTierRewardList();
}

void SprintCtrlV2::ShowHelp() {
    if (_args.view && _args.view->ShowHelp()) _mode = Mode::Help;
}

void SprintCtrlV2::CancelHelp() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideHelp();
}

void SprintCtrlV2::ShowHistory() {
    if (_args.view && _args.view->ShowHistory()) _mode = Mode::History;
}

void SprintCtrlV2::CancelHistory() {
    _mode = Mode::None;
    if (_args.view) _args.view->HideHistory();
}

void SprintCtrlV2::OnStartClicked() {
    if (CanClickInNone()) StartPlay();
}

void SprintCtrlV2::OnGetSeasonRewardClicked() {
    if (CanClickInNone()) GetSeasonReward();
}

void SprintCtrlV2::OnModeClicked(int stageType) {
    if (CanClickInNone()) Call(_args.changeStageType, stageType);
}

void SprintCtrlV2::OnShowRankingClicked() {
    if (CanClickInNone()) ShowRanking();
}

void SprintCtrlV2::OnShowRankerDeckClicked(SprintRankerViewV2* rankerView) {
    // The one opening click that needs Ranking instead of None, as the deck opens from a ranking
    // row.
    if (CanInput() && _mode == Mode::Ranking) ShowRankerDeck(rankerView);
}

void SprintCtrlV2::OnRewardInfoClicked() {
    if (CanClickInNone()) ShowTierRewardList();
}

void SprintCtrlV2::OnHelpClicked() {
    if (CanClickInNone()) ShowHelp();
}

void SprintCtrlV2::OnHistoryClicked() {
    if (CanClickInNone()) ShowHistory();
}

void SprintCtrlV2::PlayBgFx(bool on) {
    // Switching off needs no view, so it also works on exit. Switching on first hands the view's
    // widget to the shell, and is dropped if the view reports failure.
    if (!on) return Call(_args.playBgFx, false);
    if (!_args.view || !_args.view->SetBgFxWidget([this](Widget* widget) { Call(_args.setBgFxWidget, widget); }))
        return;
    Call(_args.playBgFx, true);
}

}  // namespace Ostrevan::Outgame
