#pragma once

#include "engine/ui/button.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/legacy/goods_button.h"

namespace Ostrevan::Outgame {

// The yes or no before a purchase in the older shop panel, with the goods, what they hold, and a note for the month
// pack or the starter pack.
class BuyConfirm : public Component {
public:
    // Shows the goods' shop entry, and opens.
    void Set(const GoodsButton* goods, Callback onClickYes, Callback onClickNo,
             const GoodsButton::SharedInfo* buttonInfo);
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
    Handle<Button> _buttonYes, _buttonNo;
    Handle<GoodsButton> _goodsButton;
    Handle<Label> _infoLabel;
    Handle<Node> _monthPack, _starterPack;
    Callback _onClickYes, _onClickNo;
};

}  // namespace Ostrevan::Outgame
