/*
 * Runs a purchase from the first tap to the reward as a state machine. _rewardType picks a handler
 * and _mode names the step reached; the handler sets the next mode, then acts on it. Taps, the end
 * of the box effect and purchase answers move it on through ContinueProcess, and a handler that
 * answers false ends the flow in Exit. Buy and GetByAd send one request at a time, guarded by
 * _waitResponse, and are answered in OnBuyResponse and OnAdResponse. The info and energy pop-ups
 * share Exit but need no handler to open.
 */
#include "outgame/shop/detail/goods_detail_ctrl_v2.h"

#include "core/tables/db_ingame_rule.h"
#include "outgame/shop/detail/buy_energy_view_v2.h"
#include "outgame/shop/detail/goods_detail_view_v2.h"
#include "outgame/shop/goods/goods_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

int MonthRewardCount() {
    const User* user = CurrentUser();
    return user ? user->GetMonthRewardCount() : 0;
}

int PremiumRestDays() {
    const User* user = CurrentUser();
    return user ? user->GetPremiumRestDays() : 0;
}

bool IsTooMany(IngameRule rule) {
    DataMngr* data = DataMngr::instance();
    // Without a data manager no limit counts as reached, and the purchase is not held back here.
    return data && data->IsTooManyWithErrMsg(rule);
}

bool HoldsItems(const ShopItem& goods) {
    const RewardFigure* reward = goods.cachedReward();
    // Items can also come inside other goods, so a package whose reward lists one item is held to
    // the item limit as well.
    return goods.rewardType() == ShopRewardType::Item || (reward && !reward->items.empty());
}

}  // namespace

const GoodsViewV2::SharedInfo& GoodsDetailCtrlV2::CellSettings() const {
    // Static, because a reference is returned and has to outlive the call when no cell is set.
    static const GoodsViewV2::SharedInfo defaults;
    return _goodsView ? _goodsView->sharedInfo() : defaults;
}

GoodsDetailCtrlV2::GoodsDetailCtrlV2(Args args) : _args(std::move(args)) {
    if (_args.view) {
        _args.view->SetClickHandlers(
            Bind(this, &GoodsDetailCtrlV2::OnBuyClicked),
            Bind(this, static_cast<void (GoodsDetailCtrlV2::*)()>(&GoodsDetailCtrlV2::OnBackClicked)),
            Bind(this, &GoodsDetailCtrlV2::OnBgClicked), Bind(this, &GoodsDetailCtrlV2::OnBoxOpened), {}, {},
            Bind(this, &GoodsDetailCtrlV2::ShowRewardItemDetail), Bind(this, &GoodsDetailCtrlV2::HideRewardItemDetail));
    }
    if (_args.buyEnergyView) {
        _args.buyEnergyView->SetClickHandlers(
            Bind(this, &GoodsDetailCtrlV2::OnGemToEnergyClicked), Bind(this, &GoodsDetailCtrlV2::OnAdToEnergyClicked),
            Bind(this, static_cast<void (GoodsDetailCtrlV2::*)()>(&GoodsDetailCtrlV2::OnBackClicked)),
            Bind(this, &GoodsDetailCtrlV2::OnBgClicked));
    }
}

// A bare entry is refused: a flow starts from a goods cell, or through EnterBuyEnergy.
bool GoodsDetailCtrlV2::Enter(bool) {
    return false;
}

void GoodsDetailCtrlV2::StartFlow(GoodsViewV2* goodsView, bool monthRewardByPremiumDays) {
    // Takes a copy, so the flow keeps its goods even if the cell is given others meanwhile.
    // Callers have checked that the cell and its item exist.
    _shopItem = *goodsView->item();
    _goodsView = goodsView;
    _rewardType = _shopItem->rewardType();
    // A month pack with rewards waiting is claimed, not bought. With 0 waiting and 5 premium days
    // left, Enter still treats it as a claim, while EnterDetail passes false and keeps it as a
    // pack for sale.
    if (_rewardType == ShopRewardType::Month &&
        (MonthRewardCount() > 0 || (monthRewardByPremiumDays && PremiumRestDays() > 0)))
        _rewardType = ShopRewardType::MonthReward;
    _rewards.clear();
    _canAddDiscountNumber = false;
    _discountNumber = 0;
    _mode = Mode::None;
}

