#pragma once

#include <memory>

#include "battle/ui/results/play_reward.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Ingame::UI {

// Shows what the ad bonus would add to the last play's reward, on a background that fits it.
class IngameResultAdRewardCtrl : public Component {
public:
    void UpdateRewards();

    void InitGridCtrl();
    void AddReward(RewardType rewardType, const IRewardBundle* rewardFig, int rewardNumber);
    void FinalizeAddReward();
    static void HideReward(PlayReward* reward) { reward->Hide(); }
    void UpdatePos();

    OSV_FIELDS(Optional(_rewardPrefab), Optional(_rewardGrid), Optional(_background), _bgMargin)

private:
    Handle<PlayReward> _rewardPrefab;
    Handle<Grid> _rewardGrid;
    Handle<Sprite> _background;  // With its pivot on the left.
    int _bgMargin = 60;

    std::unique_ptr<Outgame::GridCtrl<PlayReward>> _rewardGridCtrl;
    int _nextViewIndex = 0;
};

}  // namespace Ostrevan::Ingame::UI
