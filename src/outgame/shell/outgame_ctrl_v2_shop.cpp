/*
 * Joins the shop screens and their overlays to the data manager. The Init methods build each
 * controller with handlers bound to this shell; a tap in a list then opens a goods detail or
 * growth overlay, whose own request comes back here to be checked. A refused request ends at once,
 * while an accepted one raises _lock, goes to DataMngr, and has its response method lower _lock
 * before the result is passed on. Apart from _suggestCtrl, the handlers use the controller
 * pointers untested, so the Init methods have to run before a screen can call back.
 */
#include "outgame/progression/suggest/suggest_ctrl_v2.h"
#include "outgame/shell/loaded_user.h"
#include "outgame/shell/outgame_ctrl_v2.h"
#include "outgame/shop/detail/goods_detail_ctrl_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "outgame/shop/goods/shop_ctrl_v2.h"
#include "outgame/shop/growth/growth_ctrl_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

constexpr int kGrowthPackBoughtText = 8059;
// Refusals pass this empty list instead of the queue, which may still hold what an earlier
// operation left there.
const std::vector<Reward> kNoRewards;

// A null view counts as no growth pack, so the package handlers go on to the goods detail with it.
bool IsGrowthPack(const GoodsViewV2* goodsView) {
    return goodsView && goodsView->rewardType() == ShopRewardType::GrowthPack;
}

// These rewards are taken at once; the others play a video first.
bool TakesAdRewardAtOnce(AdType type, bool withEnergyGifts) {
    if (type == AdType::Box || type == AdType::GoldBox) return true;
    // The flag separates the two details: EnergyGift12 is taken at once through GetByAd, which
    // passes true, but plays a video through GetByGemAd, which passes false.
    return withEnergyGifts && (type == AdType::EnergyGift12 || type == AdType::EnergyGift18);
}

// The queue as the operation left it, kept apart from the next operation's.
std::vector<Reward> QueuedRewards() {
    const DataMngr* data = DataMngr::instance();
    // No data manager gives an empty list, so a late answer can still be delivered.
    return data ? data->rewards : std::vector<Reward>();
}

}  // namespace

void OutgameCtrlV2::InitShop() {
    ShopCtrlV2::Args args;
    args.view = _shopView;
    args.onExit = Bind(this, &Self::OnShopClosed);
    // The handle is tested because the controller may ask after the shell has gone; the answer is
    // then false.
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.buy = Bind(this, &Self::ShowBuyPopup);
    args.showDetail = Bind(this, &Self::ShowDetial);
    args.showInfo = Bind(this, &Self::ShowInfo);
    // _shopCtrl is assigned further down, after the args are built, so the lambda reads it at the
    // time of the call instead of capturing its value now.
    args.updateDayShop = [self = Handle<Self>(this)] {
        if (self) self->UpdateDayShop(self->_shopCtrl);
    };
    const auto shop = std::make_shared<ShopCtrlV2>(std::move(args));
    // The raw pointer keeps nothing alive and the local shared_ptr ends with this method, so
    // _shopCtrl is valid only while the pointer handed to SetModeCtrl is held.
    _shopCtrl = shop.get();
    SetModeCtrl(Mode::Shop, shop);
}

