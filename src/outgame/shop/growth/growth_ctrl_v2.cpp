/*
 * Gates the growth pack overlay's input and passes its clicks on to the owner. A purchase or a
 * claim blocks input until a response comes in, and a successful response lets the view redraw
 * before input opens again. Pausing closes input without hiding the view.
 */
#include "outgame/shop/growth/growth_ctrl_v2.h"

#include "outgame/shop/growth/growth_view_v2.h"

namespace Ostrevan::Outgame {

GrowthCtrlV2::GrowthCtrlV2(Args args) : _args(std::move(args)) {
    if (GrowthViewV2* view = _args.view.get()) {
        view->SetClickHandlers(Bind(this, &GrowthCtrlV2::OnBackClicked), Bind(this, &GrowthCtrlV2::OnBgClicked),
                               Bind(this, &GrowthCtrlV2::OnBuyClicked),
                               Bind(this, &GrowthCtrlV2::OnGetGrowthRewardClicked));
    }
}

bool GrowthCtrlV2::Enter(bool forced) {
    // A forced entry shows the view again even when the screen is already on; a plain one then
    // only reopens input.
    if (!_on || forced) {
        GrowthViewV2* view = _args.view.get();
        if (!view) return false;
        view->Show();
        _on = true;
    }
    _canClick = true;
    return true;
}

void GrowthCtrlV2::Exit(bool forced) {
    if (_on) {
        if (GrowthViewV2* view = _args.view.get()) view->Hide();
        _on = false;
        _canClick = false;
    }
    // Runs even when the screen was already off, so the owner hears of every call.
    Call(_args.onExit, forced);
}

void GrowthCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool GrowthCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

void GrowthCtrlV2::OnBackClicked() {
    if (canInput()) Exit(false);
}

void GrowthCtrlV2::OnBgClicked() {
    if (canInput()) Exit(false);
}

void GrowthCtrlV2::OnBuyClicked() {
    if (!canInput() || isLocked() || !_args.buy) return;
    // Set before the call, since an owner that answers at once clears the flag inside it; setting
    // it afterwards would leave the screen blocked.
    _waitResponse = true;
    Call(_args.buy);
}

void GrowthCtrlV2::OnBuyResponse(bool success, const std::vector<Reward>& rewards) {
    // Level 0 stands for the purchase itself. A failure redraws nothing but still releases input
    // below.
    if (GrowthViewV2* view = _args.view.get(); success && view) view->ShowBuyResponse(0, rewards);
    _waitResponse = false;
}

void GrowthCtrlV2::OnGetGrowthRewardClicked(int stageLevel) {
    if (!canInput() || isLocked() || !_args.getGrowthReward) return;
    _waitResponse = true;
    Call(_args.getGrowthReward, stageLevel);
}

void GrowthCtrlV2::OnGetGrowthRewardResponse(bool success, int stageLevel, const std::vector<Reward>& rewards) {
    if (GrowthViewV2* view = _args.view.get(); success && view) view->ShowBuyResponse(stageLevel, rewards);
    _waitResponse = false;
}

}  // namespace Ostrevan::Outgame
