/*
 * Fills a row of goods groups from the data manager's shop items and carries a click through the
 * purchase to the reward display. UpdateGoods builds the group index on first use, hands out
 * reusable buttons and lays the groups out from left to right, while OnUpdate refreshes only the
 * month button and the rest times. A purchase runs from OnClickGoodsButton, through Confirm unless
 * the cost type is Time, to Buy, OnBuyResponse and OnBuyFinished. The hub's mode change is locked
 * at the start and unlocked in OnBuyFinished, so a purchase that took the lock has to end there.
 */
#include "outgame/shop/legacy/shop_mode.h"

#include <cmath>

#include "core/tables/db_ingame_rule.h"
#include "core/text/db_local.h"
#include "outgame/collection/lists/wyvel_tooltip.h"
#include "outgame/shell/tutorial/path_tutorials.h"
#include "outgame/shop/box/open_box.h"
#include "outgame/shop/detail/buy_confirm.h"
#include "outgame/shop/legacy/goods_button_starter_pack.h"
#include "outgame/shop/reward_msg.h"
#include "player/data_mngr.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kScrollStrength = 6;
constexpr float kGroupPadding = 50;

void UpdateUserDisplay(bool showLevelUpPopup) {
    if (DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(showLevelUpPopup);
}

// Puts a decoration on a goods button, at its origin.
void AttachTo(Node* decoration, GoodsButton* button) {
    if (!decoration) return;
    decoration->SetParent(button->node(), false);
    decoration->ResetLocal();
}

// Takes `amount` off the entry: the entry itself when it holds no more, else a part of it.
std::optional<Reward> SplitOff(std::vector<Reward>& queue, size_t index, int amount) {
    if (amount < 1) return std::nullopt;
    Reward& entry = queue[index];
    // With 100 queued and 30 asked for, the part holds 30 and 70 stay in the queue. With 20 queued
    // the whole entry goes, so the caller may get less than it asked for.
    if (entry.count <= amount) {
        // Copied before the erase, after which the reference no longer stands for this entry.
        Reward whole = entry;
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
        return whole;
    }
    Reward part = entry.MakeClone();
    part.count = amount;
    entry.count -= amount;
    return part;
}

}  // namespace

float ShopMode::GoodsGroup::UpdatePos(float posX) const {
    if (!_grid) {
        SetActive(_background.get(), false);
        return posX;
    }
    const int count = static_cast<int>(_grid->GetChildList().size());
    if (count == 0) {
        SetActive(_grid.get(), false);
        SetActive(_background.get(), false);
        return posX;
    }
    Node& grid = *_grid->node();
    grid.SetLocalPosition({posX, grid.LocalPosition().y, grid.LocalPosition().z});
    grid.SetActive(true);

    const int perLine = _grid->maxPerLine;
    // Rounds up to whole columns: 5 buttons with 2 a line give (5 + 2 - 1) / 2 = 3. With cells 200
    // wide the group is then 3 * 200 + 50 = 650 wide. A line limit below 1 counts as one column,
    // which also avoids a division by zero.
    const int columns = perLine < 1 ? 1 : (count + perLine - 1) / perLine;
    const float width = std::floor(static_cast<float>(columns) * _grid->cellWidth()) + kGroupPadding;
    if (_background) {
        Node& background = *_background->node();
        const Vec3 at = background.LocalPosition();
        // The grid's node stands at posX, and the background is put half a cell and half the
        // padding to the left of it: for posX 0 and cells 200 wide, at -125.
        background.SetLocalPosition({posX - 0.5f * _grid->cellWidth() - 0.5f * kGroupPadding, at.y, at.z});
        _background->SetWidth(width);
        background.SetActive(true);
    }
    return posX + width;
}

