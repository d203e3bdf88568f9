/*
 * Turns a click on the tab's button into a toggle change, and a toggle that comes on into a tab
 * change in the hub.
 */
#include "outgame/shell/tap_button.h"

#include "outgame/shell/outgame_ui.h"

namespace Ostrevan::Outgame {

void TapButton::OnCreate() {
    if (toggle) toggle->onChange.Add(this, [this] { OnToggleChanged(); });
    if (_buttonLock && _buttonLock->button()) _buttonLock->button()->onClick.Add(this, [this] { OnButtonClicked(); });
}

void TapButton::OnToggleChanged() {
    OutgameUI* hub = OutgameUI::instance();
    // The value check drops the report of a toggle going off, so just the newly chosen tab goes
    // on.
    if (!toggle || !toggle->value() || !hub) return;
    hub->ClearBack();
    hub->ShowTabChange();
}

void TapButton::OnButtonClicked() {
    OutgameUI* hub = OutgameUI::instance();
    if (_ignoreButtonClick || !_buttonLock || _buttonLock->IsLockedTutorial() || !hub || !hub->CanChangeMode()) return;
    hub->GoBackToEnd();
    if (toggle) toggle->SetValue(true);
}

}  // namespace Ostrevan::Outgame
