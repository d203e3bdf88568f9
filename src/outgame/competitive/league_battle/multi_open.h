#pragma once

#include <functional>
#include <vector>

#include "outgame/shell/widgets/popup.h"

namespace Ostrevan::Outgame {

// The announcement that a mode has opened, shown once after the battle in which the player reached it.
class MultiOpen : public Component {
public:
    void Show(std::function<void()> onHide);
    void Hide();
    void FxOnOff(bool onOff);
    void Click();

    OSV_FIELDS(Optional(_popup), _fxs)
    OSV_METHODS(Click)

private:
    void OnEnable() override { FxOnOff(true); }

    Handle<Popup> _popup;
    std::vector<Handle<Node>> _fxs;
    std::function<void()> _onHide;
};

}  // namespace Ostrevan::Outgame