ShopMode::GoodsGroupIndexer::GoodsGroupIndexer(const std::vector<GoodsGroup>& groups) {
    _rewards.fill(-1);
    // Walks backwards so that the lowest index is written last: when two groups claim the same
    // kind, the first one in the list wins.
    for (int index = static_cast<int>(groups.size()) - 1; index >= 0; --index) {
        const GoodsGroup& group = groups[static_cast<size_t>(index)];
        const int type = static_cast<int>(group._rewardType);
        // The order of the tests matters. A daily group is noted as daily even if it is also
        // marked as sales or has a reward type, and the default group is one that matches none of
        // the tests.
        if (group._daily) {
            _daily = index;
        } else if (group._sales) {
            _sales = index;
        } else if (type > 0 && type < RewardTypeCount) {
            _rewards[static_cast<size_t>(type)] = index;
        } else {
            _defaultIndex = index;
        }
    }
    // Without a default group the unclaimed kinds stay at -1, GetGridCtrl answers null for them,
    // and UpdateGoods leaves their goods out.
    if (_defaultIndex < 0) return;
    for (int* position : {&_daily, &_sales}) {
        if (*position < 0) *position = _defaultIndex;
    }
    for (int& position : _rewards) {
        if (position < 0) position = _defaultIndex;
    }
}

int ShopMode::GoodsGroupIndexer::GetIndex(ShopRewardType type) const {
    const int value = static_cast<int>(type);
    // Slot 0 of the array also receives the default group, but this range check keeps it from
    // being handed out. The upper bound protects the array from Size and anything above it.
    return value <= 0 || value >= RewardTypeCount ? -1 : _rewards[static_cast<size_t>(value)];
}

ShopMode::ShopMode() = default;
ShopMode::~ShopMode() = default;

void ShopMode::OnCreate() {
    for (const GoodsGroup& group : _groups) {
        // A group without a grid still gets a null entry, so that a group's index is also the
        // index of its controller.
        _gridCtrls.push_back(group._grid ? std::make_unique<GridCtrl<GoodsButton>>(group._grid, _prefab.get())
                                         : nullptr);
    }
    // Filled once, because UpdateGoods and Confirm pass its address on. Emplacing it again would
    // replace the object behind those pointers.
    _goodsSharedInfo.emplace();
    _goodsSharedInfo->fxPrefab = _fxPrefab;
    // The handlers hold a Handle and test it, so a call that comes after the panel is gone does
    // nothing.
    _goodsSharedInfo->wyvelInfoHandler = [self = Handle(this)] {
        if (self) self->ShowWyvelTooltip();
    };
    _goodsSharedInfo->bossInfoHandler = [self = Handle(this)] {
        if (self) self->ShowBossTooltip();
    };
}

void ShopMode::OnEnable() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->PauseLeagueInfoUpdate(this);
    UpdateGoods();
    // Has to follow UpdateGoods, which sets _defaultGridCtrl when it builds the index for the
    // first time.
    if (_defaultGridCtrl) _defaultGridCtrl->ResetScrollPosition();
    for (AudioSource* sound : {_buySound.get(), _buyCardSound.get()}) {
        if (sound) sound->Stop();
    }
}

void ShopMode::OnDisable() {
    StopAllSteps();
    // Ends the pause that OnEnable began; OnDestroy makes the same call.
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ResumeLeagueInfoUpdate(this);
}

void ShopMode::OnDestroy() {
    if (IOutgameHub* hub = IOutgameHub::instance) hub->ResumeLeagueInfoUpdate(this);
}

void ShopMode::OnUpdate() {
    UpdateMonthPackButton();
    UpdateRestTimes();
}

GridCtrl<GoodsButton>* ShopMode::GetGridCtrl(int groupIndex) const {
    if (groupIndex < 0 || groupIndex >= static_cast<int>(_gridCtrls.size())) return nullptr;
    return _gridCtrls[static_cast<size_t>(groupIndex)].get();
}

