#pragma once

#include <vector>

#include "battle/ui/panels/screen_parts.h"
#include "core/tables/reward.h"

namespace Ostrevan::Outgame {
class SpriteParticleResver;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UI {

class IngameResultAdRewardCtrl;
class PlayReward;
class PlayRewardParticleCtrl;
class RewardTooltip;

// The row of rewards on a result screen. It fills the slots, chains their entrances, and reserves the icons that fly to
// the lobby's counters when the screen closes.
class PlayRewardCtrl : public Component {
public:
    // The kinds that an ad grants once more.
    static bool IsAdReward(RewardType type);

    // Empties the list, also of what found no slot. With `checkEvent`, what the weekday event doubled is marked.
    void SetRewards(std::vector<Reward>* rewards, bool checkEvent);
    void SetEmptyRewards() { SetRewards(nullptr, false); }
    // Adds the data manager's queue, which holds the granted bonus, to the slots.
    void ShowRewardAdUp();
    void ShowCanAdUpFx(bool onOff);

    void OnClickReward(PlayReward* playReward);
    void OnClickBackground() { HideRewardTooltip(); }
    void HideRewardTooltip();

    // Moves `index` on to the next slot that exists, or to the slot count.
    PlayReward* TryGetNextValidSlot(int& index) const;

    OSV_FIELDS(Optional(_rewardGrid), Optional(_playRewards), Optional(_rewardTooltip), Optional(_startTweener),
               Optional(_nextEventTween), Optional(_particleCtrl), Optional(_particleResver), _goldAlwaysOn,
               _keyAlwaysOn, _adRewardFirst, Optional(_adRewardCtrl), Optional(_adFreeRewardCtrl))
    OSV_METHODS(OnClickBackground)

private:
    using Slots = std::vector<PlayReward*>;

    void OnCreate() override;
    void OnEnable() override;

    Slots GetSlots() const;
    void Arrange(std::vector<Reward>& rewards) const;
    void Fill(const Slots& slots, const std::vector<Reward>& rewards, bool checkEvent);
    void ChainEntrances(const Slots& filled);
    void Center(const Slots& filled) const;
    void ReserveParticles();

    Handle<Grid> _rewardGrid;
    std::vector<Handle<PlayReward>> _playRewards;
    Handle<RewardTooltip> _rewardTooltip;
    Handle<Tween> _startTweener;
    Handle<EventTween> _nextEventTween;  // Shown when the last slot has entered.
    Handle<PlayRewardParticleCtrl> _particleCtrl;
    Handle<Outgame::SpriteParticleResver> _particleResver;
    bool _goldAlwaysOn = false;
    bool _keyAlwaysOn = false;
    bool _adRewardFirst = true;
    Handle<IngameResultAdRewardCtrl> _adRewardCtrl, _adFreeRewardCtrl;

    Handle<Node> _tooltipCaller;
};

}  // namespace Ostrevan::Ingame::UI
