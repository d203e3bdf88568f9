#pragma once

#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/shop_item.h"

namespace Ostrevan::Outgame {

// The frame of a goods detail pop-up: one goods cell with its price, back and background buttons, and the place the
// bought reward flies from.
class BuyGoodsViewV2 : public Component {
public:
    void SetClickHandlers(Callback buyClickHandler, Callback backClickHandler, Callback bgClickHandler);
    // The cell shows the price without a discount.
    void Show(const ShopItem* item, const GoodsViewV2::SharedInfo& sharedInfo, bool ignoreAd);
    void Hide();
    // The view's own node when the template sets none.
    const Node* GetParticleStartPos() const;

    OSV_FIELDS(_goods, Optional(_back), Optional(_background), Optional(_particleStartPos))

private:
    Handle<GoodsViewV2> _goods;
    Handle<ButtonHandler> _back, _background;
    Handle<Node> _particleStartPos;
};

}  // namespace Ostrevan::Outgame
