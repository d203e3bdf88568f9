/*
 * Finds the reward icons a stage still has to offer and shows them in a row of sprites.
 * StageReward works the icons out from the stage table and the player's progress, keeps them, and
 * reports how many it showed. StageRewardCtrl supplies the sprites and sizes its region by that
 * count, or hides it when the count is 0.
 */
#include "outgame/progression/stages/stage_reward.h"

#include <cmath>

#include "core/tables/db_reward.h"
#include "core/tables/db_stage.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "player/data_mngr.h"

namespace Ostrevan::Outgame {

namespace {

// The stage table doubles the quotes of its JSON texts.
std::string Unquoted(std::string text) {
    // One quote of each pair is erased and the search goes on behind the one kept, so {""gem"":5}
    // becomes {"gem":5}. Searching from `at` again would shrink an empty text's four quotes to one
    // instead of two.
    for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1)) text.erase(at, 1);
    return text;
}

}  // namespace

// Only a stage at or beyond the frontier still holds its first clear.
const std::vector<std::string>* StageReward::GetRewardIcons() {
    // An empty list is kept too, so later progress does not change this object's icons. A missing
    // DataMngr is not remembered, and the next call tries again.
    if (_rewardIcons) return &*_rewardIcons;
    DataMngr* data = DataMngr::instance();
    if (!data) return nullptr;

    std::vector<std::string> icons;
    const Progress* progress = CurrentUser() ? CurrentUser()->GetProgress() : nullptr;
    if (progress && _level >= progress->level) {
        const std::string& text = DbStage::instance()->GetStr(_stageId, DbStage_Str::reward);
        const std::optional<Json> reward = Json::Parse(Unquoted(text));
        if (!reward || !reward->IsObject()) {
            Log::Warning("Fail to load stage reward.");
        } else {
            const Json* gem = reward->Find("gem");
            // Any amount from 1 up gives a single icon.
            if (gem && gem->AsInt() >= 1) icons.push_back(DbReward::instance()->GetSpriteName(RewardType::Gem, 0, 0));
        }
    }
    return &_rewardIcons.emplace(std::move(icons));
}

int StageReward::Show(const std::vector<Handle<Sprite>>* sprites) {
    const std::vector<std::string>* icons = GetRewardIcons();
    if (!sprites || sprites->empty() || !icons || icons->empty()) return 0;
    // Too few sprites show nothing at all, not a part of the reward.
    if (sprites->size() < icons->size()) {
        Log::Error("The stage reward has {} icons but only {} sprites", icons->size(), sprites->size());
        return 0;
    }
    for (size_t index = 0; index < sprites->size(); ++index) {
        Sprite* sprite = (*sprites)[index].get();
        if (!sprite) continue;
        if (index < icons->size()) sprite->SetSpriteName((*icons)[index]);
        // Spare sprites are switched off: one icon and three sprites leave the last two disabled.
        sprite->SetEnabled(index < icons->size());
    }
    return static_cast<int>(icons->size());
}

void StageRewardCtrl::Show(StageReward* stageReward) {
    const int count = stageReward ? stageReward->Show(&GetRewardSprites()) : 0;
    if (count <= 0) return Hide();
    if (_rewardRegion) {
        const float icons = _rewardGrid ? static_cast<float>(count) * _rewardGrid->cellWidth() : 0;
        // One icon with a cell width of 60 and a margin of 20 makes the region 80 wide.
        _rewardRegion->SetWidth(std::round(static_cast<float>(_rewardRegionMargin) + icons));
    }
    if (_rewardTween)
        _rewardTween->PlayForward();
    else
        SetActive(_rewardRegion, true);
}

void StageRewardCtrl::Hide() {
    if (_rewardTween)
        _rewardTween->ResetToBeginning();
    else
        SetActive(_rewardRegion, false);
}

const std::vector<Handle<Sprite>>& StageRewardCtrl::GetRewardSprites() {
    // The sprites are read once, so children added to the grid later are not picked up.
    if (_rewardSprites) return *_rewardSprites;
    std::vector<Handle<Sprite>>& sprites = _rewardSprites.emplace();
    if (!_rewardGrid) return sprites;
    for (Node* child : _rewardGrid->node()->Children()) {
        if (Sprite* sprite = child ? child->GetComponent<Sprite>() : nullptr) sprites.emplace_back(sprite);
    }
    return sprites;
}

}  // namespace Ostrevan::Outgame