void ShopMode::MakeIndexer() {
    const GoodsGroupIndexer& indexer = _groupIndexer.emplace(_groups);
    // These are borrowed pointers into _gridCtrls, which owns the controllers and is filled only
    // in OnCreate. A kind without a group or grid leaves its pointer null.
    _defaultGridCtrl = GetGridCtrl(indexer.defaultIndex());
    _goldGridCtrl = GetGridCtrl(indexer.GetIndex(ShopRewardType::Gold));
    _gemGridCtrl = GetGridCtrl(indexer.GetIndex(ShopRewardType::Gem));
}

// The group must have a controller, since the pointer is used untested here; UpdateGoods checks
// that before it calls.
GoodsButton* ShopMode::NextButton(int groupIndex, int usedCount) {
    bool isNew = false;
    GoodsButton* goodsButton = GetGridCtrl(groupIndex)->MakeItem(usedCount, isNew);
    // Only a newly made button gets the click handler. A reused one already has it, and adding it
    // again would run the click twice.
    if (goodsButton && isNew && goodsButton->button) {
        goodsButton->button->onClick.Add(this, [this, clicked = Handle(goodsButton)] { OnClickGoodsButton(clicked); });
    }
    return goodsButton;
}

void ShopMode::UpdateGoods() {
    // There is nothing to fill without groups, or before OnCreate has made the controllers.
    if (_gridCtrls.empty()) return;
    if (!_groupIndexer) MakeIndexer();

    _buttonDic.Clear();
    std::vector<int> used(_groups.size(), 0);
    _tutorialGoodsButton = {};
    bool monthPlaced = false;
    bool starterPlaced = false;

    static const std::vector<ShopItem> kNoGoods;
    DataMngr* data = DataMngr::instance();
    const User* user = CurrentUser();
    for (const ShopItem& goods : data ? data->GetShopItems() : kNoGoods) {
        const ShopRewardType type = goods.rewardType();
        if (type == ShopRewardType::MonthReward) continue;
        // The starter pack is listed only while the user can buy it; without a user it is left
        // out.
        if (type == ShopRewardType::StarterPack && !(user && user->CanBuyStarterPack())) continue;
        const int index = _groupIndexer->GetIndex(type);
        if (!GetGridCtrl(index)) continue;

        GoodsButton* goodsButton = NextButton(index, used[static_cast<size_t>(index)]);
        if (!goodsButton) continue;
        goodsButton->Set(goods, &*_goodsSharedInfo);
        // Counted before the active test: a button that is inactive after Set still holds its
        // slot, and without the count the next goods of the group would overwrite it. Such a
        // button only stays out of the dictionary and gets no decoration.
        ++used[static_cast<size_t>(index)];
        if (!goodsButton->node()->IsActive()) continue;

        _buttonDic.AddGoodsButton(goodsButton, type);
        if (type == ShopRewardType::StarterPack && _starterPack) {
            AttachTo(_starterPack->node(), goodsButton);
            starterPlaced = true;
        }
        if (type == ShopRewardType::Month && _monthPack) {
            AttachTo(_monthPack, goodsButton);
            monthPlaced = true;
        }
    }

    // The spare buttons go before the layout, which counts the buttons that show.
    for (size_t index = 0; index < _gridCtrls.size(); ++index) {
        if (!_gridCtrls[index]) continue;
        // The count of used buttons marks where the spare ones begin: if an earlier fill made 5
        // and this one used 3, the last two are cleared.
        _gridCtrls[index]->ApplyToItems([](GoodsButton* spare) { spare->Clear(); }, used[index]);
        _gridCtrls[index]->RepositionGrid();
    }
    const auto first = std::ranges::find_if(_groups, [](const GoodsGroup& group) { return group._grid; });
    // The row starts at the first grid's own x. UpdatePos gives that grid the same x back, or
    // leaves it alone when it is empty, so repeated refreshes do not make the row drift.
    float posX = first == _groups.end() ? 0 : first->_grid->node()->LocalPosition().x;
    for (const GoodsGroup& group : _groups) posX = group.UpdatePos(posX);

    // A decoration whose goods were not listed this time is hidden, as it may still hang on a
    // button from an earlier fill.
    SetActive(_monthPack.get(), monthPlaced);
    SetActive(_starterPack.get(), starterPlaced);
    UpdateMonthPackButton();
    UpdateRestTimes();
    UpdateTutorialLink();
}

