/*
 * Wraps a goods cell as a pop-up: the buy tap is handled by the cell, the back and background taps
 * by the frame's own buttons. Showing fills the cell before the frame appears, and hiding closes
 * the frame before the cell's view.
 */
#include "outgame/shop/detail/buy_goods_view_v2.h"

namespace Ostrevan::Outgame {

void BuyGoodsViewV2::SetClickHandlers(Callback buyClickHandler, Callback backClickHandler, Callback bgClickHandler) {
    if (_goods) _goods->SetBuyClickHandler(std::move(buyClickHandler));
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void BuyGoodsViewV2::Show(const ShopItem* item, const GoodsViewV2::SharedInfo& sharedInfo, bool ignoreAd) {
    if (_goods) _goods->Set(item, sharedInfo, 0, ignoreAd);
    node()->SetActive(true);
}

void BuyGoodsViewV2::Hide() {
    node()->SetActive(false);
    if (_goods) _goods->HideView();
}

const Node* BuyGoodsViewV2::GetParticleStartPos() const {
    return _particleStartPos ? _particleStartPos.get() : node();
}

}  // namespace Ostrevan::Outgame
