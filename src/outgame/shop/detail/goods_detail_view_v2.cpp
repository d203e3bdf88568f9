/*
 * Draws each stage of a purchase as one part of a single overlay: waiting cover, detail pop-up,
 * info panel, notification, box effect and the reveals. Most show methods first close the other
 * parts through the two-argument `Hide`, then fill and activate their own part, and finish with
 * `Show()`, which turns on the overlay's node. Their bool result tells the caller whether there is
 * something to look at. Clicks go out through the callbacks given to `SetClickHandlers`, and the
 * ends of some animations are reported through the same callbacks. Particles may be reserved while
 * a reveal is open; they take off when the no-argument `Hide()` closes the overlay.
 */
#include "outgame/shop/detail/goods_detail_view_v2.h"

#include "core/text/db_local.h"
#include "outgame/collection/cards/token_list_view_v2.h"
#include "outgame/collection/items/item_detail_view_v2.h"
#include "outgame/collection/lists/item_list_view_v2.h"
#include "outgame/screens/i_mode_ctrl_v2.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "outgame/shop/box/box_open_v2.h"
#include "outgame/shop/detail/buy_goods_view_v2.h"
#include "outgame/shop/goods/goods_reward_list_view_v2.h"
#include "outgame/shop/scroll_list_view_v2.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {
namespace {

constexpr float kHideDelay = 0.5f;  // The reserved particles take off before the view goes.
// Takes one argument, the goods' name, while the amount text below takes two: the number first,
// then the currency's name.
constexpr int kBoughtGoodsText = 3049;
constexpr int kBoughtAmountText = 3050;
constexpr int kGoldName = 4013;
constexpr int kGemName = 4014;

void RefreshTopBars() {
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
}

// A missing component gives null, so passing the result to `Hide` as the part to keep then closes
// everything.
const Node* NodeOf(const Component* component) {
    return component ? component->node() : nullptr;
}

// Plain nodes bind to this overload, since a non-template is preferred over the template below on
// an equal match. Views go to the template and are closed through their own `Hide()` instead of
// being switched off from outside.
void HideUnless(const Node* ignore, Node* part) {
    if (part && part != ignore) part->SetActive(false);
}

template <class View>
void HideUnless(const Node* ignore, View* part) {
    if (part && part->node() != ignore) part->Hide();
}

// Has a name of its own because a goods cell is closed with `HideView()`, not with the `Hide()`
// that the template calls.
void HideCellUnless(const Node* ignore, GoodsViewV2* cell) {
    if (cell && cell->node() != ignore) cell->HideView();
}

std::string TextOf(int textId) {
    const DbLocal* texts = DbLocal::instance();
    return texts ? texts->GetStr(textId) : std::string();
}

}  // namespace

// Wires the parts once for all stages. Callbacks that several parts share are copied into each;
// only those with a single receiver are moved. Parts that are not set are skipped.
void GoodsDetailViewV2::SetClickHandlers(Callback buyClickHandler, Callback backClickHandler, Callback bgClickHandler,
                                         Callback fxBoxOpenCallback, Callback /*resvMonthPackDailyReward*/,
                                         Callback /*showMonthPackDailyReward*/,
                                         ShowItemDetailHandler showItemRewardDetail, Callback hideItemRewadDetail) {
    // Kept as well as handed out, because the end of the gold particles and the second callback of
    // the box effect also call it. To the controller, these look like a click on the background.
    _bgClickHandler = bgClickHandler;
    _fxBoxOpenCallback = std::move(fxBoxOpenCallback);
    if (_rewardList) {
        _rewardList->SetHandlers(
            backClickHandler, bgClickHandler,
            [showItemRewardDetail](int itemId) { Call(showItemRewardDetail, itemId, false); },
            [self = Handle(this)](RewardType type, const Node* startPos, int count, int dbKey) {
                if (self) self->ResvParticles(type, startPos, count, dbKey);
            });
    }
    if (_scrollList) _scrollList->SetClickHandlers(backClickHandler, bgClickHandler);
    if (_tokenList) _tokenList->SetClickHandlers(backClickHandler, bgClickHandler);
    if (_itemList) {
        _itemList->SetClickHandlers(backClickHandler, bgClickHandler,
                                    [showItemRewardDetail](int itemId) { Call(showItemRewardDetail, itemId, true); });
    }
    if (_itemDetail) _itemDetail->SetClickHandlers({}, {}, backClickHandler, bgClickHandler, {});
    SetClickHandler(_itemDetailClose, std::move(hideItemRewadDetail));
    for (GoodsViewV2* cell :
         {_scrollBuyAgain.get(), _itemListBuyAgain.get(), _itemBuyAgain.get(), _tokenBuyAgain.get()})
        if (cell) cell->SetBuyClickHandler(buyClickHandler);
    for (BuyGoodsViewV2* detail : DetailPopups())
        if (detail) detail->SetClickHandlers(buyClickHandler, backClickHandler, bgClickHandler);
    for (ButtonHandler* button : {_back.get(), _normalChestInfoCloseButton.get(), _magicChestInfoCloseButton.get(),
                                  _tokenBoxInfoCloseButton.get(), _scrollBoxInfoCloseButton.get(),
                                  _buffInfoCloseButton.get(), _buyNotiButton.get()})
        SetClickHandler(button, backClickHandler);
    SetClickHandler(_background, bgClickHandler);
    SetClickHandler(_normalChestInfoBackground, bgClickHandler);
}

