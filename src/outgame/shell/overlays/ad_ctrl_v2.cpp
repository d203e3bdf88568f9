/*
 * Runs the offer of a rewarded ad in two passes through one view. Enter puts up the offer; a click
 * on it closes the overlay and starts the video, and a successful answer opens it again with the
 * rewards held by DataMngr. A gift skips the offer and goes straight to the answer. _type carries
 * the ad from one pass to the next.
 */
#include "outgame/shell/overlays/ad_ctrl_v2.h"

#include "outgame/shell/overlays/ad_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

const Ad* FindRewardable(AdType type) {
    const Ad* ad = DataMngr::instance() ? DataMngr::instance()->GetAd(type) : nullptr;
    return ad && ad->canRewarded() ? ad : nullptr;
}

}  // namespace

AdCtrlV2::AdCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(Bind(this, &AdCtrlV2::OnAdShowClicked), Bind(this, &AdCtrlV2::OnBackClicked));
}

bool AdCtrlV2::IsReady(AdType type) const {
    const Ad* ad = FindRewardable(type);
    return ad && ad->isLoaded();
}

bool AdCtrlV2::Enter(AdType type) {
    if (IsEnergyGift(type)) {
        if (!FindRewardable(type)) return false;
        _type = type;
        Exit(false);
        // FindRewardable has found the ad through DataMngr, so the instance is not null here.
        DataMngr::instance()->GetAdReward(type, Bind(this, &AdCtrlV2::OnAdShowResponse));
        return true;
    }
    if (!IsReady(type) || !_args.view || !_args.view->Show(type)) return false;
    _type = type;
    return _on = true;
}

void AdCtrlV2::Exit(bool forced) {
    // The view is hidden only if the overlay was on, but onExit runs on every call, also for a
    // gift that never showed an offer.
    if (std::exchange(_on, false) && _args.view) _args.view->Hide();
    Call(_args.onExit, forced);
}

void AdCtrlV2::OnBackClicked() {
    if (_on) Exit(false);
}

void AdCtrlV2::OnAdShowClicked() {
    if (!_on || !IsReady(_type)) return;
    Exit(false);
    DataMngr::instance()->ShowRewardAd(_type, Bind(this, &AdCtrlV2::OnAdShowResponse));
}

void AdCtrlV2::OnAdShowResponse(bool success) {
    if (!success || !_args.view || !_args.view->ShowRewarded(_type, DataMngr::instance()->rewards)) return;
    Call(_args.onRewarded);
    _on = true;
}

}  // namespace Ostrevan::Outgame
