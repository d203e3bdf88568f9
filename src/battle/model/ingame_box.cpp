/*
 * Builds the stage's reward boxes and keeps the time at which each was opened. A box's place in
 * the list is its index, so entries without a reward stay in the list as gaps. Lookups of a single
 * box go through GetBox, which turns a gap or an index out of range into null.
 */
#include "battle/model/ingame_box.h"

#include <algorithm>

namespace Ostrevan::Ingame::Model {

bool IngameBox::OpenBox(int time) {
    if (IsOpened()) return false;
    // An opening time of 0 means closed, so a box opened at time 0 is stored with 1; otherwise it
    // could be opened again.
    _openTime = std::max(time, 1);
    return true;
}

void IngameBoxMngr::MakeBoxs(const StageGoals* rewards, const std::vector<int>& golds) {
    if (rewards) {
        MakeBoxs(*rewards);
    } else {
        MakeBoxs(golds);
    }
}

void IngameBoxMngr::MakeBoxs(const StageGoals& rewards) {
    // GetGolds stays empty for boxes made from rewards; their gold is found box by box with
    // GetGold.
    _boxGolds.clear();
    _boxs.clear();
    for (const BoxReward& reward : rewards)
        _boxs.push_back(reward.reward ? std::optional(IngameBox(reward)) : std::nullopt);
    // New boxes are all closed, so having none to open means that the list held only gaps.
    // Emptying it makes HasBoxs false.
    if (!HasNotOpenedBox()) _boxs.clear();
}

void IngameBoxMngr::MakeBoxs(const std::vector<int>& golds) {
    _boxGolds = golds;
    _boxs.clear();
    for (int gold : golds) _boxs.push_back(IngameBox(gold));
}

void IngameBoxMngr::ResetBoxs() {
    for (auto& box : _boxs) {
        if (box) box->ResetBox();
    }
}

bool IngameBoxMngr::OpenBox(int boxIndex, int time) {
    return GetBox(boxIndex) && _boxs[boxIndex]->OpenBox(time);
}

const IngameBox* IngameBoxMngr::GetBox(int boxIndex) const {
    return boxIndex >= 0 && boxIndex < GetBoxMaxCount() && _boxs[boxIndex] ? &*_boxs[boxIndex] : nullptr;
}

const RewardFigure* IngameBoxMngr::GetReward(int boxIndex) const {
    const IngameBox* box = GetBox(boxIndex);
    return box ? box->GetReward() : nullptr;
}

int IngameBoxMngr::GetGold(int boxIndex) const {
    const IngameBox* box = GetBox(boxIndex);
    return box ? box->GetGold() : 0;
}

int IngameBoxMngr::CountBoxs(bool opened) const {
    // A gap counts neither as opened nor as closed.
    return static_cast<int>(
        std::ranges::count_if(_boxs, [opened](const auto& box) { return box && box->IsOpened() == opened; }));
}

std::vector<bool> IngameBoxMngr::GetBoxOpenStatus() const {
    std::vector<bool> status;
    for (const auto& box : _boxs) status.push_back(box && box->IsOpened());
    return status;
}

std::vector<int> IngameBoxMngr::GetBoxOpenTimes() const {
    std::vector<int> times;
    // Gaps and closed boxes both give kNotOpened, so the result keeps one entry for each index.
    for (const auto& box : _boxs) times.push_back(box && box->IsOpened() ? box->GetOpenTime() : kNotOpened);
    return times;
}

}  // namespace Ostrevan::Ingame::Model