// The one list of pop-ups that both the wiring and the hiding walk through. A pop-up left out of
// it would get no click handlers and would stay open when another part is shown. Entries may be
// null, so users check each one. The size is part of the type and has to grow with the list.
std::array<BuyGoodsViewV2*, 13> GoodsDetailViewV2::DetailPopups() const {
    return {_packageBeginnerDetail,
            _packageExpertDetail,
            _packageAdvandedDetail,
            _packageConquerorDetail,
            _starterPackDetail,
            _monthPackDetail,
            _item1PackageDetail,
            _item2PackageDetail,
            _item3PackageDetail,
            _itemset1PackageDetail,
            _itemset2PackageDetail,
            _itemset3PackageDetail,
            _goodsDetail};
}

// Closes the whole overlay, in two steps if particles are reserved: the first call launches them
// and returns with the view still up, and `HidingLater` calls again after the delay. With nothing
// reserved it closes at once.
void GoodsDetailViewV2::Hide() {
    if (_particleResver && _particleResver->HasResvdParticles()) {
        _particleResver->StartResvdParticles();
        // A second call during the wait restarts the delay instead of leaving two timers running.
        _delayedHide.Stop();
        _delayedHide = StartStep(HidingLater());
        return;
    }
    node()->SetActive(false);
    // The parts are closed too, so that the next `Show()` does not bring back the last stage.
    Hide(nullptr, false);
}

Task GoodsDetailViewV2::HidingLater() {
    co_await Seconds(kHideDelay);
    // Goes through the full `Hide()` again, so particles reserved during the wait are launched as
    // well and get a delay of their own.
    Hide();
}

// Drops only the pending close; particles that were already launched are not called back.
void GoodsDetailViewV2::CancelDelayedHide() {
    _delayedHide.Stop();
}

// Closes the parts but leaves the overlay's own node as it is. `ignore` is the node of the one
// part to keep, and null keeps none. A list and its buy-again cell count as one group: keeping the
// list leaves its cell untouched too. `skipBoxFx` spares the box effect when `ignore` is already
// taken by something else.
void GoodsDetailViewV2::Hide(const Node* ignore, bool skipBoxFx) {
    if (NodeOf(_rewardList) != ignore && _rewardList) _rewardList->Hide();
    if (NodeOf(_scrollList) != ignore) {
        HideUnless(ignore, _scrollList.get());
        HideCellUnless(ignore, _scrollBuyAgain);
    }
    if (NodeOf(_itemList) != ignore) {
        HideUnless(ignore, _itemList.get());
        HideCellUnless(ignore, _itemListBuyAgain);
    }
    if (NodeOf(_itemDetail) != ignore) {
        HideUnless(ignore, _itemDetail.get());
        HideCellUnless(ignore, _itemBuyAgain);
        if (_itemDetailClose) HideUnless(ignore, _itemDetailClose->node());
    }
    if (NodeOf(_tokenList) != ignore) {
        HideUnless(ignore, _tokenList.get());
        HideCellUnless(ignore, _tokenBuyAgain);
    }
    for (BuyGoodsViewV2* detail : DetailPopups()) HideUnless(ignore, detail);
    if (!skipBoxFx) HideUnless(ignore, _fx_box.get());
    for (Node* part : {_starterPackReward.get(), _monthPackReward.get(), _normalChestInfo.get(), _magicChestInfo.get(),
                       _tokenBoxInfo.get(), _scrollBoxInfo.get(), _buffInfo.get(), _buyNotification.get()})
        HideUnless(ignore, part);
    // Each change of stage therefore also lifts the waiting cover.
    Unblock();
}

