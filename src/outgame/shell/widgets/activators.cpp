/*
 * Shows its nodes after a delay, or at once on request, and hides them when disabled.
 */
#include "outgame/shell/widgets/activators.h"

namespace Ostrevan::Outgame {

void ObjActivator::TurnOnOffGoArr(bool onOff) {
    for (Node* go : goArr) SetActive(go, onOff);
}

void ObjActivator::ShowWithoutDelay() {
    // Set before the node is activated, because OnEnable reads it to choose between showing now
    // and waiting.
    _ignoreDelay = true;
    if (!node()->IsActiveInTree()) return node()->SetActive(true);
    _waiting.Stop();
    TurnOnOffGoArr(true);
}

void ObjActivator::OnEnable() {
    TurnOnOffGoArr(_ignoreDelay);
    if (!_ignoreDelay) _waiting = StartStep(ShowLater());
}

void ObjActivator::OnDisable() {
    _ignoreDelay = false;
    _waiting.Stop();
    TurnOnOffGoArr(false);
}

Task ObjActivator::ShowLater() {
    co_await Seconds(delay);
    TurnOnOffGoArr(true);
}

}  // namespace Ostrevan::Outgame
