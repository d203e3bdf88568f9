/*
 * Runs the attendance overlay between its view and the caller's callbacks. A click asks for the
 * reward through getReward or getFirstReward, and the answer comes back through the matching
 * response method, which reserves the effect and closes that list. While the first list is up it
 * has its turn first: taking its reward uncovers the daily list, and the overlay stays on for that
 * one.
 */
#include "outgame/progression/attendance/attend_ctrl_v2.h"

#include "outgame/progression/attendance/attend_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

bool CanTake(bool isFirst) {
    User* user = CurrentUser();
    return user && (isFirst ? user->attendance.CanFirstAttend() : user->attendance.CanAttend());
}

}  // namespace

AttendCtrlV2::AttendCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(Bind(this, &AttendCtrlV2::OnBackClicked), Bind(this, &AttendCtrlV2::OnBgClicked),
                                 Bind(this, &AttendCtrlV2::OnGetRewardClicked),
                                 Bind(this, &AttendCtrlV2::OnGetFirstRewardClicked));
}

bool AttendCtrlV2::Enter(bool forced) {
    if (_on && !forced) return true;
    if (!_args.view) return false;
    if (User* user = CurrentUser()) _isFirst = user->attendance.IsFirstStep();
    _args.view->Show(_isFirst);
    return _on = true;
}

void AttendCtrlV2::Exit(bool) {
    // The view is hidden once, but onExit is called on each Exit(), even when the overlay was
    // already off.
    if (std::exchange(_on, false) && _args.view) _args.view->Hide();
    _isFirst = false;
    Call(_args.onExit);
}

bool AttendCtrlV2::Resume() {
    if (_on && _args.view) _args.view->Show(_isFirst);
    return _on;
}

void AttendCtrlV2::OnBackClicked() {
    if (!_on) return;
    // Leaves at once, because without a user OnBgClicked() would just hide the first list while
    // _isFirst is set.
    if (!CurrentUser()) return Exit(false);
    if (!CanTake(_isFirst)) return OnBgClicked();
    _isFirst ? GetFirstReward() : GetReward();
}

void AttendCtrlV2::OnBgClicked() {
    if (!_on || CanTake(_isFirst)) return;
    _isFirst ? HideFirst() : Exit(false);
}

void AttendCtrlV2::GetReward() {
    if (_on) Call(_args.getReward);
}

void AttendCtrlV2::GetFirstReward() {
    if (_on) Call(_args.getFirstReward);
}

void AttendCtrlV2::OnGetRewardClicked() {
    if (CanTake(false)) GetReward();
}

void AttendCtrlV2::OnGetFirstRewardClicked() {
    if (CanTake(true)) GetFirstReward();
}

void AttendCtrlV2::GetRewardResponse(bool success) {
    if (!success) return;
    if (_args.view) _args.view->ResvGetFx();
    SoundMngr::Play(SoundType::AttendReward);
    Exit(false);
}

void AttendCtrlV2::GetFirstRewardResponse(bool success) {
    if (!success) return;
    // Has to come before HideFirst(), as hiding the list clears the cell that the effect starts
    // from.
    if (_args.view) _args.view->ResvFirstGetFx();
    HideFirst();
    SoundMngr::Play(SoundType::AttendReward);
}

void AttendCtrlV2::HideFirst() {
    if (_args.view) _args.view->HideFirst();
    _isFirst = false;
}

}  // namespace Ostrevan::Outgame