bool GoodsDetailCtrlV2::Enter(GoodsViewV2* goodsView) {
    if (_on || !goodsView || !goodsView->item()) return false;
    StartFlow(goodsView, true);
    // The whole purchase may have run, and the overlay closed, before this returns.
    if (!HandleProcess() || _mode == Mode::None) {
        _mode = Mode::None;
        return false;
    }
    _on = _canClick = true;
    return true;
}

bool GoodsDetailCtrlV2::EnterDetail(GoodsViewV2* goodsView) {
    if (_on || !goodsView || !goodsView->item()) return false;
    StartFlow(goodsView, false);
    // Starts at the detail whatever the kind. A package entered through Enter would go straight to
    // Buy; here it waits for the buy button.
    _mode = Mode::Detail;
    if (!_args.view || !_args.view->ShowDetail(&*_shopItem, CellSettings(), false)) {
        _mode = Mode::None;
        return false;
    }
    _on = _canClick = true;
    return true;
}

bool GoodsDetailCtrlV2::EnterInfo(GoodsViewV2* goodsView) {
    if (_on || !goodsView || !goodsView->item()) return false;
    _shopItem = *goodsView->item();
    // OnBuyClicked accepts no tap in this mode, so nothing can be bought from the info view.
    _mode = Mode::Info;
    if (!_args.view || !_args.view->ShowInfo(_shopItem->id)) {
        _mode = Mode::None;
        return false;
    }
    _on = _canClick = true;
    return true;
}

bool GoodsDetailCtrlV2::EnterBuyEnergy() {
    if (_on || !_args.buyEnergyView) return false;
    // Energy bypasses HandleProcess: its two buttons send their own requests, and the answer
    // leaves the mode alone, so the pop-up stays open for another purchase.
    ShowBuyEnergy();
    _mode = Mode::Energy;
    _on = _canClick = true;
    return true;
}

void GoodsDetailCtrlV2::Exit(bool forced) {
    // The state is reset before onExit runs, so that callback finds the controller closed and may
    // enter it again. _waitResponse is left alone: a request still under way keeps Buy and GetByAd
    // refusing until its answer clears it.
    _mode = Mode::None;
    _on = _canClick = false;
    _rewardType = ShopRewardType::None;
    _discountNumber = 0;
    _shopItem.reset();
    _goodsView = nullptr;
    _rewards.clear();
    _canAddDiscountNumber = false;
    if (_args.view) _args.view->Hide();
    HideBuyEnergy();
    Call(_args.onExit, forced);
}

void GoodsDetailCtrlV2::Pause() {
    // Only an open flow is touched, so pausing and resuming a closed one cannot turn clicks on.
    if (_on) _canClick = false;
}

bool GoodsDetailCtrlV2::Resume() {
    if (_on) _canClick = true;
    return _on;
}

void GoodsDetailCtrlV2::OnBackClicked() {
    if (!CanInput()) return;
    // Back does nothing in Mode::Buy, so a purchase already sent is not left before its answer. In
    // Mode::Reward no handler has a step left, so ContinueProcess ends in Exit.
    switch (_mode) {
        case Mode::Detail:
        case Mode::Info:
        case Mode::Reward_Item:
        case Mode::Energy: return Exit(false);
        case Mode::BoxFx:
        case Mode::BuyNotification:
        case Mode::Reward: return ContinueProcess();
        case Mode::Reward_ItemDetail: return HideRewardItemDetail();
        default: return;
    }
}

void GoodsDetailCtrlV2::OnBgClicked() {
    if (!CanInput()) return;
    // Narrower than Back: a stray tap beside the granted list or the energy pop-up does not close
    // it.
    switch (_mode) {
        case Mode::Detail:
        case Mode::Info: return Exit(false);
        case Mode::BoxFx:
        case Mode::Reward: return ContinueProcess();
        default: return;
    }
}

void GoodsDetailCtrlV2::OnBoxOpened() {
    // A tap may already have skipped the effect; without this test its end would push the flow one
    // step too far.
    if (_mode == Mode::BoxFx) ContinueProcess();
}