void GoodsDetailViewV2::Block() {
    // A flow that starts again within the half second of a closing one keeps its view.
    CancelDelayedHide();
    Hide(nullptr, false);
    // Has to follow `Hide`, which ends by switching this same cover off.
    SetActive(_waiting, true);
    Show();
}

void GoodsDetailViewV2::Unblock() {
    SetActive(_waiting, false);
}

// Any show wins over a close that is still waiting; otherwise the delayed `Hide()` would shut the
// newly opened stage.
void GoodsDetailViewV2::Show() {
    CancelDelayedHide();
    node()->SetActive(true);
}

// Lifts the cover only; the reveal is chosen by the caller. The sound is skipped when the overlay
// is not visible.
void GoodsDetailViewV2::OnBuyResponse(bool success) {
    Unblock();
    if (!success) return RefreshTopBars();
    if (node()->IsActiveInTree()) SoundMngr::Play(SoundType::BuySuccess);
}

// Packages are told apart by the last digit of their id: 1005 % 10 is 5, which gives
// `_packageExpertDetail`, and an id ending in 0 gives `_item3PackageDetail`. The two package kinds
// read the digit differently, so 1 to 3 are valid for a limited package but give null for a plain
// one. Kinds without a pop-up of their own share `_goodsDetail`.
BuyGoodsViewV2* GoodsDetailViewV2::DetailPopupOf(const ShopItem& shopItem) const {
    const int lastDigit = shopItem.id % 10;
    switch (shopItem.rewardType()) {
        case ShopRewardType::StarterPack: return _starterPackDetail;
        case ShopRewardType::Month:
        case ShopRewardType::MonthReward: return _monthPackDetail;
        case ShopRewardType::Package:
            switch (lastDigit) {
                case 0: return _item3PackageDetail;
                case 4: return _packageBeginnerDetail;
                case 5: return _packageExpertDetail;
                case 6: return _packageAdvandedDetail;
                case 7: return _packageConquerorDetail;
                case 8: return _item1PackageDetail;
                case 9: return _item2PackageDetail;
                default: return nullptr;
            }
        case ShopRewardType::LimitedPackage:
            switch (lastDigit) {
                case 1: return _itemset1PackageDetail;
                case 2: return _itemset2PackageDetail;
                case 3: return _itemset3PackageDetail;
                default: return nullptr;
            }
        default: return _goodsDetail;
    }
}

bool GoodsDetailViewV2::ShowDetail(const ShopItem* shopItem, const GoodsViewV2::SharedInfo& sharedInfo, bool ignoreAd) {
    if (!shopItem) {
        Hide(nullptr, false);
        return false;
    }
    BuyGoodsViewV2* popup = DetailPopupOf(*shopItem);
    // The chosen pop-up is spared, so showing it again does not close it first. Without one,
    // everything closes and the caller gets false.
    Hide(NodeOf(popup), false);
    if (!popup) return false;
    popup->Show(shopItem, sharedInfo, ignoreAd);
    Show();
    return true;
}

// Works from the shop id alone and picks the panel by the kind of reward. False means that no
// panel fits; by then the parts that were open are already closed.
bool GoodsDetailViewV2::ShowInfo(int shopId) {
    Hide(nullptr, false);
    const DbShop* shop = DbShop::instance();
    const RewardFigure* reward = shop ? shop->GetCachedRewardFigure<RewardFigure>(shopId) : nullptr;
    if (!reward) return false;
    Node* info = nullptr;
    switch (reward->rewardType()) {
        case RewardType::Item:
            // Item goods have two panels, and the record's `order` column decides: 1 opens the
            // normal chest's, any other value the magic chest's.
            info = shop->GetInt(shop->GetRecord(shopId), DbShop_Int::order) == 1 ? _normalChestInfo : _magicChestInfo;
            break;
        case RewardType::Scroll: info = _scrollBoxInfo; break;
        case RewardType::Token: info = _tokenBoxInfo; break;
        case RewardType::Buff: info = _buffInfo; break;
        default: return false;
    }
    if (!info) return false;
    info->SetActive(true);
    Show();
    return true;
}

