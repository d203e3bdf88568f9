/*
 * Shows and hides the consent view and reports both to the owner; Enter calls onEnter even when
 * the overlay is already on.
 */
#include "outgame/shell/overlays/gdpr_ctrl_v2.h"

namespace Ostrevan::Outgame {

GdprCtrlV2::GdprCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view) _args.view->SetHandlers(Bind(this, &GdprCtrlV2::OnBackClicked), _args.onDisagreeConfirm);
}

bool GdprCtrlV2::Enter(bool forced) {
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show(_isFirstRoutine);
        _on = true;
    }
    Call(_args.onEnter);
    return true;
}

void GdprCtrlV2::Exit(bool /*forced*/) {
    _on = false;
    if (_args.view) _args.view->Hide();
    Call(_args.onExit);
    // Ends with this showing: the next Enter is an ordinary one unless SetFirstRoutine is called
    // again.
    _isFirstRoutine = false;
}

void GdprCtrlV2::OnBackClicked() {
    if (_isFirstRoutine) return Call(_args.onDisagree);
    Exit(false);
}

}  // namespace Ostrevan::Outgame
