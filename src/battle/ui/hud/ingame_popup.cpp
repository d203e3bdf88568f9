/*
 * Wires both buttons once, on creation, to methods that read the stored callbacks at the click, so
 * a later Show replaces the answers without touching the buttons. An empty callback is skipped.
 */
#include "battle/ui/hud/ingame_popup.h"

namespace Ostrevan::Ingame::UI {

void IngamePopup::OnCreate() {
    Outgame::SetClickHandler(_yesButton, [this] { OnYesClicked(); });
    Outgame::SetClickHandler(_noButton, [this] { OnNoClicked(); });
}

void IngamePopup::Show(std::function<void()> onClickYes, std::function<void()> onClickNo, bool hideOnClicked) {
    _onClickYes = std::move(onClickYes);
    _onClickNo = std::move(onClickNo);
    _hideOnClicked = hideOnClicked;
    node()->SetActive(true);
}

void IngamePopup::Answer(std::function<void()> callback) {
    if (callback) callback();
    if (_hideOnClicked) Hide();
}

}  // namespace Ostrevan::Ingame::UI