bool GoodsDetailViewV2::ShowBuyNotification(const ShopItem* shopItem) {
    Hide(nullptr, false);
    if (!shopItem || !_buyNotification) return false;
    _buyNotification->SetActive(true);
    if (_buyNotiLocal) {
        const RewardFigure* reward = shopItem->cachedReward();
        switch (shopItem->rewardType()) {
            case ShopRewardType::Gem:
                // For 80 gems the text gets 80 and the gem's name. Goods without a cached reward
                // show 0.
                _buyNotiLocal->SetTextId(kBoughtAmountText, {reward ? reward->gem : 0, TextOf(kGemName)});
                break;
            case ShopRewardType::Gold:
                _buyNotiLocal->SetTextId(kBoughtAmountText, {reward ? reward->gold : 0, TextOf(kGoldName)});
                break;
            default:
                _buyNotiLocal->SetTextId(kBoughtGoodsText,
                                         {DbShop::instance()->GetLocalStr(shopItem->dbShop(), DbShop_Local::name)});
                break;
        }
    }
    Show();
    return true;
}

// The first callback reports the opening of the box to the controller, which can then ask for the
// reveal.
bool GoodsDetailViewV2::ShowBoxFx(int shopId) {
    Hide(NodeOf(_fx_box), false);
    if (!_fx_box) return false;
    // Done by hand because this method does not go through `Show()`, which would otherwise cancel
    // the pending close.
    CancelDelayedHide();
    _fx_box->Show(
        shopId,
        [self = Handle(this)] {
            if (self) Call(self->_fxBoxOpenCallback);
        },
        [self = Handle(this)] {
            if (self) Call(self->_bgClickHandler);
        });
    return true;
}

// Reveals a mixed grant in one list. It has no buy-again cell, so the discount count is not used.
// The box effect is left running behind it, as in the other reveals.
bool GoodsDetailViewV2::ShowReward(const std::vector<Reward>& rewards, const ShopItem* shopItem,
                                   int /*discountNumber*/) {
    Hide(NodeOf(_fx_box), false);
    if (_rewardList && shopItem) {
        // The list sorts what it is given; the controller keeps its own order.
        std::vector<Reward> shown = rewards;
        _rewardList->Set(*shopItem, shown);
    }
    SoundMngr::Play(SoundType::BuyItemSuccess);
    Show();
    return true;
}

// Handles rewards that are shown by particles or by a fixed panel. True means that something stays
// open for the player: the gold pop-up or a pack's panel. Gems, energy, buffs and the month reward
// give false even when their particles fly, so the caller must not read false as a failed grant.
bool GoodsDetailViewV2::ShowReward(ShopRewardType rewardType, const ShopItem* shopItem, const Node* particleStartPos) {
    // Without a given start, particles leave from the reward list's node. Gold ignores this and
    // starts from its own pop-up.
    const Node* start = particleStartPos ? particleStartPos : NodeOf(_rewardList);
    const RewardFigure* reward = shopItem ? shopItem->cachedReward() : nullptr;
    bool shown = false;
    switch (rewardType) {
        case ShopRewardType::Gold:
            Hide(NodeOf(_goodsDetail), false);
            if (reward && _goodsDetail && _particle && reward->gold >= 1) {
                // The detail pop-up stays until the gold has landed; then the overlay closes.
                _particle->SpreadParticles(RewardType::Gold, 0, reward->gold, _goodsDetail->GetParticleStartPos(), true,
                                           {}, _bgClickHandler);
                shown = true;
            }
            break;
        case ShopRewardType::Gem:
            if (reward && start && _particle && reward->gem >= 1)
                _particle->SpreadParticles(RewardType::Gem, 0, reward->gem, start, true);
            break;
        case ShopRewardType::Energy:
            if (reward && start && _particle && reward->energy >= 1)
                _particle->SpreadParticles(RewardType::Energy, 0, reward->energy, start, true);
            break;
        case ShopRewardType::Buff:
            if (reward && start && _particle && !reward->buffs.empty())
                _particle->SpreadParticles(RewardType::Buff, static_cast<int>(reward->buffs.front().type), 1, start,
                                           true);
            break;
        case ShopRewardType::StarterPack:
        case ShopRewardType::Month: {
            Hide(NodeOf(_fx_box), false);
            Node* panel = rewardType == ShopRewardType::StarterPack ? _starterPackReward : _monthPackReward;
            SetActive(panel, true);
            // Reserved, not launched: the particles wait until the player closes the panel and
            // `Hide()` runs.
            ResvParticles(rewardType, reward);
            shown = panel != nullptr;
            break;
        }
        case ShopRewardType::MonthReward:
            if (_particleResver && start) {
                const DbShop* shop = DbShop::instance();
                // The daily reward's figure comes from the shop table, not from `shopItem`, whose
                // own figure is that of the goods bought. Both currency positions are null, so
                // only the common start is given.
                _particleResver->ResvParticles(shop ? shop->GetCachedRewardFigure_MonthReward() : nullptr, nullptr,
                                               nullptr, start);
            }
            break;
        default: break;
    }
    RefreshTopBars();
    if (shown) Show();
    return shown;
}