void GoodsDetailCtrlV2::OnBuyClicked() {
    if (!CanInput()) return;
    // The first group can be bought again from the granted list, the second only from the detail.
    // A second tap during Mode::Buy fits neither and is dropped. Gems are not listed, as HandleGem
    // buys without a detail.
    switch (_rewardType) {
        case ShopRewardType::Energy:
        case ShopRewardType::Scroll:
        case ShopRewardType::Item:
        case ShopRewardType::Token:
        case ShopRewardType::Buff:
            if (_mode == Mode::Detail || _mode == Mode::Reward_Item) ContinueProcess();
            return;
        case ShopRewardType::Gold:
        case ShopRewardType::StarterPack:
        case ShopRewardType::Month:
        case ShopRewardType::MonthReward:
        case ShopRewardType::Package:
        case ShopRewardType::LimitedPackage:
            if (_mode == Mode::Detail) ContinueProcess();
            return;
        default: return;
    }
}

void GoodsDetailCtrlV2::ShowRewardItemDetail(int itemId, bool onlyItemList) {
    if (!CanInput() || _mode != Mode::Reward_Item) return;
    // The mode changes only if the view did open the detail; otherwise the next Back would close a
    // detail nobody sees instead of leaving the list.
    if (_args.view && _args.view->ShowRewardItemDetail(itemId, onlyItemList)) _mode = Mode::Reward_ItemDetail;
}

void GoodsDetailCtrlV2::HideRewardItemDetail() {
    if (!CanInput() || _mode != Mode::Reward_ItemDetail) return;
    if (_args.view) _args.view->HideRewardItemDetail();
    _mode = Mode::Reward_Item;
}

void GoodsDetailCtrlV2::OnGemToEnergyClicked() {
    if (!CanInput() || _mode != Mode::Energy) return;
    // The answer carries only success or failure, so the button used is remembered here for the
    // view to pick the right reward and particle start.
    _onAdToEnergy = false;
    RequestBuyEnergy(_args.gemToEnergy);
}

void GoodsDetailCtrlV2::OnAdToEnergyClicked() {
    if (!CanInput() || _mode != Mode::Energy) return;
    _onAdToEnergy = true;
    RequestBuyEnergy(_args.adToEnergy);
}

void GoodsDetailCtrlV2::RequestBuyEnergy(const std::function<void()>& requester) {
    if ((_args.isLocked && _args.isLocked()) || !requester) return;
    // Set before the call, because the requester may answer at once; set after it, the flag would
    // undo that answer's reset and block later requests.
    _waitResponse = true;
    Call(requester);
}

void GoodsDetailCtrlV2::OnBuyEnergyResponse(bool success) {
    if (_args.buyEnergyView) _args.buyEnergyView->OnBuyEnergyResponse(success, _onAdToEnergy);
    _waitResponse = false;
}

void GoodsDetailCtrlV2::ShowBuyEnergy() {
    if (_args.buyEnergyView) _args.buyEnergyView->Show();
}

void GoodsDetailCtrlV2::HideBuyEnergy() {
    if (_args.buyEnergyView) _args.buyEnergyView->Hide();
}

bool GoodsDetailCtrlV2::Buy() {
    // Each refusal answers false, which ContinueProcess turns into an Exit.
    if (!_shopItem || _waitResponse || (_args.isLocked && _args.isLocked())) return false;
    const bool claim = _rewardType == ShopRewardType::MonthReward;
    if (!claim && !_args.buy) return false;
    // Room is checked before anything is sent, so a full inventory stops the purchase before it is
    // paid.
    if (HoldsItems(*_shopItem)) {
        if (IsTooMany(IngameRule::MaxItemCount)) return false;
    } else if (_shopItem->rewardType() == ShopRewardType::Wyvel) {
        if (IsTooMany(IngameRule::MaxCardCount)) return false;
    } else if (claim && MonthRewardCount() < 1) {
        return false;
    }
    _waitResponse = true;
    if (_args.view) _args.view->Block();
    if (claim) {
        ClaimMonthReward();
    } else {
        // The pointer leads into _shopItem, which Exit resets, so it is good only while this flow
        // is open.
        Call(_args.buy, &*_shopItem, _discountNumber);
    }
    // True means that the request was sent, not that it succeeded; the answer may even have closed
    // the flow by now.
    return true;
}

// The month pack is paid once; each day's reward is claimed from the data manager, and never bought again.
void GoodsDetailCtrlV2::ClaimMonthReward() {
    DataMngr* data = DataMngr::instance();
    // Reported as a failed purchase, so the view is told and the flow closes by the usual way.
    if (!data) return OnBuyResponse(false, {});
    // The answer can come after this controller or the data manager has gone, so the controller is
    // held by a handle and tested, and the manager is looked up again.
    data->GetMonthReward([self = Handle(this)](bool success) {
        const DataMngr* answered = DataMngr::instance();
        if (self) self->OnBuyResponse(success && answered, answered ? answered->rewards : std::vector<Reward>());
    });
}

