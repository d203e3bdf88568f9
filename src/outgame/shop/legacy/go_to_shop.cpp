/*
 * Connects a lock-guarded button to the shop: a click presses the shop tab, then asks the panel
 * for its gold or gem goods.
 */
#include "outgame/shop/legacy/go_to_shop.h"

#include "outgame/shell/tutorial/guided_screen.h"
#include "outgame/shell/widgets/outgame_hub.h"
#include "outgame/shop/legacy/shop_mode.h"

namespace Ostrevan::Outgame {

void GoToShop::OnCreate() {
    if (Button* button = _buttonLock ? _buttonLock->button() : nullptr)
        button->onClick.Add(this, [this] { OnClick(); });
}

void GoToShop::OnClick() {
    ITapButton* tab = FaceOf<ITapButton>(_toShop);
    IOutgameHub* hub = IOutgameHub::instance;
    if (!tab || !_shopMode || !_buttonLock || !_buttonLock->IsButtonOn() || !hub || !hub->CanChangeMode()) return;

    // The tab is pressed before the panel is told where to go. Gold wins when both flags are set;
    // with neither, only the tab opens.
    tab->OnButtonClicked();
    if (_buyGold) return _shopMode->ShowBuyGold();
    if (_buyGem) _shopMode->ShowBuyGem();
}

}  // namespace Ostrevan::Outgame