// Null goods mean that no repeat is offered, and the cell is hidden.
void GoodsDetailViewV2::SetBuyAgain(GoodsViewV2* cell, const ShopItem* shopItem, int discountNumber) {
    if (!cell) return;
    if (!shopItem) return cell->HideView();
    // Without a group's settings, and with the purchases so far, so that it shows the next discounted price.
    cell->Set(shopItem, GoodsViewV2::SharedInfo{}, discountNumber, false);
}

bool GoodsDetailViewV2::ShowScrollReward(std::vector<Scroll> scrolls, const ShopItem* shopItem, int discountNumber) {
    Hide(NodeOf(_fx_box), false);
    // An empty grant is refused here, whereas `ShowTokenReward` opens its list even without
    // tokens.
    if (scrolls.empty() || !_scrollList) return false;
    _scrollList->Set(scrolls);
    SetBuyAgain(_scrollBuyAgain, shopItem, discountNumber);
    RefreshTopBars();
    SoundMngr::Play(SoundType::BuyItemSuccess);
    Show();
    return true;
}

bool GoodsDetailViewV2::ShowTokenReward(std::vector<Token> tokens, const ShopItem* shopItem, int discountNumber) {
    Hide(NodeOf(_fx_box), false);
    if (!_tokenList) return false;
    // Points at this call's own copy, which is gone once the method returns.
    _tokenList->Set(&tokens);
    SetActive(_tokenList.get(), true);
    SetBuyAgain(_tokenBuyAgain, shopItem, discountNumber);
    RefreshTopBars();
    SoundMngr::Play(SoundType::BuyItemSuccess);
    Show();
    return true;
}

bool GoodsDetailViewV2::ShowItemReward(std::vector<std::shared_ptr<Item>> items, const ShopItem* shopItem,
                                       int discountNumber) {
    // Checked before anything is hidden, so an empty grant leaves the current stage on screen. One
    // item goes straight to the detail view; two or more open the list.
    if (items.empty()) return false;
    if (items.size() == 1) return ShowItemReward(items.front()->id, shopItem, discountNumber);
    Hide(NodeOf(_fx_box), false);
    if (!_itemList) return false;
    _itemList->Set(items);
    SetActive(_itemList.get(), true);
    SetBuyAgain(_itemListBuyAgain, shopItem, discountNumber);
    RefreshTopBars();
    SoundMngr::Play(SoundType::BuyItemSuccess);
    Show();
    return true;
}

bool GoodsDetailViewV2::ShowItemReward(int itemId, const ShopItem* shopItem, int discountNumber) {
    Hide(NodeOf(_fx_box), false);
    if (!_itemDetail) return false;
    _itemDetail->Set(itemId, nullptr, false, false);
    SetActive(_itemDetail.get(), true);
    SetBuyAgain(_itemBuyAgain, shopItem, discountNumber);
    RefreshTopBars();
    SoundMngr::Play(SoundType::BuyItemSuccess);
    Show();
    return true;
}

