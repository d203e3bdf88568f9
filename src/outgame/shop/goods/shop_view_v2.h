#pragma once

#include "battle/ui/results/revival_popup.h"
#include "outgame/shop/goods/goods_list_v2.h"

namespace Ostrevan::Outgame {

// A shop's page: its goods list, a back button, and in Korean a link to the refund information. The revival offer
// of a battle shows one as its gem shop.
class ShopViewV2 : public Component, public Ingame::UI::IGemShop {
public:
    using GoodsHandler = GoodsListV2::GoodsHandler;

    // Any handler may be empty.
    void SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler, GoodsHandler showInfoHandler,
                          Callback backClickHandler, Callback bgClickHandler);
    void SetUpdateDayShopHandler(Callback callback);
    void Show() override;
    void Hide() override;
    void UpdateGoods(int shopId, bool reset);
    void OnBuyFinished(int shopId) { UpdateGoods(shopId, true); }
    void UpdateGoodsList();
    void MoveToGold();
    void MoveToGem();
    void MoveToEnergy();
    void ShowRefundInfo();
    GoodsListV2* goodsList() const { return _goodsList.get(); }

    void SetGemShopHandlers(std::function<void(const Goods*)> goodsClicked, std::function<void()> backClicked) override;

    OSV_FIELDS(Optional(_goodsList), Optional(_back), Optional(_background), Optional(_refundRoot), Optional(_refund))

private:
    void OnCreate() override;

    Handle<GoodsListV2> _goodsList;
    Handle<ButtonHandler> _back, _background;
    Handle<Node> _refundRoot;  // Shown only in Korean.
    Handle<ButtonHandler> _refund;
};

}  // namespace Ostrevan::Outgame
