#pragma once

#include "outgame/shell/widgets/button_lock.h"

namespace Ostrevan::Outgame {

class ShopMode;

// A button of the older screens that opens the shop tab and scrolls the shop panel to its first gold or gem goods.
class GoToShop : public Component {
public:
    void OnClick();

    OSV_FIELDS(Optional(_buttonLock), _buyGold, _buyGem, Optional(_toShop), Optional(_shopMode))

private:
    void OnCreate() override;

    Handle<ButtonLock> _buttonLock;
    bool _buyGold = false;
    bool _buyGem = false;
    Handle<Node> _toShop;  // The shop tab.
    Handle<ShopMode> _shopMode;
};

}  // namespace Ostrevan::Outgame
