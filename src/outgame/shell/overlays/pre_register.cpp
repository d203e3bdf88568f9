/*
 * Opens the welcome gift with its reward particles and closes it on a back click or the close
 * button.
 */
#include "outgame/shell/overlays/pre_register.h"

namespace Ostrevan::Outgame {

void PreRegisterViewV2::Show() {
    node()->SetActive(true);
    if (!_particleResver) return;
    // Resume calls Show again; without the clearing, the three rewards would be reserved on top of
    // those still waiting.
    _particleResver->ClearResvdParticles();
    _particleResver->ResvParticles(RewardType::Gold, _goldStartPos, _gold, 0);
    _particleResver->ResvParticles(RewardType::Gem, _gemStartPos, _gem, 0);
    _particleResver->ResvParticles(RewardType::BoxKey, _boxKeyStartPos, _boxKey, 0);
}

PreRegisterCtrlV2::PreRegisterCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view) _args.view->SetClickHandlers(Bind(this, &PreRegisterCtrlV2::OnBackClicked));
}

bool PreRegisterCtrlV2::Enter(bool forced) {
    if (_on && !forced) return true;
    if (!_args.view) return false;
    _args.view->Show();
    return _on = true;
}

void PreRegisterCtrlV2::Exit(bool /*forced*/) {
    // The view is hidden only if the overlay was on, while onExit runs at every call.
    if (std::exchange(_on, false) && _args.view) _args.view->Hide();
    Call(_args.onExit);
}

bool PreRegisterCtrlV2::Resume() {
    if (_on && _args.view) _args.view->Show();
    return _on;
}

void PreRegisterCtrlV2::OnBackClicked() {
    // Keeps a click that arrives after closing from reporting a second exit.
    if (_on) Exit(false);
}

}  // namespace Ostrevan::Outgame
