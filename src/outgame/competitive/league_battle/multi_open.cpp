/*
 * Shows an announcement through its popup, or through its own node when it has none, and fires the
 * stored callback on hiding; a click turns the effects off first.
 */
#include "outgame/competitive/league_battle/multi_open.h"

#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

void MultiOpen::Show(std::function<void()> onHide) {
    _onHide = std::move(onHide);
    if (_popup)
        _popup->Show();
    else
        node()->SetActive(true);
}

void MultiOpen::Hide() {
    if (!_popup)
        node()->SetActive(false);
    else if (_popup->node()->IsActiveInTree())
        _popup->Hide();
    Fire(_onHide);
}

void MultiOpen::FxOnOff(bool onOff) {
    for (auto fx = _fxs.rbegin(); fx != _fxs.rend(); ++fx) {
        if (*fx) (*fx)->SetActive(onOff);
    }
}

void MultiOpen::Click() {
    FxOnOff(false);
    Hide();
}

}  // namespace Ostrevan::Outgame
