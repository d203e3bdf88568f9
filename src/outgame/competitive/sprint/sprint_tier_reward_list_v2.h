#pragma once

#include "engine/scene/task.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shell/widgets/wrap_ctrl.h"

namespace Ostrevan::Outgame {

// One sprint tier of the reward list: its name, icon, the points it starts at and the gems of its season reward.
class SprintTierRewardViewV2 : public Component {
public:
    using ClickHandler = std::function<void(SprintTierRewardViewV2*)>;

    // Points above 0 stand in for the tier's own starting points.
    void Set(int tierId, int point);
    void HideView();
    void ShowFxLocked(bool onOff);
    void ShowFxCurrentTier(bool onOff);
    int GetTierId() const { return _tierId; }
    void SetClickHandler(ClickHandler clickHandler) { _clickHandler = std::move(clickHandler); }
    void OnClicked();

    OSV_FIELDS(Optional(_nameLabel), Optional(_icon), Optional(_point), Optional(_rewardLabel), Optional(_button),
               Optional(_fx_currentTier), Optional(_fx_locked))

private:
    void OnCreate() override;

    Handle<Label> _nameLabel;
    Handle<Sprite> _icon;
    Handle<Label> _point;
    Handle<Label> _rewardLabel;
    Handle<ButtonHandler> _button;
    Handle<Node> _fx_currentTier, _fx_locked;
    int _tierId = 0;
    ClickHandler _clickHandler;
};

// Every sprint tier with its season reward, on a wheel that rests on one tier; the player's own tier and points stand
// apart from it. It opens on the player's tier, and plays a tick for every tier that passes the middle.
class SprintTierRewardListV2 : public Component {
public:
    void SetClickHandlers(SprintTierRewardViewV2::ClickHandler tierClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void OnTierClicked(SprintTierRewardViewV2* entry);
    void ScrollTo(SprintTierRewardViewV2* entry);
    int TierViewIndexToId(int index) const { return index + _minTierId; }
    int TierIdToViewIndex(int tierId) const { return tierId - _minTierId; }
    void OnInitializeItem(Node* item, int wrapIndex, int realIndex);
    void OnScrollStart() { _scrolling = true; }
    void OnScrollEnd() { _scrolling = false; }
    void UpdateScroll();
    // True when another entry came to the middle.
    bool UpdateSelected();
    void ShowList();
    void HideList();
    void UpdateList(bool resetScroll, bool forced);
    void ReadTierIdData();
    void MoveWrap();
    Task MovingWrap();

    int selectedTierId() const { return _selectedTierId; }

    OSV_FIELDS(Optional(_tierWrap), Optional(_back), Optional(_background), _scrollSpringDampenStrength,
               Optional(_userTier))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Handle<WrapCtrl> _tierWrap;
    Handle<ButtonHandler> _back, _background;
    float _scrollSpringDampenStrength = 25;
    Handle<SprintTierRewardViewV2> _userTier;

    std::vector<Handle<SprintTierRewardViewV2>> _tierViews;
    Handle<SprintTierRewardViewV2> _selectedTierView;
    int _selectedTierId = 0;
    bool _scrolling = false;
    int _minTierId = 0;
    int _maxTierId = 0;
    int _currentTierId = 0;
    bool _firstMoved = false;
    SprintTierRewardViewV2::ClickHandler _tierClickHandler;
    StepHandle _moving;
};

}  // namespace Ostrevan::Outgame
