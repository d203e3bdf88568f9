/*
 * Fills a grid with the rewards a purchase granted and requests a particle flight for them as it
 * goes. Set sorts the rewards, reuses or makes one cell for each, and clears the cells left over
 * from a longer list. SetHandlers has to run before Set for particles to be requested, since the
 * stored callback is called during the filling. A click comes back as a cell index and is resolved
 * through the reward that the cell itself keeps.
 */
#include "outgame/shop/goods/goods_reward_list_view_v2.h"

#include <algorithm>
#include <tuple>

#include "core/tables/db_item.h"
#include "core/tables/db_reward.h"
#include "engine/scene/templates.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

// Null stands for "not owned" to the callers here, and a missing player store gives the same
// answer.
std::shared_ptr<Item> OwnedItem(int id) {
    const DataMngr* data = DataMngr::instance();
    return data ? data->GetUserItem(id) : nullptr;
}

// Items by grade, higher first, then by type; an item that is not owned comes after those that are, by id.
auto SortKey(const Reward& reward) {
    // Other reward types are grouped by the number of their enum value. The zeros only pad the
    // key, because every return must yield the same tuple type for `auto`.
    if (reward.type != RewardType::Item) return std::tuple(static_cast<int>(reward.type), 0, 0, 0, reward.id);
    const std::shared_ptr<Item> item = OwnedItem(reward.id);
    if (!item) return std::tuple(static_cast<int>(reward.type), 1, 0, 0, reward.id);
    // The sort is ascending, so the grade is negated: grade 5 gives -5 and comes before grade 3
    // with -3.
    return std::tuple(static_cast<int>(reward.type), 0, -item->grade, item->typeInt(), reward.id);
}

}  // namespace

void GoodsRewardViewV2::Set(const Reward* reward) {
    if (!reward || !CheckRewardType(reward->type)) return Hide();
    // Keeps a copy, so later clicks do not depend on the caller's vector.
    _reward = *reward;
    DbReward::instance()->SetSprite(_icon, reward);
    if (reward->type == RewardType::Item) {
        const std::shared_ptr<Item> item = OwnedItem(reward->id);
        // An item reward names an entry of the player's items, and the sprites need its table key
        // and grade. Without the entry there is nothing to draw.
        if (!item) return Hide();
        // Cells are reused for other reward types, so both branches set the scales and the active
        // flags that the other one changes.
        if (_icon) _icon->node()->SetLocalScale({1.25f, 1.25f, 1});
        const DbItem* items = DbItem::instance();
        for (auto [sprite, type] : {std::pair{_iconBg.get(), ItemSpriteType::IconBg},
                                    {_type.get(), ItemSpriteType::Type},
                                    {_typeBg.get(), ItemSpriteType::TypeBg}}) {
            SetActive(sprite, true);
            items->SetSprite(sprite, item->item_id, type, item->grade);
        }
        if (_iconBg) _iconBg->node()->SetLocalScale({1, 1, 1});
    } else {
        if (_icon) _icon->node()->SetLocalScale({1, 1, 1});
        SetActive(_iconBg, false);
        if (_iconBg) _iconBg->node()->SetLocalScale({1.3f, 1.3f, 1});
        SetActive(_type, false);
        SetActive(_typeBg, false);
    }
    DbReward::instance()->SetCountLabel(_countLabel, reward);
    node()->SetActive(true);
}

void GoodsRewardViewV2::SetClickHandler(int index, std::function<void(int)> onClicked) {
    if (_buttonHandler) _buttonHandler->SetClickHandler(index, std::move(onClicked));
}

void GoodsRewardViewV2::Hide() {
    // Dropping the reward also makes OnItemClicked ignore this cell.
    _reward.reset();
    node()->SetActive(false);
}

void GoodsRewardListViewV2::SetHandlers(Callback backClickHandler, Callback bgClickHandler,
                                        std::function<void(int)> showItemDetail, ResvParticles resvParticles) {
    // Two buttons share this callback, so it is copied here rather than moved.
    Outgame::SetClickHandler(_back, backClickHandler);
    Outgame::SetClickHandler(_close, backClickHandler);
    Outgame::SetClickHandler(_background, std::move(bgClickHandler));
    _showItemDetail = std::move(showItemDetail);
    _resvParticles = std::move(resvParticles);
}

void GoodsRewardListViewV2::Set(const ShopItem& shopItem, std::vector<Reward>& rewards) {
    if (rewards.empty() || !_grid || !_prefab) return Hide();
    DbShop_Record::SetLocalLabel(_title, shopItem.dbShop(), DbShop_Local::name);
    // Sorting comes before the filling so that cell and reward indexes agree.
    std::ranges::sort(rewards, {}, SortKey);

    for (size_t index = 0; index < rewards.size(); ++index) {
        // Grows by one cell at a time: with 3 cells and 5 rewards, indexes 3 and 4 make new ones.
        // A failed instantiation still adds an empty handle, which keeps the indexes aligned and
        // is skipped below.
        if (index == _rewardList.size()) {
            GoodsRewardViewV2* made = Instantiate(_prefab, _grid->node());
            if (made) made->node()->ResetLocal();
            _rewardList.emplace_back(made);
        }
        GoodsRewardViewV2* cell = _rewardList[index].get();
        if (!cell) continue;
        cell->Set(&rewards[index]);
        ResvParticlesFrom(*cell, rewards[index]);
    }
    // After a list of 5, a list of 3 clears cells 3 and 4.
    for (size_t index = rewards.size(); index < _rewardList.size(); ++index) {
        if (_rewardList[index]) _rewardList[index]->Set(nullptr);
    }
    _grid->Reposition();
    node()->SetActive(true);
    for (size_t index = 0; index < _rewardList.size(); ++index) {
        if (_rewardList[index])
            _rewardList[index]->SetClickHandler(static_cast<int>(index), [self = Handle(this)](int cellIndex) {
                if (self) self->OnItemClicked(cellIndex);
            });
    }
}

void GoodsRewardListViewV2::ResvParticlesFrom(const GoodsRewardViewV2& cell, const Reward& reward) const {
    if (!_resvParticles) return;
    // The local copy keeps the callable alive even if the call replaces the member.
    const ResvParticles resv = _resvParticles;
    switch (reward.type) {
        case RewardType::Item:
            // Passes the item's table key, not the owned item's id as the other types do with
            // theirs.
            if (const std::shared_ptr<Item> item = OwnedItem(reward.id))
                resv(reward.type, cell.node(), reward.count, item->item_id);
            return;
        // The division drops the remainder: 10 stays 10, 11 becomes 1 and 25 becomes 2.
        case RewardType::Scroll:
        case RewardType::Token:
            // Large stacks fly as one icon for every ten.
            return resv(reward.type, cell.node(), reward.count < 11 ? reward.count : reward.count / 10, reward.id);
        default: return resv(reward.type, cell.node(), reward.count, reward.id);
    }
}

void GoodsRewardListViewV2::Hide() {
    node()->SetActive(false);
}

void GoodsRewardListViewV2::OnItemClicked(int index) {
    if (index < 0 || index >= static_cast<int>(_rewardList.size()) || !_rewardList[index]) return;
    const std::optional<Reward>& reward = _rewardList[index]->reward();
    if (!reward || reward->type != RewardType::Item) return;
    if (const std::function<void(int)> show = _showItemDetail) show(reward->id);
}

}  // namespace Ostrevan::Outgame