// Uses the same controller class as the shop but its own handlers, so that growth packs can be
// sent to the growth overlay first. No updateDayShop is set here.
void OutgameCtrlV2::InitPackageShop() {
    ShopCtrlV2::Args args;
    args.view = _packageShopView;
    args.onExit = Bind(this, &Self::OnPackageShopClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.buy = Bind(this, &Self::ShowPackageBuyPopup);
    args.showDetail = Bind(this, &Self::ShowPackageDetial);
    args.showInfo = Bind(this, &Self::ShowPackageInfo);
    const auto shop = std::make_shared<ShopCtrlV2>(std::move(args));
    _packageShopCtrl = shop.get();
    SetModeCtrl(Mode::PackageShop, shop);
}

// One goods detail serves both the shop and the package shop; OnGoodsDetailClosed works out which
// of them to tell. Unlike the gem detail it also carries the energy view and the two ways to get
// energy.
void OutgameCtrlV2::InitGoodsDetail() {
    GoodsDetailCtrlV2::Args args;
    args.view = _goodsDetailView;
    args.buyEnergyView = _buyEnergyView;
    args.onExit = Bind(this, &Self::OnGoodsDetailClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.gemToEnergy = Bind(this, &Self::GemToEnergy);
    args.adToEnergy = Bind(this, &Self::AdToEnergy);
    args.buy = Bind(this, &Self::Buy);
    args.getByAd = Bind(this, &Self::GetByAd);
    _goodsDetailCtrl = AddOverlay<GoodsDetailCtrlV2>(PriorityMode::GoodsDetail, std::move(args));
}

// The gem shop is registered as an overlay, not as a mode like the other two shops, so ShowShopGem
// opens it with Enter instead of a mode change. It sets no showDetail or showInfo.
void OutgameCtrlV2::InitShopGem() {
    ShopCtrlV2::Args args;
    args.view = _shopView_gem;
    args.onExit = Bind(this, &Self::OnShopGemClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.buy = Bind(this, &Self::ShowBuyGemPopup);
    args.updateDayShop = [self = Handle<Self>(this)] {
        if (self) self->UpdateDayShop(self->_shopCtrl_gem);
    };
    _shopCtrl_gem = AddOverlay<ShopCtrlV2>(PriorityMode::Shop_Gem, std::move(args));
}

void OutgameCtrlV2::InitGrowth() {
    GrowthCtrlV2::Args args;
    args.view = _growthView;
    args.onExit = Bind(this, &Self::OnGrowthClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.buy = Bind(this, &Self::BuyGrowthPackage);
    args.getGrowthReward = Bind(this, &Self::GetGrowthReward);
    _growthCtrl = AddOverlay<GrowthCtrlV2>(PriorityMode::Growth, std::move(args));
}

void OutgameCtrlV2::InitGoodsDetailGem() {
    GoodsDetailCtrlV2::Args args;
    args.view = _goodsDetailView_gem;
    args.onExit = Bind(this, &Self::OnGoodsDetailGemClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.buy = Bind(this, &Self::BuyGem);
    args.getByAd = Bind(this, &Self::GetByGemAd);
    _goodsDetailCtrl_gem = AddOverlay<GoodsDetailCtrlV2>(PriorityMode::GoodsDetail_Gem, std::move(args));
}

void OutgameCtrlV2::InitSuggest() {
    SuggestCtrlV2::Args args;
    args.view = _suggestView;
    args.onExit = Bind(this, &Self::OnSuggestClosed);
    args.isLocked = [self = Handle<Self>(this)] { return self && self->IsLocked(); };
    args.goToShopGold = Bind(this, &Self::GoToShopGold);
    args.goToShopGem = Bind(this, &Self::GoToShopGem);
    args.showShopGemPopup = Bind(this, &Self::ShowShopGem);
    _suggestCtrl = AddOverlay<SuggestCtrlV2>(PriorityMode::Suggest, std::move(args));
}

// Opening a goods detail from a shop list: when the overlay refuses, the shop that asked is told at once, so that
// it never stays waiting.

void OutgameCtrlV2::ShowBuyPopup(GoodsViewV2* goodsView) {
    if (_goodsDetailCtrl->Enter(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, true);
    _shopCtrl->OnBuyFinished();
}

void OutgameCtrlV2::ShowDetial(GoodsViewV2* goodsView) {
    if (_goodsDetailCtrl->EnterDetail(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, false);
    _shopCtrl->OnBuyFinished();
}

void OutgameCtrlV2::ShowInfo(GoodsViewV2* goodsView) {
    if (_goodsDetailCtrl->EnterInfo(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, false);
    _shopCtrl->OnBuyFinished();
}

// Returns whether the goods were a growth pack, not whether the overlay opened, so the callers
// stop even when Enter refuses. The package shop is released here in both cases, because
// OnGrowthClosed tells it nothing later.
bool OutgameCtrlV2::ShowPackageGrowth(const GoodsViewV2* goodsView) {
    if (!IsGrowthPack(goodsView)) return false;
    if (_growthCtrl->Enter(false)) OnPriorityModeOpened(PriorityMode::Growth, true);
    _packageShopCtrl->OnBuyFinished();
    return true;
}

void OutgameCtrlV2::ShowPackageBuyPopup(GoodsViewV2* goodsView) {
    // Has to come first: a growth pack that went on from here would ask for the goods detail as
    // well.
    if (ShowPackageGrowth(goodsView)) return;
    if (_goodsDetailCtrl->Enter(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, true);
    _packageShopCtrl->OnBuyFinished();
}

void OutgameCtrlV2::ShowPackageDetial(GoodsViewV2* goodsView) {
    if (ShowPackageGrowth(goodsView)) return;
    if (_goodsDetailCtrl->EnterDetail(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, false);
    _packageShopCtrl->OnBuyFinished();
}

void OutgameCtrlV2::ShowPackageInfo(GoodsViewV2* goodsView) {
    if (ShowPackageGrowth(goodsView)) return;
    if (_goodsDetailCtrl->EnterInfo(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail, false);
    _packageShopCtrl->OnBuyFinished();
}

void OutgameCtrlV2::ShowBuyGemPopup(GoodsViewV2* goodsView) {
    if (_goodsDetailCtrl_gem->Enter(goodsView)) return OnPriorityModeOpened(PriorityMode::GoodsDetail_Gem, false);
    _shopCtrl_gem->OnBuyFinished();
}

// Goes back to the lobby only on a plain close while the shop is still the current mode. A forced
// close, or one that comes after another mode has taken over, must not pull the player away from
// there.
void OutgameCtrlV2::OnShopClosed(bool forced) {
    if (_curMode == Mode::Shop && !forced) EnterMode(Mode::Lobby);
}

void OutgameCtrlV2::OnPackageShopClosed(bool forced) {
    if (_curMode == Mode::PackageShop && !forced) EnterMode(Mode::Lobby);
}

// Tells whichever shop is on, the plain shop first, that the purchase is finished. If neither is
// on, nobody is told.
void OutgameCtrlV2::OnGoodsDetailClosed(bool) {
    OnPriorityModeClosed(PriorityMode::GoodsDetail);
    if (_shopCtrl->IsOn()) return _shopCtrl->OnBuyFinished();
    if (_packageShopCtrl->IsOn()) _packageShopCtrl->OnBuyFinished();
}

// Closing the gem detail takes the gem shop with it: the shop is first released from its wait and
// then asked to exit.
void OutgameCtrlV2::OnGoodsDetailGemClosed(bool) {
    OnPriorityModeClosed(PriorityMode::GoodsDetail_Gem);
    _shopCtrl_gem->OnBuyFinished();
    _shopCtrl_gem->Exit(true);
}

void OutgameCtrlV2::OnShopGemClosed(bool) {
    OnPriorityModeClosed(PriorityMode::Shop_Gem);
}

void OutgameCtrlV2::OnGrowthClosed(bool) {
    OnPriorityModeClosed(PriorityMode::Growth);
}

void OutgameCtrlV2::OnSuggestClosed(bool) {
    OnPriorityModeClosed(PriorityMode::Suggest);
}

// Costs are compared as floats, and only a cost that is strictly greater is refused.
void OutgameCtrlV2::Buy(const ShopItem* shopItem, int buyStack) {
    DataMngr* data = DataMngr::instance();
    const User* user = LoadedUser();
    if (!shopItem || !data || !user) return _goodsDetailCtrl->OnBuyResponse(false, kNoRewards);
    // Goods that can be had by token skip the balance checks, so a player short of gems or gold
    // can still send the request.
    if (!shopItem->CanGetByToken()) {
        const float cost = shopItem->GetDiscountedCost(buyStack);
        // With 50 gems a cost of 50 passes and 51 is refused. Cost types other than gems and gold
        // are not checked here and go straight to the data manager.
        if (shopItem->costType() == ShopCostType::Gem && cost > static_cast<float>(user->gem)) {
            // For a stack of 1 or more the gem pop-up is tried, and if it opens the request is
            // cancelled rather than failed. For a stack of 0, or when the pop-up refuses, the
            // suggestion is tried instead and the detail gets a failure.
            if (buyStack >= 1 && AskShopGemPopup()) return _goodsDetailCtrl->CancelBuyRequest();
            ShowGoToShopGem();
            return _goodsDetailCtrl->OnBuyResponse(false, kNoRewards);
        }
        if (shopItem->costType() == ShopCostType::Gold && cost > static_cast<float>(user->gold)) {
            ShowGoToShopGold();
            return _goodsDetailCtrl->OnBuyResponse(false, kNoRewards);
        }
    }
    // Raised before the call: if the data manager answered within it, raising the lock afterwards
    // would undo the release in OnBuyResponse and leave the shell locked.
    _lock = true;
    // The lambda holds a bare this, so it must not run once the shell is destroyed; hence the
    // WhileAlive wrapper.
    data->Buy(shopItem->id, buyStack, WhileAlive([this](bool success) { OnBuyResponse(success); }));
}

void OutgameCtrlV2::OnBuyResponse(bool success) {
    // Lowered before the detail hears the result, so whatever it starts in reply finds the lock
    // down.
    _lock = false;
    _goodsDetailCtrl->OnBuyResponse(success, QueuedRewards());
}

void OutgameCtrlV2::GetByAd(const ShopItem* shopItem) {
    DataMngr* data = DataMngr::instance();
    // An item without an ad offer is refused before the lock is raised, so this way out has
    // nothing to release.
    if (!shopItem || !data || !shopItem->CanGetByAd()) return _goodsDetailCtrl->OnAdResponse(false, kNoRewards);
    _lock = true;
    const auto answer = WhileAlive([this](bool success) { OnAdResponse(success); });
    // Both routes share one answer, so OnAdResponse treats them alike and gets no word of which
    // was taken.
    if (TakesAdRewardAtOnce(shopItem->adType(), true)) return data->GetAdReward(shopItem->adType(), answer);
    data->ShowRewardAd(shopItem->adType(), answer);
}

void OutgameCtrlV2::OnAdResponse(bool success) {
    _lock = false;
    _goodsDetailCtrl->OnAdResponse(success, QueuedRewards());
}

// Accepts just goods whose cost type is Time or Ad and which cannot be had by token. Gem and gold
// prices are refused, which is why no balance is compared here.
void OutgameCtrlV2::BuyGem(const ShopItem* shopItem, int buyStack) {
    DataMngr* data = DataMngr::instance();
    // A null item leaves paysByTime false, and the condition below then stops before it reaches
    // CanGetByToken.
    const bool paysByTime =
        shopItem && (shopItem->costType() == ShopCostType::Time || shopItem->costType() == ShopCostType::Ad);
    if (!data || !LoadedUser() || !paysByTime || shopItem->CanGetByToken())
        return _goodsDetailCtrl_gem->OnBuyResponse(false, kNoRewards);
    _lock = true;
    data->Buy(shopItem->id, buyStack, WhileAlive([this](bool success) { OnBuyGemResponse(success); }));
}

void OutgameCtrlV2::OnBuyGemResponse(bool success) {
    _lock = false;
    _goodsDetailCtrl_gem->OnBuyResponse(success, QueuedRewards());
}

void OutgameCtrlV2::GetByGemAd(const ShopItem* shopItem) {
    DataMngr* data = DataMngr::instance();
    if (!shopItem || !data || !shopItem->CanGetByAd()) return _goodsDetailCtrl_gem->OnAdResponse(false, kNoRewards);
    _lock = true;
    const auto answer = WhileAlive([this](bool success) { OnGemAdResponse(success); });
    if (TakesAdRewardAtOnce(shopItem->adType(), false)) return data->GetAdReward(shopItem->adType(), answer);
    data->ShowRewardAd(shopItem->adType(), answer);
}

void OutgameCtrlV2::OnGemAdResponse(bool success) {
    _lock = false;
    _goodsDetailCtrl_gem->OnAdResponse(success, QueuedRewards());
}

// True means the pop-up is open and Buy should cancel its request; false sends Buy on to
// ShowGoToShopGem.
bool OutgameCtrlV2::AskShopGemPopup() {
    if (!_suggestCtrl || !_suggestCtrl->Enter(SuggestCtrlV2::Mode::GemPopup)) return false;
    OnPriorityModeOpened(PriorityMode::Suggest, false);
    return true;
}

void OutgameCtrlV2::ShowGoToShopGem() {
    if (_suggestCtrl && _suggestCtrl->Enter(SuggestCtrlV2::Mode::Gem)) OnPriorityModeOpened(PriorityMode::Suggest);
}

void OutgameCtrlV2::ShowShopGem() {
    if (_shopCtrl_gem->Enter(false)) OnPriorityModeOpened(PriorityMode::Shop_Gem);
}

void OutgameCtrlV2::ShowGrowth() {
    if (_growthCtrl->Enter(false)) OnPriorityModeOpened(PriorityMode::Growth);
}

void OutgameCtrlV2::GotoShopEnergy() {
    // The detail is closed before the mode change, so it does not stay open over the shop. The
    // mode is then tested again, because the list may be moved only if the change really took
    // place.
    if (IModeCtrlV2* goodsDetail = GetPriorityModeCtrl(PriorityMode::GoodsDetail)) goodsDetail->Exit(false);
    ChangeMode(Mode::Shop);
    if (_curMode == Mode::Shop) _shopCtrl->MoveToEnergy();
}

void OutgameCtrlV2::GoToShopGold() {
    if (IModeCtrlV2* goodsDetail = GetPriorityModeCtrl(PriorityMode::GoodsDetail)) goodsDetail->Exit(false);
    ChangeMode(Mode::Shop);
    if (_curMode == Mode::Shop) _shopCtrl->MoveToGold();
}

// Switches to the shop mode and moves to its gem section, while ShowShopGem opens the separate gem
// overlay.
void OutgameCtrlV2::GoToShopGem() {
    if (IModeCtrlV2* goodsDetail = GetPriorityModeCtrl(PriorityMode::GoodsDetail)) goodsDetail->Exit(false);
    ChangeMode(Mode::Shop);
    if (_curMode == Mode::Shop) _shopCtrl->MoveToGem();
}

// The data manager sets no energy offer aside, so the energy pop-up's two choices end in a refusal for now.

const ShopItem* OutgameCtrlV2::GetAvailableGemToEnergyItem() {
    DataMngr* data = DataMngr::instance();
    const User* user = LoadedUser();
    const ShopItem* energy = data && user ? data->GetShopItemForEnergy() : nullptr;
    if (!energy) return nullptr;
    // A price equal to the balance is accepted. Being short of gems has a side effect: the
    // suggestion is asked to open before null goes back, and the caller's refusal then closes the
    // goods detail.
    if (energy->cost() > static_cast<float>(user->gem)) {
        ShowGoToShopGem();
        return nullptr;
    }
    return energy;
}

// Needs no loaded user, as there is no balance to compare, and opens nothing when it refuses.
const ShopItem* OutgameCtrlV2::GetAvailableAdToEnergyItem() {
    DataMngr* data = DataMngr::instance();
    const ShopItem* energy = data ? data->GetShopItemForEnergy() : nullptr;
    return energy && energy->CanGetByAd() ? energy : nullptr;
}

void OutgameCtrlV2::GemToEnergy() {
    const ShopItem* energy = GetAvailableGemToEnergyItem();
    if (!energy) {
        _goodsDetailCtrl->OnBuyEnergyResponse(false);
        return _goodsDetailCtrl->Exit(false);
    }
    _lock = true;
    // A non-null item can only have come from the data manager, so its instance needs no second
    // test here.
    DataMngr::instance()->Buy(energy->id, WhileAlive([this](bool success) { OnBuyEnergyResponse(success); }));
}

void OutgameCtrlV2::AdToEnergy() {
    const ShopItem* energy = GetAvailableAdToEnergyItem();
    if (!energy) {
        _goodsDetailCtrl->OnBuyEnergyResponse(false);
        return _goodsDetailCtrl->Exit(false);
    }
    _lock = true;
    DataMngr::instance()->ShowRewardAd(energy->adType(),
                                       WhileAlive([this](bool success) { OnBuyEnergyResponse(success); }));
}

// Closes the detail on success and failure alike; the refusals in GemToEnergy and AdToEnergy end
// with the same two calls.
void OutgameCtrlV2::OnBuyEnergyResponse(bool success) {
    _lock = false;
    _goodsDetailCtrl->OnBuyEnergyResponse(success);
    _goodsDetailCtrl->Exit(false);
}

// The answer goes to the shop that asked: the gem shop waits for it as much as the shop does.
void OutgameCtrlV2::UpdateDayShop(ShopCtrlV2* asking) {
    DataMngr* data = DataMngr::instance();
    if (!asking) return;
    if (!data) return asking->OnDayShopUpdated(false);
    _lock = true;
    // The shop is held by a handle because the answer may arrive after it has gone; the response
    // then lowers the lock and tells no one.
    data->UpdateDayShop(WhileAlive(
        [this, shop = Handle<ShopCtrlV2>(asking)](bool success) { UpdateDayShopResponse(shop.get(), success); }));
}

void OutgameCtrlV2::UpdateDayShopResponse(ShopCtrlV2* asking, bool success) {
    _lock = false;
    if (asking) asking->OnDayShopUpdated(success);
}

void OutgameCtrlV2::BuyGrowthPackage() {
    DataMngr* data = DataMngr::instance();
    if (!data || !LoadedUser()) return _growthCtrl->OnBuyResponse(false, kNoRewards);
    _lock = true;
    // The pack's id comes from the shop table, since the growth overlay passes no item, and no
    // cost is compared here.
    data->Buy(DbShop::instance()->GetShopId_GrowthPack(),
              WhileAlive([this](bool success) { BuyGrowthPackageResponse(success); }));
}

void OutgameCtrlV2::BuyGrowthPackageResponse(bool success) {
    _lock = false;
    _growthCtrl->OnBuyResponse(success, QueuedRewards());
    ShowMsg(kGrowthPackBoughtText);
}

void OutgameCtrlV2::GetGrowthReward(int stageLevel) {
    DataMngr* data = DataMngr::instance();
    // A refusal here reports level -1, while an answer from the data manager carries the level
    // that was asked for, even when it failed.
    if (!data || !LoadedUser()) return _growthCtrl->OnGetGrowthRewardResponse(false, -1, kNoRewards);
    _lock = true;
    data->GetGrowthReward(
        stageLevel, WhileAlive([this, stageLevel](bool success) { GetStageRewardResponse(success, stageLevel); }));
}

void OutgameCtrlV2::GetStageRewardResponse(bool success, int stageLevel) {
    _lock = false;
    _growthCtrl->OnGetGrowthRewardResponse(success, stageLevel, QueuedRewards());
}

}  // namespace Ostrevan::Outgame
