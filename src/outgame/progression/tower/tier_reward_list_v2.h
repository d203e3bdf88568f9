/*
 * Declares the tier list, whose state falls into two parts: the tier ids read from the table and
 * the profile, and the current selection with its scrolling flags. Row indices and tier ids differ
 * by the lowest tier id, so code must convert between them.
 */
#pragma once

#include "engine/scene/task.h"
#include "outgame/progression/tower/tier_reward_view_v2.h"
#include "outgame/shell/widgets/wrap_ctrl.h"

namespace Ostrevan::Outgame {

// Every tower tier and its rewards, centred on the player's tier; tiers above the league's highest are locked.
class TierRewardListV2 : public Component {
public:
    using TierHandler = TierRewardViewV2::TierHandler;

    void SetClickHandlers(TierHandler tierClickHandler, Callback backClickHandler, Callback bgClickHandler);
    void ShowList();
    void HideList() { node()->SetActive(false); }
    void UpdateList(bool resetScroll, bool forced);
    void ReadTierIdData();
    void MoveWrap();
    bool UpdateSelected();
    void ScrollTo(TierRewardViewV2* row);
    // Inverse of TierIdToViewIndex, valid once UpdateList has read the lowest id: with a minimum
    // of 1, index 4 is tier 5.
    int TierViewIndexToId(int index) const { return index + _minTierId; }
    int TierIdToViewIndex(int tierId) const { return tierId - _minTierId; }

    OSV_FIELDS(_tierWrap, Optional(_back), Optional(_background), _scrollSpringDampenStrength)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnInitializeItem(Node* node, int wrapIndex, int realIndex);
    void OnTierClicked(TierRewardViewV2* row);
    Task FirstMove();

    Handle<WrapCtrl> _tierWrap;
    Handle<ButtonHandler> _back, _background;
    float _scrollSpringDampenStrength = 25;

    std::vector<Handle<TierRewardViewV2>> _tierViews;
    Handle<TierRewardViewV2> _selectedTierView;
    // Counts only while _selectedTierView is set; MoveWrap otherwise uses _currentTierId.
    int _selectedTierId = 0;
    bool _scrolling = false;
    int _minTierId = 0;
    int _maxTierId = 1;
    int _currentTierId = 1;
    // Stays true once the delayed move has run, so later updates move at once.
    bool _firstMoved = false;
    TierHandler _tierClickHandler;
    StepHandle _firstMove;
};

}  // namespace Ostrevan::Outgame
