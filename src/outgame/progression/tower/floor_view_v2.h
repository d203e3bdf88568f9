#pragma once

#include <string>

#include "core/tables/reward.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/reward_v2.h"

namespace Ostrevan {
class RewardFigure;
}

namespace Ostrevan::Outgame {

// One level of the tower: its number, a boss mark every fifth level, its first-clear reward and whether that can
// be claimed, was claimed or is still out of reach.
class FloorViewV2 : public Component {
public:
    using FloorHandler = std::function<void(FloorViewV2*)>;

    // Sprite names shared by every row of the list.
    struct SharedData {
        std::string iconOnSpriteName = "league_floor";
        std::string iconOffSpriteName = "league_floor_off";
        std::string bossIconOnSpriteName = "league_boss_on";
        std::string bossIconOffSpriteName = "league_boss_off";
        OSV_FIELDS(iconOnSpriteName, iconOffSpriteName, bossIconOnSpriteName, bossIconOffSpriteName)
    };

    void Set(int floorId, int bestRecordLevel, bool canGetReward, int nextLevel);
    void Hide();
    void SetClickHandlers(FloorHandler floorClickHandler, FloorHandler rewardClickHandler);
    void SetSharedData(const SharedData* sharedData) { _sharedData = sharedData; }

    int GetFloorId() const { return _floorId; }
    int GetLevel() const { return _level; }
    const RewardFigure* GetCachedRewardFigure() const { return _cachedRewardFig; }
    RewardType GetRewardType() const { return _rewardType; }
    bool CanGetReward() const { return _canGetReward; }
    // Where the claim's reward icons start.
    const Node* GetRewardParticleStartPos() const;

    void ShowFxNextStage(bool onOff) { SetActive(_fx_nextStage, onOff); }
    void ShowFxBestRecord(bool onOff) { SetActive(_fx_bestRecord, onOff); }
    void ShowFxCanGetReward() { ShowFxReward(_fx_canGetReward); }
    void ShowFxCanNotGetReward() { ShowFxReward(_fx_canNotGetReward); }
    void ShowFxWasRewarded() { ShowFxReward(_fx_wasRewarded); }
    void HideFxReward();

    OSV_FIELDS(Optional(_icon), Optional(_bossIcon), Optional(_numberLabel), Optional(_rewardView),
               Optional(_floorButton), Optional(_rewardButton), Optional(_fx_nextStage), Optional(_fx_bestRecord),
               Optional(_fx_canGetReward), Optional(_fx_canNotGetReward), Optional(_fx_wasRewarded))

private:
    void OnCreate() override;
    void ShowFxReward(const Handle<Node>& shown);

    Handle<Sprite> _icon, _bossIcon;
    Handle<Label> _numberLabel;
    Handle<RewardV2> _rewardView;
    Handle<ButtonHandler> _floorButton, _rewardButton;
    Handle<Node> _fx_nextStage, _fx_bestRecord, _fx_canGetReward, _fx_canNotGetReward, _fx_wasRewarded;

    const SharedData* _sharedData = nullptr;  // The list's, which outlives its rows.
    int _floorId = 0;
    int _level = 0;
    const RewardFigure* _cachedRewardFig = nullptr;  // Kept by the table.
    RewardType _rewardType = RewardType::None;
    bool _canGetReward = false;
    FloorHandler _floorClickHandler, _rewardClickHandler;
};

}  // namespace Ostrevan::Outgame
