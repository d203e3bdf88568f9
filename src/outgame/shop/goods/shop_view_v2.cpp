/*
 * Drives the shop page: goods refreshes and scrolling go on to the goods list, and the page's own
 * buttons are wired here. Clicks on cells come back from the list through the given handlers. A
 * battle's gem shop uses the same page through an adapter that turns a cell into a gem offer.
 */
#include "outgame/shop/goods/shop_view_v2.h"

#include "core/text/local_mngr.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "player/reward_figure.h"

namespace Ostrevan::Outgame {

void ShopViewV2::OnCreate() {
    // The handle is tested at click time, so a click that comes after the page is gone does
    // nothing.
    SetClickHandler(_refund, [self = Handle(this)] {
        if (self) self->ShowRefundInfo();
    });
}

void ShopViewV2::SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler,
                                  GoodsHandler showInfoHandler, Callback backClickHandler, Callback bgClickHandler) {
    // The list takes a copy of the background handler because the page's own background needs it
    // again below.
    if (_goodsList)
        _goodsList->SetClickHandlers(std::move(goodsClickHandler), std::move(showDetailHandler),
                                     std::move(showInfoHandler), bgClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void ShopViewV2::SetUpdateDayShopHandler(Callback callback) {
    if (_goodsList) _goodsList->SetUpdateDayShop(std::move(callback));
}

void ShopViewV2::Show() {
    node()->SetActive(true);
    if (_goodsList) _goodsList->ShowList();
    const LocalMngr* language = LocalMngr::instance();
    SetActive(_refundRoot.get(), language && language->GetLocalType() == Localization::korean);
}

void ShopViewV2::Hide() {
    node()->SetActive(false);
}

void ShopViewV2::UpdateGoods(int shopId, bool reset) {
    if (_goodsList) _goodsList->UpdateGoods(shopId, reset);
}

void ShopViewV2::UpdateGoodsList() {
    if (_goodsList) _goodsList->UpdateList();
}

void ShopViewV2::MoveToGold() {
    // The page is activated and its list shown before the list is told where to scroll.
    Show();
    if (_goodsList) _goodsList->MoveToGold();
}

void ShopViewV2::MoveToGem() {
    Show();
    if (_goodsList) _goodsList->MoveToGem();
}

void ShopViewV2::MoveToEnergy() {
    Show();
    if (_goodsList) _goodsList->MoveToEnergy();
}

void ShopViewV2::ShowRefundInfo() {
    const std::string address = Settings::Get("refundInfoPage").AsString();
    if (address.empty() || !Device::OpenUrl(address)) Log::Info("Cannot open the refund information");
}

// The revival offer knows the shop only as a gem shop: a cell stands for the gems that it grants.
void ShopViewV2::SetGemShopHandlers(std::function<void(const Goods*)> goodsClicked, std::function<void()> backClicked) {
    GoodsHandler onGoods;
    // An empty callback leaves the cell handler empty too, instead of wrapping it in a lambda that
    // would throw when clicked.
    if (goodsClicked) {
        onGoods = [goodsClicked](GoodsViewV2* cell) {
            if (!cell || !cell->item()) return goodsClicked(nullptr);
            const RewardFigure* bundle = cell->GetCachedReward();
            // The offer lives on the stack for this call alone, so the receiver must copy whatever
            // it wants to keep. A cell without a bundle is offered with 0 gems.
            const Goods goods{cell->id(), bundle ? bundle->gem : 0, cell->GetParticleStartPos()};
            goodsClicked(&goods);
        };
    }
    SetClickHandlers(std::move(onGoods), nullptr, nullptr, std::move(backClicked), nullptr);
}

}  // namespace Ostrevan::Outgame
