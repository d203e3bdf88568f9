/*
 * Connects the shop view with the callbacks in `_args`: clicks come in from the view, and requests
 * to buy, to show details or to refresh the day shop go out. Enter, Pause, Resume and Exit switch
 * clicking on and off. `_waitResponse` is raised before a request goes out and lowered by
 * OnBuyFinished and OnDayShopUpdated.
 */
#include "outgame/shop/goods/shop_ctrl_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"

#include "core/tables/db_ingame_rule.h"
#include "outgame/shop/goods/shop_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

ShopCtrlV2::ShopCtrlV2(Args args) : _args(std::move(args)) {
    if (!_args.view) return;
    _args.view->SetClickHandlers(Bind(this, &ShopCtrlV2::OnGoodsClicked), Bind(this, &ShopCtrlV2::ShowDetail),
                                 Bind(this, &ShopCtrlV2::ShowInfo), Bind(this, &ShopCtrlV2::OnBackClicked),
                                 Bind(this, &ShopCtrlV2::OnBgClicked));
    _args.view->SetUpdateDayShopHandler(Bind(this, &ShopCtrlV2::UpdateDayShop));
}

bool ShopCtrlV2::Enter(bool forced) {
    // Entering a shop that is already on does not show the view again unless forced, but it does
    // allow clicks again.
    if (!_on || forced) {
        if (!_args.view) return false;
        _args.view->Show();
        _on = true;
    }
    _canClick = true;
    return true;
}

void ShopCtrlV2::Exit(bool forced) {
    if (_on) {
        _on = false;
        _canClick = false;
        if (_args.view) _args.view->Hide();
    }
    // Runs even if the shop was not on, so the owner hears of each exit.
    Call(_args.onExit, forced);
}

void ShopCtrlV2::Pause() {
    if (_on) _canClick = false;
}

bool ShopCtrlV2::Resume() {
    if (_on) {
        _canClick = true;
        if (_args.view) _args.view->Show();
    }
    return _on;
}

void ShopCtrlV2::OnBackClicked() {
    if (CanInput()) Exit(false);
}

void ShopCtrlV2::MoveToGold() {
    if (_args.view) _args.view->MoveToGold();
}

void ShopCtrlV2::MoveToGem() {
    if (_args.view) _args.view->MoveToGem();
}

void ShopCtrlV2::MoveToEnergy() {
    if (_args.view) _args.view->MoveToEnergy();
}

// True stops the purchase. Only cards and items have a limit here, and without player data nothing
// is held back.
bool ShopCtrlV2::IsTooManyWithErrMsg(const GoodsViewV2* goodsView) const {
    DataMngr* data = DataMngr::instance();
    if (!goodsView || !data) return false;
    if (goodsView->rewardType() == ShopRewardType::Wyvel) return data->IsTooManyWithErrMsg(IngameRule::MaxCardCount);
    if (goodsView->rewardType() == ShopRewardType::Item) return data->IsTooManyWithErrMsg(IngameRule::MaxItemCount);
    return false;
}

void ShopCtrlV2::OnBuyFinished() {
    // Uses the id noted by Ask, so the offer is found without the clicked cell.
    if (_args.view) _args.view->UpdateGoods(_buyId, true);
    _waitResponse = false;
}

void ShopCtrlV2::UpdateDayShop() {
    // Does not test CanInput, since this comes from the list's day timer and not from a click.
    if (_args.isLocked && _args.isLocked()) return;
    if (!_args.updateDayShop) return;
    _waitResponse = true;
    Call(_args.updateDayShop);
}

void ShopCtrlV2::OnDayShopUpdated(bool success) {
    // A failed refresh keeps the old list, but the wait ends either way.
    if (_args.view && success) _args.view->UpdateGoodsList();
    _waitResponse = false;
}

void ShopCtrlV2::OnGoodsClicked(GoodsViewV2* goodsView) {
    if (CanInput()) Buy(goodsView);
}

void ShopCtrlV2::Buy(GoodsViewV2* goodsView) {
    if (!goodsView || (_args.isLocked && _args.isLocked())) return;
    // The room for the goods is checked before the request, so a refused purchase does not raise
    // the wait.
    if (IsTooManyWithErrMsg(goodsView)) return;
    if (goodsView->item()) Ask(_args.buy, goodsView);
}

void ShopCtrlV2::ShowDetail(GoodsViewV2* goodsView) {
    if (CanAsk(goodsView)) Ask(_args.showDetail, goodsView);
}

void ShopCtrlV2::ShowInfo(GoodsViewV2* goodsView) {
    if (CanAsk(goodsView)) Ask(_args.showInfo, goodsView);
}

bool ShopCtrlV2::CanAsk(const GoodsViewV2* goodsView) const {
    return CanInput() && goodsView && !(_args.isLocked && _args.isLocked()) && goodsView->item();
}

void ShopCtrlV2::Ask(const GoodsCallback& callback, GoodsViewV2* goodsView) {
    if (!callback) return;
    // Both members are set before the call, because the callback may answer at once. Set
    // afterwards, they would raise the wait again after the answer had lowered it.
    _waitResponse = true;
    _buyId = goodsView->id();
    Call(callback, goodsView);
}

}  // namespace Ostrevan::Outgame