bool GoodsDetailCtrlV2::GetByAd() {
    if (!_shopItem || _waitResponse || (_args.isLocked && _args.isLocked()) || !_args.getByAd) return false;
    if (_shopItem->rewardType() == ShopRewardType::Item && IsTooMany(IngameRule::MaxItemCount)) return false;
    if (_shopItem->rewardType() == ShopRewardType::Wyvel && IsTooMany(IngameRule::MaxCardCount)) return false;
    // Handlers set Mode::BuyNotification before they call this, since OnAdResponse continues only
    // from that mode.
    _waitResponse = true;
    if (_args.view) _args.view->Block();
    Call(_args.getByAd, &*_shopItem);
    return true;
}

void GoodsDetailCtrlV2::OnBuyResponse(bool success, const std::vector<Reward>& rewards) {
    if (_args.view) _args.view->OnBuyResponse(success);
    if (success) {
        // The flag is used up here, so one purchase counts once. The first paid purchase is sent
        // with 0 and raises the number to 1, which the next one sends; a purchase by key leaves it
        // as it is.
        if (std::exchange(_canAddDiscountNumber, false)) ++_discountNumber;
        _rewards = rewards;
        // A late answer finds another mode, after an Exit for instance, and must not move the flow
        // on.
        if (_mode == Mode::Buy) ContinueProcess();
    } else {
        Exit(false);
    }
    // Cleared last, so no new request can start while the step above is still running.
    _waitResponse = false;
}

void GoodsDetailCtrlV2::OnAdResponse(bool success, const std::vector<Reward>& rewards) {
    if (_args.view) _args.view->OnBuyResponse(success);
    if (success) {
        _rewards = rewards;
        // The same guard for adverts, whose requests wait in Mode::BuyNotification. An advert does
        // not raise the discount number.
        if (_mode == Mode::BuyNotification) ContinueProcess();
    } else {
        Exit(false);
    }
    _waitResponse = false;
}

void GoodsDetailCtrlV2::CancelBuyRequest() {
    // Goods that can be bought again go back to their last granted list, at the same discount
    // number since nothing was bought; other kinds close.
    if (IsRepeatable()) {
        if (_mode == Mode::Buy) _mode = Mode::Reward_Item;
        if (_args.view && _shopItem) {
            const ShopItem* goods = &*_shopItem;
            switch (_rewardType) {
                case ShopRewardType::Token: _args.view->ShowLastTokenReward(goods, _discountNumber); break;
                case ShopRewardType::Item: _args.view->ShowLastItemReward(goods, _discountNumber); break;
                default: _args.view->ShowLastScrollReward(goods, _discountNumber); break;
            }
        }
    } else {
        if (_args.view) _args.view->OnBuyResponse(false);
        Exit(false);
    }
    _waitResponse = false;
}

void GoodsDetailCtrlV2::ContinueProcess() {
    // False stands both for a flow with no step left and for a step that could not be carried out;
    // either way the overlay closes.
    if (!HandleProcess()) Exit(false);
}

bool GoodsDetailCtrlV2::HandleProcess() {
    // Kinds not listed here have no flow, so Enter refuses them.
    switch (_rewardType) {
        case ShopRewardType::Gold:
        case ShopRewardType::Energy: return HandleGold();
        case ShopRewardType::Gem: return HandleGem();
        case ShopRewardType::Buff: return HandleBuff();
        case ShopRewardType::Scroll:
        case ShopRewardType::Token:
        case ShopRewardType::Item: return HandleRepeatable();
        case ShopRewardType::StarterPack:
        case ShopRewardType::Month:
        case ShopRewardType::Package:
        case ShopRewardType::LimitedPackage: return HandlePackage();
        case ShopRewardType::MonthReward: return HandleMonthReward();
        default: return false;
    }
}

bool GoodsDetailCtrlV2::IsRepeatable() const {
    return _rewardType == ShopRewardType::Scroll || _rewardType == ShopRewardType::Item ||
           _rewardType == ShopRewardType::Token;
}

bool GoodsDetailCtrlV2::CellOffersAd() const {
    // Both must agree: the cell has to offer the advert and the flow's own copy of the goods has
    // to allow it.
    return _goodsView && _goodsView->canGetByAd() && _shopItem && _shopItem->CanGetByAd();
}

