/*
 * Declares the growth pack's screen, which its controller shows, hides and feeds with responses,
 * and whose rows come from a pooled grid.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/tables/reward.h"
#include "engine/ui/grid.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/sprite_particle_helper.h"
#include "outgame/shop/growth/growth_v2.h"

namespace Ostrevan::Outgame {

// The growth pack's screen: the offer while the pack is not owned, and the 21 levels 0, 10, ... 200 with their gems.
class GrowthViewV2 : public Component {
public:
    static constexpr int LOCAL_REMOVE_AD = 1054;
    static constexpr int LOCAL_REMOVED_AD = 1055;

    void SetClickHandlers(std::function<void()> backClickHandler, std::function<void()> bgClickHandler,
                          std::function<void()> buyClickHandler, std::function<void(int)> getStageRewardClickHandler);
    void Show();
    void Hide();
    // Pass true to scroll to the player's stage level, false to skip that jump. The rows appear
    // even without a player.
    void UpdateView(bool resetScroll);
    // After the purchase with level 0, after a claim with the level claimed.
    void ShowBuyResponse(int stageLevel, const std::vector<Reward>& rewards);
    // Like MoveTo, this does nothing until UpdateView has built the list, and it records the
    // target row.
    void JumpTo(int viewIndex);
    void MoveTo(int viewIndex);
    void OnGrowthClicked(int viewIndex);
    // Has to run after the rows are made, since it reaches only the entries that the grid already
    // holds.
    void UpdateGrowthClickHandlers();
    void HideGrowth(GrowthV2* growth);
    // Null while the list is not built.
    Node* GetStageLevelTransform(int stageLevel) const;
    void ShowRefundInfo();
    // The list position last scrolled to.
    int moveTargetViewIndex() const { return _moveTargetViewIndex; }

    OSV_FIELDS(Optional(_background), _back, _buy, Optional(_refund), Optional(_buyLabel), Optional(_removeAdLabel),
               _grid, _prefab, Optional(_particleResver), Optional(_refundRoot))

private:
    void OnCreate() override;
    GrowthV2* GetEntry(int viewIndex) const;

    Handle<ButtonHandler> _background, _back, _buy, _refund;
    Handle<Label> _buyLabel;
    Handle<QelLocalization> _removeAdLabel;
    Handle<Grid> _grid;
    Handle<GrowthV2> _prefab;
    Handle<SpriteParticleResver> _particleResver;
    Handle<Node> _refundRoot;

    // Empty until UpdateView runs with a template set, so its users test it first.
    std::optional<GridCtrl<GrowthV2>> _growthGridCtrl;
    int _moveTargetViewIndex = 0;
    // Receives a stage level such as 30, not a row index.
    std::function<void(int)> _getStageRewardClickHandler;
};

}  // namespace Ostrevan::Outgame