void ShopMode::UpdateMonthPackButton() {
    const User* user = CurrentUser();
    GoodsButton* month = _buttonDic.GetMonth();
    if (!DataMngr::instance() || !user || !month) return;

    int restDays = 0;
    // The call also fills restDays, which the text below shows when the pack cannot be bought.
    const bool canBuy = user->CanBuyMonthProduct(restDays);
    if (month->button) month->button->SetEnabled(canBuy);
    if (canBuy) return month->SetCost();

    const auto text = [](int localId) { return localId > 0 ? DbLocal::instance()->GetStr(localId) : std::string(); };
    const std::string prefix = text(_monthPackRestDaysPrefixLocalId);
    const std::string postfix = text(_monthPackRestDaysPostfixLocalId);
    // Each space is added only next to a text that exists: "Left", 12 and "days" give "Left 12
    // days", while two empty texts give just "12".
    std::string days = prefix.empty() ? "" : prefix + " ";
    days += std::to_string(restDays);
    if (!postfix.empty()) days += " " + postfix;
    month->SetNoIconCost(days);
}

void ShopMode::UpdateRestTimes() {
    for (const GoodsGroup& group : _groups) {
        if (group._restTime && group._restTime->node()->IsActiveInTree())
            group._restTime->Set(ServerTimeUtil::instance()->GetRestTimeToDayLimit());
    }
}

void ShopMode::UpdateTutorialLink() {
    if (!_shopTutorial) return;
    _shopTutorial->SetGoodsButton(_tutorialGoodsButton ? _tutorialGoodsButton->button.get() : nullptr);
}

void ShopMode::SetShopTutorial(OutgameTutorialShop* tutorial) {
    _shopTutorial = tutorial;
}

void ShopMode::ClearShopTutorial(const OutgameTutorialShop* tutorial) {
    if (_shopTutorial.get() == tutorial) _shopTutorial = {};
}

void ShopMode::SetTutorial(TutorialRole role, Component* step) {
    // A step of another type casts to null, which removes the current link.
    if (role == TutorialRole::Shop) SetShopTutorial(dynamic_cast<OutgameTutorialShop*>(step));
}

void ShopMode::ClearTutorial(TutorialRole role, const Component* step) {
    if (role == TutorialRole::Shop) ClearShopTutorial(dynamic_cast<const OutgameTutorialShop*>(step));
}

void ShopMode::ShowBuyGold() {
    ScrollTo(_buttonDic.GetGoldFirst(), _goldGridCtrl);
}

void ShopMode::ShowBuyGem() {
    ScrollTo(_buttonDic.GetGemFirst(), _gemGridCtrl);
}

void ShopMode::ScrollTo(GoodsButton* goodsButton, GridCtrl<GoodsButton>* gridCtrl) {
    // Before the first UpdateGoods, or when no such goods are listed, a pointer is null and the
    // panel stays where it is.
    if (goodsButton && gridCtrl) gridCtrl->ScrollTo(goodsButton->node(), kScrollStrength);
}

void ShopMode::ShowWyvelTooltip() {
    if (_wyvelTooltip) _wyvelTooltip->Show(true);
}

void ShopMode::ShowBossTooltip() {
    if (_bossTooltip) _bossTooltip->Show(true);
}

void ShopMode::OnClickGoodsButton(GoodsButton* goodsButton) {
    if (!goodsButton || !goodsButton->item() || goodsButton->id() < 0) return;
    if (_shopTutorial && !_shopTutorial->CanClickShopGoodsButton(goodsButton->button)) return;
    IOutgameHub* hub = IOutgameHub::instance;
    if (!hub || !hub->CanChangeMode()) return;

    // Copied, because UpdateGoods may put other goods on this button before the purchase is
    // answered.
    const ShopItem goods = *goodsButton->item();
    if (goods.costType() != ShopCostType::Time) return Confirm(goodsButton);
    hub->LockModeChange(this);
    Buy(goods);
}

