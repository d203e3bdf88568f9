#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shell/widgets/time_labels.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/reward_v2.h"

namespace Ostrevan::Outgame {

// Shows how fast the idle chest fills, what lies in it, and when it may be emptied.
class TimeRewardViewV2 : public Component {
public:
    // `closeHandler` is told when the view has hidden itself after a claim.
    void SetClickHandlers(Callback backClickHandler, Callback bgClickHandler, Callback getClickHandler,
                          const Callback& adClickHandler, Callback closeHandler);
    // False without a profile.
    bool Show();
    void Hide() { node()->SetActive(false); }
    void UpdateTime();
    void UpdateReward();
    void ShowRewarded(bool success);

    OSV_FIELDS(_background, _close, _buttonGrid, _get, _getLabel, _restTime, _ad, _adFree, _elapsedTime, _goldLabel,
               _scrollLabel, _tokenLabel, _scroll, _grid, _rewardPrefab, Optional(_particle))

private:
    void OnEnable() override;
    void OnDisable() override { StopAllSteps(); }
    Task UpdatingTime();
    Task DelayedHide();
    void Close();
    const RewardV2* FindSlot(const Reward& reward) const;

    Handle<ButtonHandler> _background, _close;
    Handle<Grid> _buttonGrid;
    Handle<ButtonHandler> _get;
    Handle<Node> _getLabel;
    Handle<RestTimeLabel> _restTime;
    Handle<ButtonHandler> _ad, _adFree;
    Handle<RestTimeLabel> _elapsedTime;
    Handle<Label> _goldLabel, _scrollLabel, _tokenLabel;
    Handle<ScrollView> _scroll;
    Handle<Grid> _grid;
    Handle<RewardV2> _rewardPrefab;
    Handle<SpriteParticleHelper> _particle;

    std::vector<Handle<RewardV2>> _rewards;
    Callback _closeHandler;
};

}  // namespace Ostrevan::Outgame
