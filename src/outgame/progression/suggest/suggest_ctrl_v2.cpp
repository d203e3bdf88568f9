/*
 * Runs the go-to-shop offer from opening to closing. Enter(Mode) picks the dialog and opens input
 * once the view has shown it; a button click then has to pass CanInput before it acts. Yes goes
 * through Run, which calls the owner's callback and closes, while no and back go straight to Exit.
 */
#include "outgame/progression/suggest/suggest_ctrl_v2.h"

#include "outgame/progression/suggest/suggest_view_v2.h"

namespace Ostrevan::Outgame {

SuggestCtrlV2::SuggestCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    // OnBackClicked has two overloads, so the cast picks the one that takes the dialog's info.
    _args.view->SetClickHandlers(
        Bind(this, &SuggestCtrlV2::OnYesClicked), Bind(this, &SuggestCtrlV2::OnNoClicked),
        Bind(this, static_cast<void (SuggestCtrlV2::*)(const DialogViewV2::Info*)>(&SuggestCtrlV2::OnBackClicked)));
}

bool SuggestCtrlV2::Enter(Mode mode) {
    // An open offer isn't replaced: Exit must come before another mode.
    if (_on) return false;
    DialogViewV2::Type type;
    switch (mode) {
        case Mode::Gold: type = DialogViewV2::Type::GoToShopGold; break;
        case Mode::Gem: type = DialogViewV2::Type::GoToShopGem; break;
        case Mode::GemPopup: type = DialogViewV2::Type::ShowShopGem; break;
        default: return false;
    }
    if (!_args.view || !_args.view->Show(type)) return false;
    _mode = mode;
    _on = _canClick = true;
    return true;
}

// There is no test of _on, so the owner's onExit is called even when the offer is already closed.
void SuggestCtrlV2::Exit(bool forced) {
    _mode = Mode::None;
    _on = _canClick = false;
    if (_args.view) _args.view->Hide();
    Call(_args.onExit, forced);
}

void SuggestCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool SuggestCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

void SuggestCtrlV2::OnBackClicked() {
    if (CanInput()) Exit(false);
}

void SuggestCtrlV2::OnYesClicked(const DialogViewV2::Info*) {
    if (!CanInput()) return;
    switch (_mode) {
        case Mode::Gold: return GoToShopGold();
        case Mode::Gem: return GoToShopGem();
        case Mode::GemPopup: return ShowShopGemPopup();
        default: return;
    }
}

void SuggestCtrlV2::OnNoClicked(const DialogViewV2::Info*) {
    if (CanInput()) Exit(false);
}

void SuggestCtrlV2::OnBackClicked(const DialogViewV2::Info*) {
    if (CanInput()) Exit(false);
}

void SuggestCtrlV2::GoToShopGold() {
    Run(_args.goToShopGold);
}

void SuggestCtrlV2::GoToShopGem() {
    Run(_args.goToShopGem);
}

void SuggestCtrlV2::ShowShopGemPopup() {
    Run(_args.showShopGemPopup);
}

void SuggestCtrlV2::Run(const std::function<void()>& callback) {
    // A locked owner or an empty callback leaves the offer open, so the player can still press no
    // or back.
    if (!callback || (_args.isLocked && _args.isLocked())) return;
    Call(callback);
    Exit(false);
}

}  // namespace Ostrevan::Outgame
