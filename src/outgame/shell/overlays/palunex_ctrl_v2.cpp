/*
 * Runs the start-up sequence as a chain of callbacks: terms, consent, cross-promotion, end. Each
 * step either hands control to an overlay and returns, to be resumed by that overlay's callback,
 * or goes on to the next step at once. Exit closes the chain and reports to the owner.
 */
#include "outgame/shell/overlays/palunex_ctrl_v2.h"

#include "outgame/shell/overlays/gdpr_ctrl_v2.h"
#include "outgame/shell/overlays/more_game_ctrl_v2.h"
#include "publisher/catalogue/more_game_mngr.h"
#include "publisher/consent/gdpr_mngr.h"

namespace Ostrevan::Outgame {

PalunexCtrlV2::PalunexCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view)
        _args.view->SetCallback(Bind(this, &PalunexCtrlV2::LegalAgreed), Bind(this, &PalunexCtrlV2::GdprAgreed));
}

bool PalunexCtrlV2::Enter(bool forced) {
    if (_on && !forced) return true;
    if (!_args.view) return false;
    _args.view->Start();
    _on = true;
    return true;
}

void PalunexCtrlV2::Exit(bool /*forced*/) {
    _on = false;
    Call(_args.onExit);
}

void PalunexCtrlV2::LegalAgreed() {
    OnGdprStart();
}

void PalunexCtrlV2::OnGdprStart() {
    const Palunex::GdprMngr& consent = Palunex::GdprMngr::Instance();
    if (_args.gdprCtrl && (consent.isGdprIpChecking || consent.isGdprPopOn)) {
        // Has to come before Enter, which passes the flag on to the view.
        _args.gdprCtrl->SetFirstRoutine(true);
        // Enter fails when the overlay has no view; the sequence then goes on without the consent.
        if (_args.gdprCtrl->Enter(false)) return;
    }
    if (_args.view && _on) OnMoreGameStart();
}

// Also reached when the consent is given later from the settings; the sequence is over then, and its end report is
// ignored by the shell.
void PalunexCtrlV2::GdprAgreed() {
    OnGdprEnd();
}

void PalunexCtrlV2::OnGdprEnd() {
    if (_args.gdprCtrl) _args.gdprCtrl->Exit(false);
    OnMoreGameStart();
}

void PalunexCtrlV2::OnMoreGameStart() {
    if (_on && _args.view && _args.moreGameCtrl) {
        Palunex::MoreGameMngr& catalogue = *Palunex::MoreGameMngr::instance();
        const bool first = catalogue.IsFirst();
        if (catalogue.IsReady() && !first) {
            // Set before Enter, because the screen may close itself while it is being shown, and
            // its exit is what runs this callback and ends the sequence.
            _args.moreGameCtrl->SetDisposableCallback(Bind(this, &PalunexCtrlV2::OnMoreGameEnd));
            if (_args.moreGameCtrl->Enter(false)) return;
        }
    }
    Exit(false);
}

void PalunexCtrlV2::OnMoreGameEnd() {
    Exit(false);
}

}  // namespace Ostrevan::Outgame