// Brings back a list without filling it again, so it relies on the contents from the last reveal
// still being there. Only the buy-again cell is set anew, since its price follows the discount
// count. Nothing new was granted, so there is no sound and no refresh of the top bars.
bool GoodsDetailViewV2::ShowLastList(Component* list, GoodsViewV2* buyAgain, const ShopItem* shopItem,
                                     int discountNumber) {
    Hide(NodeOf(_fx_box), false);
    if (!list) return false;
    SetActive(list, true);
    SetBuyAgain(buyAgain, shopItem, discountNumber);
    Show();
    return true;
}

bool GoodsDetailViewV2::ShowLastScrollReward(const ShopItem* shopItem, int discountNumber) {
    return ShowLastList(_scrollList, _scrollBuyAgain, shopItem, discountNumber);
}

bool GoodsDetailViewV2::ShowLastTokenReward(const ShopItem* shopItem, int discountNumber) {
    return ShowLastList(_tokenList, _tokenBuyAgain, shopItem, discountNumber);
}

bool GoodsDetailViewV2::ShowLastItemListReward(const ShopItem* shopItem, int discountNumber) {
    return ShowLastList(_itemList, _itemListBuyAgain, shopItem, discountNumber);
}

bool GoodsDetailViewV2::ShowLastItemReward(const ShopItem* shopItem, int discountNumber) {
    const RewardFigure* reward = shopItem ? shopItem->cachedReward() : nullptr;
    // Mirrors the split in `ShowItemReward`, but counts the items in the goods' cached figure
    // because the granted ones are not passed in: two items reopen the list, one or none the
    // detail.
    if (reward && reward->items.size() > 1) return ShowLastItemListReward(shopItem, discountNumber);
    return ShowLastList(_itemDetail, _itemBuyAgain, shopItem, discountNumber);
}

bool GoodsDetailViewV2::ShowRewardItemDetail(int itemId, bool onlyItemList) {
    // The list under the detail takes the `ignore` place, so the box effect has to be spared
    // through the second argument.
    Hide(onlyItemList ? NodeOf(_itemList) : NodeOf(_rewardList), true);
    if (!_itemDetail) return false;
    _itemDetail->Set(itemId, nullptr, false, false);
    SetActive(_itemDetail.get(), true);
    // `Hide` has just switched the close button off with the rest of the detail's group, so it is
    // turned on again here, for a positive id only.
    if (itemId > 0 && _itemDetailClose) _itemDetailClose->node()->SetActive(true);
    Show();
    return true;
}

bool GoodsDetailViewV2::BuyAgainOffersAd() const {
    return std::ranges::any_of(BuyAgainCells(), [](const GoodsViewV2* cell) {
        // A cell counts only while it is visible, so a hidden one cannot offer an advert through
        // what it was last set to.
        return cell && cell->node()->IsActiveInTree() && cell->canGetByAd();
    });
}

std::array<GoodsViewV2*, 4> GoodsDetailViewV2::BuyAgainCells() const {
    return {_scrollBuyAgain, _itemListBuyAgain, _itemBuyAgain, _tokenBuyAgain};
}

// Leaves the list that `ShowRewardItemDetail` kept open, so the player is back at it.
void GoodsDetailViewV2::HideRewardItemDetail() {
    if (_itemDetail) _itemDetail->Hide();
}

void GoodsDetailViewV2::ResvParticles(ShopRewardType rewardType, const RewardFigure* reward) {
    if (!reward || !_particleResver) return;
    // Each pack panel has its own gold and gem positions; for other kinds both stay null.
    const Node* gold = nullptr;
    const Node* gem = nullptr;
    if (rewardType == ShopRewardType::Month) {
        gold = _monthPackGoldParticlePos;
        gem = _monthPackGemParticlePos;
    } else if (rewardType == ShopRewardType::StarterPack) {
        gold = _starterPackGoldParticlePos;
        gem = _starterPackGemParticlePos;
    }
    _particleResver->ResvParticles(reward, gold, gem, nullptr);
}

void GoodsDetailViewV2::ResvParticles(RewardType rewardType, const Node* startPos, int count, int dbKey) {
    if (_particleResver) _particleResver->ResvParticles(rewardType, startPos, count, dbKey);
}

}  // namespace Ostrevan::Outgame
