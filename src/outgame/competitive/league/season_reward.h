#pragma once

#include <memory>

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/competitive/league/league_updaters.h"
#include "outgame/shell/widgets/day_limit.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/popup.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame {

// One tier's row of the season rewards: its place in its group, the points it starts at and its gems.
class TierReward : public Component {
public:
    void Set(int tierNumber, int minPoint, int reward, bool checkOn);

    OSV_FIELDS(Optional(_name), Optional(_minPoint), Optional(_gem), Optional(_check))

private:
    Handle<Label> _name, _minPoint, _gem;
    Handle<Node> _check;  // The player's tier.
};

// Five tiers that share a name, "Gold" for Gold 5 to Gold 1, under the group's icon.
class TierRewardGroup : public Component {
public:
    void Set(int tierId);
    void SetReward(int index, int tierNumber, int minPoint, int reward, bool checkOn);
    void HideRewards();
    void Hide();

    OSV_FIELDS(Optional(_icon), Optional(_name), _rewards)

private:
    Handle<Sprite> _icon;
    Handle<Label> _name;
    std::vector<Handle<TierReward>> _rewards;  // Slot 0 first: the lowest tier of the group.
};

// The season's reward of every tier, in groups of five, the player's own tier marked.
class SeasonReward : public Component, public ILeaguePointUpdater {
public:
    static constexpr int TierCountPerGroup = 5;

    static int GetGroupIndex(int tierId) { return (tierId - 1) / TierCountPerGroup; }
    static int GetSlotIndex(int tierId) { return (tierId - 1) % TierCountPerGroup; }
    // Racing's season gems; 0 in any other league.
    static int GetTierSeasonGem(LeagueType leagueType, int tierId);

    void Show(Callback onHide);
    // Runs the hide callback once.
    void Hide();
    bool IsOn() const;
    void UpdateTiers();
    void OnLeaguePointUpdated() override;

    OSV_FIELDS(_leagueType, Optional(_popup), Optional(_tierGrid), Optional(_groupTemplate),
               Optional(_topGroupTemplate))
    OSV_METHODS(Hide)

private:
    void OnEnable() override;
    void OnDisable() override { _canUpdateLeaguePoint = false; }
    void AddTier(int tierId, bool isTop, bool checkOn);
    GridCtrl<TierRewardGroup>* GetGridCtrl();

    LeagueType _leagueType = LeagueType::Racing;
    Handle<Popup> _popup;
    Handle<Grid> _tierGrid;
    Handle<TierRewardGroup> _groupTemplate, _topGroupTemplate;

    std::unique_ptr<GridCtrl<TierRewardGroup>> _gridCtrl;
    Callback _onHide;
    bool _canUpdateLeaguePoint = false;
};

}  // namespace Ostrevan::Outgame
