/*
 * Connects the popup's two buttons to their handlers and keeps the flag that tells whether it is
 * open. Either button may be absent and is then skipped.
 */
#include "outgame/shell/widgets/trap_popup.h"

namespace Ostrevan::Outgame {

void TrapPopup::AddButtonClickHandler(Handler trapOkHandler, Handler deleteHandler, Handler /*levelUpHandler*/,
                                      Handler /*rotateHandler*/, Handler /*changeHandler*/,
                                      Handler /*specialHandler*/) {
    if (trapOk && trapOkHandler) trapOk->onClick.Add(std::move(trapOkHandler));
    if (deleteButton && deleteHandler) deleteButton->onClick.Add(std::move(deleteHandler));
}

void TrapPopup::UpdateButtons(bool canTrapOk, bool canDelete, bool /*canLevelUp*/) {
    if (trapOk) trapOk->SetEnabled(canTrapOk);
    if (deleteButton) deleteButton->SetEnabled(canDelete);
}

void TrapPopup::Show(bool canTrapOk, bool canDelete, bool /*canLevelUp*/) {
    UpdateButtons(canTrapOk, canDelete, false);
    _popupOn = true;
    Popup::Show();
}

// The flag is cleared before the base hides, so a second call, even one made during the hiding,
// does nothing.
void TrapPopup::Hide() {
    if (std::exchange(_popupOn, false)) Popup::Hide();
}

}  // namespace Ostrevan::Outgame
