#pragma once

#include "battle/ui/results/ingame_result_ad_reward_ctrl.h"
#include "core/text/qel_localization.h"
#include "engine/ui/grid.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/reward_v2.h"

namespace Ostrevan::Outgame {

// A grid of rewards under a title. They fly to the counters when the view closes.
class RewardViewV2 : public Component {
public:
    static constexpr int LOCAL_SWEEP = 1049;

    void SetCallback(Callback close, const Callback& sweepStageAd, Callback levelUpShownHandler);
    // Without rewards these two run the close callback instead.
    void Show(const std::vector<Reward>& rewards, int titleLocalId);
    void ShowSweepStage(int expUp, const std::vector<Reward>& rewards);
    // Adds the queued bonus to the icons, and empties the queue.
    void ShowSweepStageAdResult();
    void ShowCanAdUpFx(bool onOff);
    void ShowLevelUp(int level);
    void HideLevelUp() { SetActive(_levelUpRoot, false); }
    void Hide() { node()->SetActive(false); }
    static bool IsAdUpReward(RewardType rewardType);

    OSV_FIELDS(_buttonGrid, _close, _sweepStageAd, _sweepStageAdFree, _levelUpClose, _title, _grid, _prefab,
               Optional(_particleResver), Optional(_adRewardCtrl), Optional(_levelUpRoot), Optional(_levelUpLabel))

private:
    // The rewards take the icons from `firstIcon` on.
    void ShowRewards(const std::vector<Reward>& rewards, int titleLocalId, size_t firstIcon);
    RewardV2* GetIcon(size_t index);
    Task UpdateButtons();
    void ShowAdButtons(bool ad, bool adFree);

    Handle<Grid> _buttonGrid;
    Handle<ButtonHandler> _close, _sweepStageAd, _sweepStageAdFree, _levelUpClose;
    Handle<QelLocalization> _title;
    Handle<Grid> _grid;
    Handle<RewardV2> _prefab;
    Handle<SpriteParticleResver> _particleResver;
    Handle<Ingame::UI::IngameResultAdRewardCtrl> _adRewardCtrl;
    Handle<Node> _levelUpRoot;
    Handle<Label> _levelUpLabel;

    std::vector<Handle<RewardV2>> _rewards;
    Callback _exit, _levelUpShownHandler;
    StepHandle _updatingButtons;
};

}  // namespace Ostrevan::Outgame
