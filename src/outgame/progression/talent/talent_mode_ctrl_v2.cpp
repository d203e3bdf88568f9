/*
 * Opens and closes the talent screen and lets through one purchase at a time. TalentUp raises
 * _waitResponse before calling the owner, which blocks CanInput until OnTalentUpResponse lowers
 * it. Enter and Exit don't touch that flag.
 */
#include "outgame/progression/talent/talent_mode_ctrl_v2.h"

#include "outgame/progression/talent/talent_mode_view_v2.h"

namespace Ostrevan::Outgame {

TalentModeCtrlV2::TalentModeCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(nullptr, Bind(this, &TalentModeCtrlV2::OnTalentUpClicked),
                                 Bind(this, &TalentModeCtrlV2::OnBackClicked),
                                 Bind(this, &TalentModeCtrlV2::OnBgClicked));
}

bool TalentModeCtrlV2::Enter(bool forced) {
    // When already open and not forced, the view isn't redrawn; only input comes back, as after a
    // Pause.
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show(false);
        _mode = Mode::None;
        _on = true;
    }
    _canClick = true;
    return true;
}

void TalentModeCtrlV2::Exit(bool forced) {
    if (_on) {
        _mode = Mode::None;
        _on = _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    Call(_args.onExit, forced);
}

void TalentModeCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool TalentModeCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

void TalentModeCtrlV2::OnBackClicked() {
    if (!CanInput() || _mode != Mode::None) return;
    // The first back closes an open exp panel; the next one leaves the screen.
    if (_args.view && _args.view->HideExpInfo()) return;
    Exit(false);
}

void TalentModeCtrlV2::OnTalentUpClicked() {
    TalentUp();
}

void TalentModeCtrlV2::TalentUp() {
    if (!CanInput() || _mode != Mode::None) return;
    if (_args.isLocked && _args.isLocked()) return;
    // Nobody would answer, and the screen would wait for ever.
    const std::function<void()> talentUp = _args.talentUp;
    if (!talentUp) return;
    // The answer may come inside the call.
    _waitResponse = true;
    // Nothing here touches a member after this call, and the local copy keeps the function alive
    // while it runs.
    talentUp();
}

void TalentModeCtrlV2::OnTalentUpResponse(bool success) {
    // The view redraws before input opens again.
    if (_args.view) _args.view->OnTalentUpResponse(success);
    _waitResponse = false;
}

}  // namespace Ostrevan::Outgame