void ShopMode::Confirm(GoodsButton* goodsButton) {
    // Tested before the lock is taken. Returning after it would leave the mode change locked,
    // since neither answer could come.
    if (!_buyConfirm) return;
    if (IOutgameHub* hub = IOutgameHub::instance) hub->LockModeChange(this);
    _goodsOnConfirm = goodsButton->item();
    const auto yes = [self = Handle(this)] {
        if (!self || !self->_goodsOnConfirm) return;
        // Taking the goods out empties _goodsOnConfirm, so only the first answer counts: a second
        // yes, or a no after it, finds nothing and returns.
        const ShopItem goods = *std::exchange(self->_goodsOnConfirm, std::nullopt);
        self->Buy(goods);
    };
    const auto no = [self = Handle(this)] {
        if (!self || !self->_goodsOnConfirm) return;
        const ShopItem goods = *std::exchange(self->_goodsOnConfirm, std::nullopt);
        // Declining takes the same way out as a failed purchase, which releases the lock.
        self->OnBuyFinished(false, goods);
    };
    _buyConfirm->Set(goodsButton, yes, no, &*_goodsSharedInfo);
}

void ShopMode::Buy(const ShopItem& goods) {
    DataMngr* data = DataMngr::instance();
    const ShopRewardType type = goods.rewardType();
    const bool known = type != ShopRewardType::None && type != ShopRewardType::Size;
    // The limit is asked for only when the goods are of the matching kind, so a full card
    // collection does not hold up a purchase of gems.
    const bool full = data && ((type == ShopRewardType::Wyvel && data->IsTooManyWithErrMsg(IngameRule::MaxCardCount)) ||
                               (type == ShopRewardType::Item && data->IsTooManyWithErrMsg(IngameRule::MaxItemCount)));
    if (!known || full || !data || !goods.CanBuy()) return OnBuyFinished(false, goods);

    data->Buy(goods.id, [self = Handle(this), goods](bool success) {
        if (self) self->OnBuyResponse(success, goods);
    });
}

void ShopMode::OnBuyResponse(bool success, const ShopItem& goods) {
    if (success && _buySound) _buySound->Play();

    bool onlySummary = false;
    // The kinds that break go on to the reward box, two of them with the summary only. Month has
    // its own sequence, and the rest, such as Gold, finish at once without a box.
    switch (goods.rewardType()) {
        case ShopRewardType::Gem:
        case ShopRewardType::Revival:
        case ShopRewardType::Item:
        case ShopRewardType::Wyvel: break;
        case ShopRewardType::Scroll:
        case ShopRewardType::StarterPack: onlySummary = true; break;
        case ShopRewardType::Month:
            if (success) return ShowMonthPack(goods);
            return OnBuyFinished(false, goods);
        default: return OnBuyFinished(success, goods);
    }
    const DataMngr* data = DataMngr::instance();
    if (!success || !data || !data->HasReward()) return OnBuyFinished(success, goods);
    // The purchase finishes when the box is hidden, so the mode change stays locked while the
    // rewards are shown.
    OpenCommonBox(onlySummary, [self = Handle(this), goods] {
        if (self) self->OnBuyFinished(true, goods);
    });
}