// The tap on the buy-again cell does what the cell shows: an advert that is no longer there is refused by the shell,
// and never paid for with the price instead.
bool GoodsDetailCtrlV2::BuyAgainOffersAd() const {
    return _args.view && _args.view->BuyAgainOffersAd();
}

bool GoodsDetailCtrlV2::PaysByAd() const {
    return (_shopItem && _shopItem->costType() == ShopCostType::Ad) || CellOffersAd();
}

bool GoodsDetailCtrlV2::ShowRewardOfKind() {
    // The last step of a flow: no handler goes on from Mode::Reward, so the next tap closes it.
    _mode = Mode::Reward;
    if (!_args.view) return false;
    return _args.view->ShowReward(_rewardType, &*_shopItem, _goodsView ? _goodsView->GetParticleStartPos() : nullptr);
}

bool GoodsDetailCtrlV2::HandleGold() {
    // Paid goods go None, Detail, Buy, Reward. With an advert they go None, BuyNotification,
    // Reward, where BuyNotification is only the wait for the advert and shows no notice.
    switch (_mode) {
        case Mode::None:
            if (PaysByAd()) {
                _mode = Mode::BuyNotification;
                return GetByAd();
            }
            _mode = Mode::Detail;
            return _args.view && _args.view->ShowDetail(&*_shopItem, CellSettings(), false);
        // The mode is set before Buy is called, because an answer given inside that call moves on
        // only from Mode::Buy.
        case Mode::Detail: _mode = Mode::Buy; return Buy();
        case Mode::Buy:
        case Mode::BuyNotification: return ShowRewardOfKind();
        default: return false;
    }
}

bool GoodsDetailCtrlV2::HandleGem() {
    switch (_mode) {
        case Mode::None:
            if (PaysByAd()) {
                _mode = Mode::BuyNotification;
                return GetByAd();
            }
            _mode = Mode::Buy;
            return Buy();
        case Mode::Buy:
            _mode = Mode::BuyNotification;
            if (_args.view && _args.view->ShowBuyNotification(&*_shopItem)) return true;
            // The mode has already moved on, so this second pass goes straight to the reward when
            // the notice cannot be shown.
            return HandleGem();
        case Mode::BuyNotification: return ShowRewardOfKind();
        default: return false;
    }
}

bool GoodsDetailCtrlV2::HandleBuff() {
    // Tested only at the start: after the purchase the new buff is itself running, and the same
    // test would keep its reward from being shown.
    if (_mode == Mode::None) {
        const RewardFigure* reward = _shopItem->cachedReward();
        const DataMngr* data = DataMngr::instance();
        // One buff of a type runs at a time.
        if (!reward || reward->buffs.empty() || !data || data->GetBuffBuyRestTime(reward->buffs.front().type) >= 1)
            return false;
    }
    return HandleGold();
}

// Scrolls, tokens and items share one flow, bought again from the cell beside what they granted. Only an item's held
// key comes before an advert, and only an item opens a detail over its list.
bool GoodsDetailCtrlV2::HandleRepeatable() {
    const bool item = _rewardType == ShopRewardType::Item;
    switch (_mode) {
        case Mode::None:
            // An item with both an advert and a key on offer opens its detail here; a scroll with
            // the same two goes straight to the advert.
            if (CellOffersAd() && !(item && _shopItem->CanGetByToken())) {
                _mode = Mode::BuyNotification;
                return GetByAd();
            }
            _mode = Mode::Detail;
            return _args.view && _args.view->ShowDetail(&*_shopItem, CellSettings(), true);
        case Mode::Detail:
            // Has to come before Buy, whose answer reads the flag and may arrive inside the call.
            UpdateCanAddDiscountNumber();
            _mode = Mode::Buy;
            return Buy();
        case Mode::Buy:
        case Mode::BuyNotification:
            _mode = Mode::BoxFx;
            if (_args.view && _args.view->ShowBoxFx(_shopItem->id)) return true;
            // Without the effect nothing would report its end, so the flow goes on at once from
            // Mode::BoxFx to the granted list.
            return HandleRepeatable();
        case Mode::BoxFx: _mode = Mode::Reward_Item; return ShowGranted();
        // Buying again loops through Buy, BoxFx and back to this mode until Back closes the list.
        case Mode::Reward_Item:
            UpdateCanAddDiscountNumber();
            if (BuyAgainOffersAd()) {
                _mode = Mode::BuyNotification;
                return GetByAd();
            }
            _mode = Mode::Buy;
            return Buy();
        case Mode::Reward_ItemDetail:
            if (!item) return false;
            HideRewardItemDetail();
            return true;
        default: return false;
    }
}

