/*
 * Fills a grid with a cell for each gold, scroll and token reward of the data manager's ad bonus,
 * then fits a background round the cells. UpdateRewards runs the steps in a fixed order: the view
 * index restarts at 0, each reward takes the next index, leftover cells are hidden, and the
 * background is measured last, from the grid's children.
 */
#include "battle/ui/results/ingame_result_ad_reward_ctrl.h"

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "player/data_mngr.h"

namespace Ostrevan::Ingame::UI {

void IngameResultAdRewardCtrl::UpdateRewards() {
    InitGridCtrl();
    const DataMngr* data = DataMngr::instance();
    if (const RewardFigure* bonus = data ? data->playRewardAdUpFig.get() : nullptr) {
        if (bonus->gold > 0) AddReward(RewardType::Gold, bonus, 0);
        // An empty entry, such as a random draw that the copy was taken before, grants nothing and shows nothing.
        for (int index = 0; index < std::ssize(bonus->scrolls); ++index) {
            // The number passed is the entry's place in its own list, not the cell's: with
            // scrolls[0] empty and scrolls[1] fixed, the next free cell gets number 1.
            if (bonus->scrolls[index].IsFixed()) AddReward(RewardType::Scroll, bonus, index);
        }
        for (int index = 0; index < std::ssize(bonus->tokens); ++index) {
            if (bonus->tokens[index].IsFixed()) AddReward(RewardType::Token, bonus, index);
        }
    }
    FinalizeAddReward();
    UpdatePos();
}

void IngameResultAdRewardCtrl::InitGridCtrl() {
    // Built once and kept. Without a grid or a prefab it stays null, and AddReward and
    // FinalizeAddReward then do nothing.
    if (!_rewardGridCtrl && _rewardGrid && _rewardPrefab)
        _rewardGridCtrl = std::make_unique<Outgame::GridCtrl<PlayReward>>(_rewardGrid, _rewardPrefab, false);
    _nextViewIndex = 0;
}

void IngameResultAdRewardCtrl::AddReward(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber) {
    if (!_rewardGridCtrl) return;
    bool isNew = false;
    _rewardGridCtrl->MakeItem(_nextViewIndex++, isNew)->Set(rewardType, rewardFig, rewardNumber, 0, true);
}

void IngameResultAdRewardCtrl::FinalizeAddReward() {
    if (!_rewardGridCtrl) return;
    _rewardGridCtrl->ApplyToItems(HideReward, _nextViewIndex);
    _rewardGridCtrl->RepositionGrid();
}

void IngameResultAdRewardCtrl::UpdatePos() {
    const int count = _rewardGrid ? static_cast<int>(_rewardGrid->GetChildList().size()) : 0;
    SetActive(_rewardGrid, count > 0);
    SetActive(_background, count > 0);
    if (count == 0 || !_background) return;

    // The background starts where the first cell does, whichever point of the row stands on the grid's node.
    const float cellWidth = _rewardGrid->cellWidth();
    const float firstCellX = _rewardGrid->node()->LocalPosition().x + _rewardGrid->GetChildList()[0]->LocalPosition().x;
    Vec3 position = _background->node()->LocalPosition();
    // The cell's position counts as its middle, hence the half width. With the first cell at -100,
    // three cells 100 wide and a margin of 60, the left edge is -210 and the width 420.
    position.x = firstCellX - cellWidth / 2 - _bgMargin;
    _background->node()->SetLocalPosition(position);
    _background->SetWidth(std::floor(cellWidth * count) + 2 * _bgMargin);
}

}  // namespace Ostrevan::Ingame::UI
