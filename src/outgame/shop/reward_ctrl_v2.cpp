/*
 * Opens the reward view over the data manager's queued rewards and tracks whether it is on. Both
 * ways in pass through TryOpen, and Exit hides the view and reports to the owner. While an ad's
 * response is awaited, back clicks and further ad clicks are ignored.
 */
#include "outgame/shop/reward_ctrl_v2.h"

#include "outgame/shop/reward_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

RewardCtrlV2::RewardCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetCallback(Bind(this, &RewardCtrlV2::OnBackClicked), Bind(this, &RewardCtrlV2::OnSweepStageAdClicked),
                            Bind(this, &RewardCtrlV2::OnLevelUpShown));
}

bool RewardCtrlV2::TryOpen(bool forced) {
    const DataMngr* data = DataMngr::instance();
    // An overlay that is already on opens again only when forced. Success also guarantees the view
    // and data manager that the callers then use untested.
    if (!_args.view || !data || !data->HasReward() || (_on && !forced)) return false;
    _mode = Mode::None;
    return _on = true;
}

bool RewardCtrlV2::Enter(int titleLocalId, bool forced) {
    if (!TryOpen(forced)) return false;
    _args.view->Show(DataMngr::instance()->rewards, titleLocalId);
    return true;
}

bool RewardCtrlV2::EnterSweepStage(bool forced) {
    if (!TryOpen(forced)) return false;
    _args.view->ShowSweepStage(DataMngr::instance()->expUp, DataMngr::instance()->rewards);
    return true;
}

void RewardCtrlV2::Exit(bool) {
    _on = false;
    _mode = Mode::None;
    if (_args.view) _args.view->Hide();
    Call(_args.onExit);
}

void RewardCtrlV2::OnBackClicked() {
    if (_waitResponse) return;
    // With the level-up showing, the first back click hides only that and the next one closes the
    // overlay.
    if (_mode != Mode::LevelUp) return Exit(false);
    _mode = Mode::None;
    if (_args.view) _args.view->HideLevelUp();
}

void RewardCtrlV2::OnSweepStageAdClicked() {
    if (_waitResponse || !DataMngr::instance()) return;
    // Set before the request, so that a response arriving during the call is not overwritten.
    _waitResponse = true;
    DataMngr::instance()->ShowRewardAd(AdType::PlayRewardUp, Bind(this, &RewardCtrlV2::OnSweepStageAdResponse));
}

void RewardCtrlV2::OnSweepStageAdResponse(bool success) {
    if (success && _args.view) _args.view->ShowSweepStageAdResult();
    _waitResponse = false;
}

}  // namespace Ostrevan::Outgame
