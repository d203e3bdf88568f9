/*
 * Lays out the growth pack's levels as a scrolling list and keeps the offer around it in step with
 * the player's data. The first update with a template builds the list; an update then refills the
 * rows, retires surplus ones and attaches the click handlers by row index. A click scrolls to its
 * row and reports that row's level, and a successful response comes back here to redraw the rows
 * and send gems out of the one concerned.
 */
#include "outgame/shop/growth/growth_view_v2.h"

#include <ranges>

#include "core/tables/db_shop.h"
#include "core/text/local_mngr.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "outgame/shell/widgets/sound_mngr.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

// Row index and level convert through this step: row 3 is level 30, and the rows run from 0 to 20.
constexpr int kLevelStep = 10;
constexpr int kTopLevel = 200;
constexpr float kMoveStrength = 10;
constexpr std::string_view kRefundPageKey = "refundInfoPage";

const User* CurrentUser() {
    const DataMngr* data = DataMngr::instance();
    return data ? data->user() : nullptr;
}

}  // namespace

void GrowthViewV2::OnCreate() {
    if (_refund) _refund->SetClickHandler([this] { ShowRefundInfo(); });
}

void GrowthViewV2::SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                                    std::function<void()> buyClickHandler,
                                    std::function<void(int)> getStageRewardClickHandler) {
    if (_back && backClickHandler) _back->SetClickHandler(std::move(backClickHandler));
    if (_background && bgClickHandler) _background->SetClickHandler(std::move(bgClickHandler));
    if (_buy && buyClickHandler) _buy->SetClickHandler(std::move(buyClickHandler));
    // Unlike the button handlers above, an empty one is stored too, and clicks on rows then only
    // scroll.
    _getStageRewardClickHandler = std::move(getStageRewardClickHandler);
}

void GrowthViewV2::Show() {
    node()->SetActive(true);
    UpdateView(true);
}

void GrowthViewV2::Hide() {
    node()->SetActive(false);
}

void GrowthViewV2::UpdateView(bool resetScroll) {
    const User* user = CurrentUser();
    const bool canBuy = user && user->CanBuyGrowthPack();
    if (_buy) _buy->node()->SetActive(canBuy);
    if (_removeAdLabel) _removeAdLabel->SetTextId(canBuy ? LOCAL_REMOVE_AD : LOCAL_REMOVED_AD);
    // The price is the shop's, so that the offer never reads other than what the purchase charges.
    if (const DbShop* shop = DbShop::instance(); shop && canBuy) {
        DbShop_Record::SetFloatLabel(_buyLabel.get(), shop->GetRecord(shop->GetShopId_GrowthPack()),
                                     DbShop_Float::cost);
    }

    if (!_prefab) return;
    // Built on first use; until then the scrolling methods do nothing and the row lookup returns
    // null.
    if (!_growthGridCtrl) {
        _growthGridCtrl.emplace(_grid.get(), _prefab.get());
        _growthGridCtrl->RegisterPooling();
    }
    int viewIndex = 0;
    // The loop ends with viewIndex at 21, the number of rows in use, which the steps below take as
    // their limit.
    for (int level = 0; level <= kTopLevel; level += kLevelStep, ++viewIndex) {
        bool isNew = false;
        if (GrowthV2* entry = _growthGridCtrl->MakeItem(viewIndex, isNew)) entry->Set(level);
    }
    for (int surplus = _growthGridCtrl->GetItemCount() - 1; surplus >= viewIndex; --surplus) {
        HideGrowth(_growthGridCtrl->GetItem(surplus));
    }
    _growthGridCtrl->PoolingItems(viewIndex);
    _growthGridCtrl->RepositionGrid();

    // Stage level 37 gives 37 / 10 = 3, so the list opens at the row of level 30. Without a player
    // it opens at row 0.
    if (resetScroll) JumpTo(user ? user->GetGrowthStageLevel() / kLevelStep : 0);
    UpdateGrowthClickHandlers();

    const LocalMngr* languages = LocalMngr::instance();
    const bool korean = languages && languages->GetLocalType() == Localization::korean;
    // The link belongs to the offer, so it disappears together with the buy button.
    SetActive(_refundRoot.get(), korean && canBuy);
}

void GrowthViewV2::ShowBuyResponse(int stageLevel, const std::vector<Reward>& rewards) {
    // The update comes first because it can build the list in which the start row is looked up.
    // Passing false skips the jump to the player's level.
    UpdateView(false);
    if (_particleResver) {
        // The search runs backwards: with 100 gems, then gold, then 300 gems in the rewards, the
        // particles stand for 300.
        const auto gem = std::ranges::find(rewards | std::views::reverse, RewardType::Gem, &Reward::type);
        if (gem == std::ranges::rend(rewards) || gem->count == 0) return;
        if (const Node* start = GetStageLevelTransform(stageLevel)) {
            _particleResver->ResvParticles(RewardType::Gem, start, gem->count, 0);
        }
        if (_particleResver->HasResvdParticles()) _particleResver->StartResvdParticles();
    }
    SoundMngr::Play(SoundType::GrowthReard);
}

void GrowthViewV2::JumpTo(int viewIndex) {
    if (!_growthGridCtrl) return;
    // What is stored is the index that the grid returns, which need not be the one asked for.
    _moveTargetViewIndex = _growthGridCtrl->GetValidActiveObjIndex(viewIndex);
    _growthGridCtrl->JumpTo_y(_moveTargetViewIndex);
}

void GrowthViewV2::MoveTo(int viewIndex) {
    if (!_growthGridCtrl) return;
    _moveTargetViewIndex = _growthGridCtrl->GetValidActiveObjIndex(viewIndex);
    _growthGridCtrl->ScrollTo_y(_moveTargetViewIndex, kMoveStrength);
}

void GrowthViewV2::OnGrowthClicked(int viewIndex) {
    MoveTo(viewIndex);
    const GrowthV2* entry = GetEntry(viewIndex);
    if (entry && _getStageRewardClickHandler) {
        // A copy is called, so the function survives even if the handler leads to SetClickHandlers
        // replacing the member.
        const std::function<void(int)> handler = _getStageRewardClickHandler;
        handler(entry->stageLevel());
    }
}

void GrowthViewV2::UpdateGrowthClickHandlers() {
    if (!_growthGridCtrl) return;
    for (int viewIndex = _growthGridCtrl->GetItemCount() - 1; viewIndex >= 0; --viewIndex) {
        if (GrowthV2* entry = _growthGridCtrl->GetItem(viewIndex)) {
            // The row index is bound, not the level; the level is read from the entry at click
            // time, so refilling a row cannot make it stale.
            entry->SetClickHandler(viewIndex, [self = Handle(this)](int index) {
                if (self) self->OnGrowthClicked(index);
            });
        }
    }
}

void GrowthViewV2::HideGrowth(GrowthV2* growth) {
    if (growth) growth->Hide();
}

Node* GrowthViewV2::GetStageLevelTransform(int stageLevel) const {
    // Level 30 looks up row 3. Levels between the steps round down, so 37 gives the same row.
    const GrowthV2* entry = GetEntry(stageLevel / kLevelStep);
    return entry ? entry->node() : nullptr;
}

void GrowthViewV2::ShowRefundInfo() {
    const std::string& address = Settings::Get(kRefundPageKey).AsString();
    if (!Device::OpenUrl(address)) Log::Info("Cannot open {}", address);
}

GrowthV2* GrowthViewV2::GetEntry(int viewIndex) const {
    return _growthGridCtrl ? _growthGridCtrl->GetItem(viewIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
