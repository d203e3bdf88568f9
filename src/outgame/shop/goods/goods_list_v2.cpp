/*
 * Sorts the shop's items by reward kind into a fixed row of groups, lays the groups side by side
 * and refreshes their costs once a second. UpdateList starts a fill in each existing group and
 * adds each listed item to the group for its kind; LayOut then ends the fills and places the
 * groups. The last existing group stands in for kinds whose own group is absent, and its scroll
 * position is the one that gets reset.
 */
#include "outgame/shop/goods/goods_list_v2.h"

#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {

namespace {

using Kind = ShopRewardType;

constexpr int kDaySeconds = 86400;

// The index of each reward kind's group in the fixed order.
enum GroupIndex { kDayShop, kLimitPackage, kPackage, kEquipBox, kTokenBox, kBuff, kEnergy, kGold, kGem };

GroupIndex GroupOf(int rewardType) {
    switch (static_cast<Kind>(rewardType)) {
        case Kind::Gold: return kGold;
        case Kind::Gem: return kGem;
        case Kind::Energy: return kEnergy;
        case Kind::Scroll:
        case Kind::Item: return kEquipBox;
        case Kind::Token: return kTokenBox;
        case Kind::Buff: return kBuff;
        case Kind::DayShop: return kDayShop;
        case Kind::StarterPack:
        case Kind::LimitedPackage:
        case Kind::GrowthPack: return kLimitPackage;
        // Month, Package and any kind not named above share the package group.
        default: return kPackage;
    }
}

}  // namespace

void GoodsListV2::OnCreate() {
    StartStep(ResetScrollNextFrame());
}

Task GoodsListV2::ResetScrollNextFrame() {
    co_await NextFrame();
    if (_defaultGoodsGroup) _defaultGoodsGroup->ResetScrollPosition();
}

void GoodsListV2::OnEnable() {
    _refreshingCosts = StartStep(RefreshingCosts());
}

void GoodsListV2::OnDisable() {
    // The first UpdateList after the list is enabled again therefore resets the scroll position,
    // while refills in between leave it alone.
    _scrollUpdated = false;
    _dayShopTimer.Stop();
    _refreshingCosts.Stop();
}

void GoodsListV2::MakeGoodsGroups() {
    if (_goodsGroups) return;
    // The order must match GroupIndex, because GetGoodsGroup uses that enum as the index into this
    // array.
    _goodsGroups = {_dayShopGroup, _limitPackageGroup, _packageGroup, _equipBoxGroup, _tokenBoxGroup,
                    _buffGroup,    _energyGroup,       _goldGroup,    _gemGroup};
    for (auto group = _goodsGroups->rbegin(); group != _goodsGroups->rend(); ++group) {
        if (*group) {
            _defaultGoodsGroup = *group;
            break;
        }
    }
}

GoodsGroupV2* GoodsListV2::GetGoodsGroup(int rewardType) {
    MakeGoodsGroups();
    GoodsGroupV2* group = (*_goodsGroups)[GroupOf(rewardType)].get();
    return group ? group : _defaultGoodsGroup.get();
}

void GoodsListV2::SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler,
                                   GoodsHandler showInfoHandler, Callback bgClickHandler) {
    MakeGoodsGroups();
    for (GoodsGroupV2* group : *_goodsGroups) {
        if (group) group->SetClickHandlers(goodsClickHandler, showDetailHandler, showInfoHandler);
    }
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
}

void GoodsListV2::ShowList() {
    // Activation has to come first, as UpdateList returns at once for a list that is inactive in
    // the tree.
    node()->SetActive(true);
    UpdateList();
    // The shop's badge counts adverts that the player has not seen here.
    DataMngr* data = DataMngr::instance();
    if (data && data->cachedRewardableShopAd) data->cachedRewardableShopAd->Save(false);
}

void GoodsListV2::HideList() {
    node()->SetActive(false);
}

// _onlyForPackage splits the goods between two kinds of list: packages show only where it is set,
// other goods only where it is not. Without a user, the kinds that depend on one stay hidden.
bool GoodsListV2::IsListed(const ShopItem& item) const {
    const User* user = CurrentUser();
    switch (item.rewardType()) {
        case Kind::StarterPack: return _onlyForPackage && user && user->CanBuyStarterPack();
        case Kind::Month:
        case Kind::Package: return _onlyForPackage;
        case Kind::MonthReward: return false;
        // Only a rest of exactly 0 hides the item; a negative value keeps it listed.
        case Kind::LimitedPackage: return _onlyForPackage && user && user->GetRestShopLimit(item.id) != 0;
        case Kind::GrowthPack: return _onlyForPackage && user && user->IsGrowthOn();
        default: return !_onlyForPackage;
    }
}