// Lists what the last purchase granted, walking the data manager's queue from its end.
bool GoodsDetailCtrlV2::ShowGranted() {
    if (!_args.view) return false;
    if (_rewardType == ShopRewardType::Scroll) {
        std::vector<Scroll> scrolls;
        // Rewards queued as A, B, C are listed as C, B, A; other kinds in the same grant are left
        // out.
        for (auto reward = _rewards.rbegin(); reward != _rewards.rend(); ++reward) {
            if (reward->type == RewardType::Scroll) scrolls.emplace_back(reward->id, reward->count);
        }
        return _args.view->ShowScrollReward(std::move(scrolls), &*_shopItem, _discountNumber);
    }
    if (_rewardType == ShopRewardType::Token) {
        std::vector<Token> tokens;
        for (auto reward = _rewards.rbegin(); reward != _rewards.rend(); ++reward) {
            if (reward->type == RewardType::Token) tokens.emplace_back(reward->id, reward->count);
        }
        return _args.view->ShowTokenReward(std::move(tokens), &*_shopItem, _discountNumber);
    }
    std::vector<std::shared_ptr<Item>> items;
    const DataMngr* data = DataMngr::instance();
    for (auto reward = _rewards.rbegin(); reward != _rewards.rend() && data; ++reward) {
        if (reward->type != RewardType::Item) continue;
        // The reward holds only an id, so an item the data manager does not find for it is left
        // out of the list.
        if (std::shared_ptr<Item> item = data->GetUserItem(reward->id)) items.push_back(std::move(item));
    }
    return _args.view->ShowItemReward(std::move(items), &*_shopItem, _discountNumber);
}

bool GoodsDetailCtrlV2::HandlePackage() {
    switch (_mode) {
        case Mode::None:
        case Mode::Detail: _mode = Mode::Buy; return Buy();
        case Mode::Buy:
            // After the purchase a pack shows its notice, then the box effect, then the rewards; a
            // step the view cannot show is passed over by calling this again with the mode already
            // advanced.
            _mode = Mode::BuyNotification;
            if (_args.view && _args.view->ShowBuyNotification(&*_shopItem)) return true;
            return HandlePackage();
        case Mode::BuyNotification:
            _mode = Mode::BoxFx;
            if (_args.view && _args.view->ShowBoxFx(_shopItem->id)) return true;
            return HandlePackage();
        case Mode::BoxFx:
            // Gold with a scroll opens the granted list, while gold with gems goes to the plain
            // reward view. Packs are not bought again from that list, as OnBuyClicked takes them
            // only from the detail.
            if (HasRandomRewardItem()) {
                _mode = Mode::Reward_Item;
                return _args.view && _args.view->ShowReward(_rewards, &*_shopItem, _discountNumber);
            }
            return ShowRewardOfKind();
        case Mode::Reward_ItemDetail: HideRewardItemDetail(); return true;
        default: return false;
    }
}

bool GoodsDetailCtrlV2::HandleMonthReward() {
    switch (_mode) {
        case Mode::None:
        case Mode::Detail: _mode = Mode::Buy; return Buy();
        case Mode::Buy:
        // Passes through Mode::BoxFx without playing the effect, so a claimed reward appears as
        // soon as the answer is in.
        case Mode::BuyNotification: _mode = Mode::BoxFx; return HandleMonthReward();
        case Mode::BoxFx: return ShowRewardOfKind();
        default: return false;
    }
}

void GoodsDetailCtrlV2::UpdateCanAddDiscountNumber() {
    if (!IsRepeatable() || !_shopItem) return;
    // Only a purchase at the price counts towards the discount; one that an advert or a key could
    // cover does not.
    _canAddDiscountNumber = !_shopItem->CanGetByAd() && !_shopItem->CanGetByToken();
}

bool GoodsDetailCtrlV2::HasRandomRewardItem() const {
    // An empty grant answers false, so a pack then takes the plain reward view.
    return std::ranges::any_of(_rewards, [](const Reward& reward) {
        return reward.type == RewardType::Item || reward.type == RewardType::Scroll || reward.type == RewardType::Token;
    });
}

}  // namespace Ostrevan::Outgame
