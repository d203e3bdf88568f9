/*
 * Shows the offer's dialog with one of two prepared texts and switches this node along with it.
 * The controller's handlers go straight to the dialog. Without a dialog, SetClickHandlers does
 * nothing and Show answers false, which keeps the controller closed.
 */
#include "outgame/progression/suggest/suggest_view_v2.h"

namespace Ostrevan::Outgame {

SuggestViewV2::SuggestViewV2()
    : _toShopGemInfo(DialogViewV2::Type::GoToShopGem), _toShopGoldInfo(DialogViewV2::Type::GoToShopGold) {}

void SuggestViewV2::SetClickHandlers(DialogViewV2::ClickHandler yesClickHandler,
                                     DialogViewV2::ClickHandler noClickHandler,
                                     DialogViewV2::ClickHandler backClickHandler) {
    if (_dialog)
        _dialog->SetClickHandlers(std::move(yesClickHandler), std::move(noClickHandler), std::move(backClickHandler),
                                  {});
}

bool SuggestViewV2::Show(DialogViewV2::Type type) {
    if (!_dialog) return false;
    const DialogViewV2::Info* info = nullptr;
    switch (type) {
        // Both gem kinds share a text; they differ only in what yes does in the controller.
        case DialogViewV2::Type::ShowShopGem:
        case DialogViewV2::Type::GoToShopGem: info = &_toShopGemInfo; break;
        case DialogViewV2::Type::GoToShopGold: info = &_toShopGoldInfo; break;
        default: return false;
    }
    _dialog->Show(info, _panelDepth);
    node()->SetActive(true);
    return true;
}

void SuggestViewV2::Hide() {
    if (_dialog) _dialog->Hide();
    node()->SetActive(false);
}

}  // namespace Ostrevan::Outgame