void GoodsListV2::UpdateList() {
    if (!node()->IsActiveInTree()) return;
    DataMngr* data = DataMngr::instance();
    if (!_goodsPrefab || !data) return HideList();
    MakeGoodsGroups();

    // A day shop that falls back on the default group has no day to count down.
    if (_dayShopGroup && GetGoodsGroup(static_cast<int>(Kind::DayShop)) == _dayShopGroup.get()) {
        _dayShopGroup->SetTimer(kDaySeconds);
        // Each refill replaces the pending wait, so several refills in a day still lead to one
        // call of the handler.
        _dayShopTimer.Stop();
        const ServerTimeUtil* clock = ServerTimeUtil::instance();
        _dayShopTimer = StartStep(DayShopTimer(clock ? clock->GetRestTime(kDaySeconds, 0) : 0));
    }

    for (auto group = _goodsGroups->rbegin(); group != _goodsGroups->rend(); ++group) {
        // Groups that get no goods this time start a fill too, so that LayOut hides the cells left
        // from the last one.
        if (*group) (*group)->MakeGridCtrl(_goodsPrefab.get());
    }
    for (const ShopItem& item : data->GetShopItems()) {
        if (!IsListed(item)) continue;
        if (GoodsGroupV2* group = GetGoodsGroup(static_cast<int>(item.rewardType()))) group->AddGoods(&item);
    }
    LayOut();

    if (!_scrollUpdated && _defaultGoodsGroup) {
        _scrollUpdated = true;
        _defaultGoodsGroup->ResetScrollPosition();
    }
}

void GoodsListV2::LayOut() {
    if (_groundBgMargin <= 0 && _interGroupSpace <= 0) {
        for (GoodsGroupV2* group : *_goodsGroups) {
            if (group) group->FinalizeAddGoods();
        }
        return;
    }
    float nextPosX = 0;
    bool placedStart = false;
    for (GoodsGroupV2* group : *_goodsGroups) {
        if (!group) continue;
        if (!placedStart && group->grid()) {
            // The strip starts where the first group with a grid already stands. UpdatePos writes
            // that same x back, so repeated layouts do not drift.
            nextPosX = group->grid()->node()->LocalPosition().x;
            placedStart = true;
        }
        // Leftover cells must be hidden before UpdatePos counts the cells for the width.
        group->FinalizeAddGoods();
        group->UpdatePos(nextPosX, _groundBgMargin, _interGroupSpace, nextPosX);
    }
    // This waits for the end of the loop because UpdatePos shows and hides the tabs.
    if (_tabGrid) _tabGrid->Reposition();
}

Task GoodsListV2::DayShopTimer(int seconds) {
    co_await RealSeconds(static_cast<float>(seconds));
    // A rest of 0, which is also the value without a clock, ends here; otherwise a handler that
    // refills the list would start another zero wait, and so on.
    if (seconds <= 0) co_return;
    if (const Callback handler = _updateDayShopHandler) handler();
}

Task GoodsListV2::RefreshingCosts() {
    // UpdateGoods(bool) dereferences the groups without building them, so the loop runs only if
    // they exist by now.
    if (!_goodsGroups) co_return;
    while (true) {
        co_await RealSeconds(1);
        UpdateGoods(false);
    }
}

void GoodsListV2::UpdateGoods(bool reset) {
    for (auto group = _goodsGroups->rbegin(); group != _goodsGroups->rend(); ++group) {
        if (*group) (*group)->UpdateGoods(reset);
    }
}

void GoodsListV2::MoveTo(int shopRewardType) {
    if (GoodsGroupV2* group = GetGoodsGroup(shopRewardType)) group->MoveTo();
}

void GoodsListV2::UpdateGoods(int shopId, bool reset) {
    MakeGoodsGroups();
    for (auto group = _goodsGroups->rbegin(); group != _goodsGroups->rend(); ++group) {
        if (*group) (*group)->UpdateGoods(shopId, reset);
    }
}

GoodsViewV2* GoodsListV2::GetGoodsView(const GoodsGroupV2* group, int viewIndex) {
    return group ? group->GetGoodsView(viewIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
