#pragma once

#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

class GoodsButton;

// The yes or no before a purchase in the older shop panel, with the goods, what they hold, and a note for the month
// pack or the starter pack.
class BuyConfirm : public Component {
public:
    void Show();
    void Hide();
    void ButtonYes();
    void ButtonNo();

    OSV_FIELDS(Optional(_popup), _buttonYes, _buttonNo, Optional(_goodsButton), Optional(_infoLabel),
               Optional(_monthPack), Optional(_starterPack))
    OSV_METHODS(ButtonYes, ButtonNo)

private:
    void OnCreate() override;

    Handle<Popup> _popup;
    Handle<ButtonHandler> _buttonYes, _buttonNo;
    Handle<GoodsButton> _goodsButton;
    Handle<Label> _infoLabel;
    Handle<Node> _monthPack, _starterPack;
    Callback _onClickYes, _onClickNo;
};

}  // namespace Ostrevan::Outgame
