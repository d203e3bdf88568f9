#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace Ostrevan::Outgame {

// The special rewards that a stage still holds, as icon names: a gem while its first clear, which pays gems, is
// ahead. Built on the first query and kept until SetBad.
class StageReward {
public:
    StageReward(int stageId, int level) : _stageId(stageId), _level(level) {}

    // Null without a data manager.
    const std::vector<std::string>* GetRewardIcons();
    // Puts the icons on the first sprites and hides the rest; answers how many show.
    int Show(const std::vector<Handle<Sprite>>* sprites);
    // The stage has been played: ask again next time.
    void SetBad() { _rewardIcons.reset(); }
    int GetStageId() const { return _stageId; }

private:
    int _stageId;
    int _level;
    std::optional<std::vector<std::string>> _rewardIcons;
};

// The strip beside the selected stage that shows its reward icons; it is as wide as the icons need.
class StageRewardCtrl : public Component {
public:
    void Show(StageReward* stageReward);
    void Hide();
    const std::vector<Handle<Sprite>>& GetRewardSprites();

    OSV_FIELDS(Optional(_rewardRegion), _rewardRegionMargin, Optional(_rewardGrid), Optional(_rewardTween))

private:
    Handle<Sprite> _rewardRegion;
    int _rewardRegionMargin = 50;  // Beyond the icons.
    Handle<Grid> _rewardGrid;
    Handle<Tween> _rewardTween;
    std::optional<std::vector<Handle<Sprite>>> _rewardSprites;  // Taken from the grid on first use.
};

}  // namespace Ostrevan::Outgame
