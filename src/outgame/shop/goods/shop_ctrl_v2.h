#pragma once

#include "outgame/screens/i_mode_ctrl_v2.h"

namespace Ostrevan::Outgame {

class GoodsViewV2;
class ShopViewV2;

// A shop's screen: the shop, the package shop or the gem shop. It never buys anything itself: a click on a cell is
// handed to the owner, which opens the goods detail, and the owner tells it when the purchase has ended so that the
// cell can redraw its price. At most one request is out at a time.
class ShopCtrlV2 : public IModeCtrlV2 {
public:
    using GoodsCallback = std::function<void(GoodsViewV2*)>;

    struct Args {
        Handle<ShopViewV2> view;
        std::function<void(bool forced)> onExit;
        std::function<bool()> isLocked;
        GoodsCallback buy;
        GoodsCallback showDetail;
        GoodsCallback showInfo;
        std::function<void()> updateDayShop;
    };

    explicit ShopCtrlV2(Args args);

    bool IsOn() const override { return _on; }
    bool Enter(bool forced) override;
    void Exit(bool forced) override;
    void Pause() override;
    bool Resume() override;
    void OnBackClicked() override;

    bool CanInput() const { return _on && _canClick && !_waitResponse; }
    bool IsWaiting() const { return _waitResponse; }
    int buyId() const { return _buyId; }
    void MoveToGold();
    void MoveToGem();
    void MoveToEnergy();
    // Shows the error when the collection is full.
    bool IsTooManyWithErrMsg(const GoodsViewV2* goodsView) const;
    void OnBuyFinished();
    void UpdateDayShop();
    void OnDayShopUpdated(bool success);
    void OnGoodsClicked(GoodsViewV2* goodsView);
    void ShowDetail(GoodsViewV2* goodsView);
    void ShowInfo(GoodsViewV2* goodsView);
    void OnBgClicked() {}

private:
    void Buy(GoodsViewV2* goodsView);
    bool CanAsk(const GoodsViewV2* goodsView) const;
    void Ask(const GoodsCallback& callback, GoodsViewV2* goodsView);

    Args _args;
    bool _on = false;
    bool _canClick = false;
    bool _waitResponse = false;
    int _buyId = -1;  // The offer of the last request.
};

}  // namespace Ostrevan::Outgame
