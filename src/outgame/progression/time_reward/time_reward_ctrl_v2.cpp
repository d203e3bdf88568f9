/*
 * Passes clicks on the idle chest's overlay to its owner, and the owner's answer back to the view.
 * Enter opens input only after the view has shown itself. When the view closes after a claim, its
 * close handler leads to Exit, which hides it once more and tells the owner.
 */
#include "outgame/progression/time_reward/time_reward_ctrl_v2.h"

#include "outgame/progression/time_reward/time_reward_view_v2.h"

namespace Ostrevan::Outgame {

TimeRewardCtrlV2::TimeRewardCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(
        Bind(this, &TimeRewardCtrlV2::OnBackClicked), Bind(this, &TimeRewardCtrlV2::OnBgClicked),
        Bind(this, &TimeRewardCtrlV2::OnGetRewardClicked), Bind(this, &TimeRewardCtrlV2::OnAdClicked),
        Bind(this, &TimeRewardCtrlV2::OnViewClosed));
}

bool TimeRewardCtrlV2::Enter(bool forced) {
    // An open overlay stays as it is, paused input included.
    if (_on && !forced) return true;
    if (!_args.view || !_args.view->Show()) return false;
    return _on = _canClick = true;
}

void TimeRewardCtrlV2::Exit(bool forced) {
    // Closing twice reports once, unless forced.
    if (!_on && !forced) return;
    _on = _canClick = false;
    if (_args.view) _args.view->Hide();
    Call(_args.onExit, forced);
}

void TimeRewardCtrlV2::OnBackClicked() {
    if (CanInput()) Exit(false);
}

void TimeRewardCtrlV2::OnGetRewardClicked() {
    if (CanInput()) Call(_args.getReward);
}

void TimeRewardCtrlV2::OnAdClicked() {
    if (CanInput()) Call(_args.getRewardWithAd);
}

void TimeRewardCtrlV2::OnRewardResponse(bool success) {
    if (_args.view) _args.view->ShowRewarded(success);
}

}  // namespace Ostrevan::Outgame