// Takes the first day's share out of the reward queue, opens the box for what remains, then runs
// afterBox: the share returns to the queue, the message is shown, and a second box follows it.
void ShopMode::ShowMonthPack(const ShopItem& goods) {
    // The first day's reward comes with the pack; it is held back and shown after the pass's message.
    struct Held {
        std::vector<Reward> parts;
        ResvKey gemKey = 0, goldKey = 0;
    };
    // Shared, because afterBox reads it after this function has returned.
    auto held = std::make_shared<Held>();
    DataMngr* data = DataMngr::instance();
    const RewardFigure* day = DbShop::instance()->GetCachedRewardFigure_MonthReward();
    const bool canOpen = _openBox && data && data->HasReward();
    if (canOpen && day && day->hasNonZero()) {
        bool gemDone = false, goldDone = false;
        for (size_t index = 0; index < data->rewards.size();) {
            const Reward& entry = data->rewards[index];
            const size_t before = data->rewards.size();
            std::optional<Reward> part;
            // Gems and gold are each taken from their first entry only. With 50 gems a day and a
            // first entry of 300, 50 are held and 250 stay; a later gem entry is left whole for
            // the first box.
            if (entry.type == RewardType::Gem && !std::exchange(gemDone, true))
                part = SplitOff(data->rewards, index, day->gem);
            else if (entry.type == RewardType::Gold && !std::exchange(goldDone, true))
                part = SplitOff(data->rewards, index, day->gold);
            else if (entry.type == RewardType::BoxKey)
                part = SplitOff(data->rewards, index, day->boxKey);
            else if (entry.type == RewardType::GoldKey)
                part = SplitOff(data->rewards, index, day->goldKey);
            // Erasing an entry moves the next one to this index, so the index advances only when
            // the size is unchanged. Advancing after an erase would skip an entry.
            if (data->rewards.size() == before) ++index;
            if (!part) continue;

            IOutgameHub* hub = IOutgameHub::instance;
            // The key stays 0 when no gems are held, and afterBox then has nothing to apply; gold
            // works the same way.
            if (hub && part->type == RewardType::Gem) hub->ResvGemUp(held->gemKey = MakeResvKey(), part->count, true);
            if (hub && part->type == RewardType::Gold)
                hub->ResvGoldUp(held->goldKey = MakeResvKey(), part->count, true);
            held->parts.push_back(*part);
        }
    }

    const auto afterBox = [self = Handle(this), goods, held] {
        if (!self) return;
        UpdateUserDisplay(true);
        if (IOutgameHub* hub = IOutgameHub::instance) {
            if (held->gemKey) hub->ApplyGemUp(held->gemKey, true);
            if (held->goldKey) hub->ApplyGoldUp(held->goldKey, true);
        }
        if (DataMngr* manager = DataMngr::instance()) {
            // Back in the queue only now that the first box is done, so that the HasReward test
            // and the box after the message find the share.
            manager->rewards.insert(manager->rewards.end(), held->parts.begin(), held->parts.end());
        }
        if (!self->_rewardMsg) return self->OnBuyFinished(true, goods);
        self->_rewardMsg->ShowMonthRewardMsg([self, goods] {
            if (!self) return;
            const DataMngr* manager = DataMngr::instance();
            if (!self->_openBox || !manager || !manager->HasReward()) return self->OnBuyFinished(true, goods);
            self->OpenCommonBox(false, [self, goods] {
                if (self) self->OnBuyFinished(true, goods);
            });
        });
    };
    // Nothing may be left once the first day is taken off; an empty box would show nothing.
    if (!canOpen || !data->HasReward()) return afterBox();
    OpenCommonBox(false, afterBox);
}

void ShopMode::OpenCommonBox(bool onlySummary, Callback onHide) {
    // Without a box the callback runs at once; dropping it would break the chain to OnBuyFinished.
    if (!_openBox) return onHide();
    _openBox->Open(BoxType::CommonBox, false, std::move(onHide), onlySummary);
}

void ShopMode::OnBuyFinished(bool success, const ShopItem& /*goods*/) {
    if (_shopTutorial) _shopTutorial->OnBuyComplete();
    // The purchase may have changed what can be bought, such as the starter pack or the month
    // pack, so the list is rebuilt before the mode change is unlocked.
    UpdateGoods();
    UpdateUserDisplay(success);
    if (IOutgameHub* hub = IOutgameHub::instance) hub->UnlockModeChange(this);
}

}  // namespace Ostrevan::Outgame
