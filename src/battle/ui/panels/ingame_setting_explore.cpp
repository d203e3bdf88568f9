/*
 * Wires the two buttons so that withdrawing runs the handler once per enabling, while either one
 * hides the pop-up.
 */
#include "battle/ui/panels/ingame_setting_explore.h"

namespace Ostrevan::Ingame::UI {

void IngameSettingExplore::OnCreate() {
    Parts::AddClick(_withdrawButton, this, [this] { OnClickWithdraw(); });
    Parts::AddClick(_cancelButton, this, [this] { OnClickCancel(); });
}

void IngameSettingExplore::OnClickWithdraw() {
    if (_onExit || !_withdrawHandler) return;
    // Set before the handler runs, so a click during it returns early.
    _onExit = true;
    Parts::Call(_withdrawHandler);
    node()->SetActive(false);
}

void IngameSettingExplore::OnClickCancel() {
    if (!_onExit) node()->SetActive(false);
}

}  // namespace Ostrevan::Ingame::UI
