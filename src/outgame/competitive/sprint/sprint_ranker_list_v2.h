/*
 * Splits the ranking between a list, which reads the entries and owns the rows, their scrolling
 * and their click handlers, and a row, which only draws one entry. The same row type serves the
 * pooled rows and the pinned one. Sprite names live once in the list and reach each row by
 * pointer, which has to be set before the row is filled.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "outgame/shell/widgets/button_handler.h"
#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shell/widgets/widget_util.h"
#include "player/sprint.h"

namespace Ostrevan::Outgame {

// One row of the season ranking: medal or rank, name, tier and its step, points and the rank's reward. An unranked
// player shows the share of players ahead instead.
class SprintRankerViewV2 : public Component {
public:
    // Without this data a row still shows its rank number but leaves the badge's sprite as it was.
    struct SharedData {
        std::string iconSpriteName_1 = "sprint_rank_01";
        std::string iconSpriteName_2 = "sprint_rank_02";
        std::string iconSpriteName_3 = "sprint_rank_03";
        std::string iconSpriteName_default = "sprint_rank_icon";
        OSV_FIELDS(iconSpriteName_1, iconSpriteName_2, iconSpriteName_3, iconSpriteName_default)
    };
    using ClickHandler = std::function<void(SprintRankerViewV2*)>;

    // Null hides the row. The row keeps its own copy, since the season's lists are replaced by every answer.
    void Set(const Sprint_User* user);
    void HideView();
    void ShowFxCurrentUser(bool onOff);
    const Sprint_User* GetUser() const { return _user ? &*_user : nullptr; }
    // Only the pointer is kept, so the data must live as long as the row uses it.
    void SetSharedData(const SharedData* data) { _sharedData = data; }
    void SetClickHandlers(Callback onRankerClicked, Callback onShowDeckClicked);
    void SetClickHandlers(int index, std::function<void(int)> onRankerClicked,
                          std::function<void(int)> onShowDeckClicked);

    OSV_FIELDS(Optional(_icon_1_3), Optional(_rankLabel_1_3), Optional(_icon_4), Optional(_rankLabel_4),
               Optional(_percentLabel), Optional(_nameLabel), Optional(_tierIcon), Optional(_tierStepLabel),
               Optional(_pointLabel), Optional(_rewardRoot), Optional(_rewardLabel), Optional(_button),
               Optional(_showDeck), Optional(_fx_currentUser))

private:
    Handle<Sprite> _icon_1_3;
    Handle<Label> _rankLabel_1_3;
    Handle<Sprite> _icon_4;
    Handle<Label> _rankLabel_4;
    Handle<Label> _percentLabel, _nameLabel;
    Handle<Sprite> _tierIcon;
    Handle<Label> _tierStepLabel, _pointLabel;
    Handle<Node> _rewardRoot;
    Handle<Label> _rewardLabel;
    Handle<ButtonHandler> _button, _showDeck;
    Handle<Node> _fx_currentUser;
    const SharedData* _sharedData = nullptr;  // The list's, which outlives its rows.
    std::optional<Sprint_User> _user;
};

// The season ranking, scrolled to the player, whose own row is pinned below the list.
class SprintRankerListV2 : public Component {
public:
    void SetClickHandlers(SprintRankerViewV2::ClickHandler rankerClickHandler,
                          SprintRankerViewV2::ClickHandler showDeckClickHandler, Callback backClickHandler,
                          Callback bgClickHandler);
    void ShowList();
    void HideList();
    void UpdateList(bool resetScroll, bool forced);
    // Also updates _currentUserIndex. The result points into the user's own data, so it should be
    // used at once and not stored; null means there is no user.
    std::vector<Sprint_User>* ReadRankers();
    // Takes a row index, not an index into the rankers.
    void MoveTo(int viewIndex);
    void OnRankerClicked(int viewIndex);
    void OnShowDeckClicked(int viewIndex);
    void UpdateRankerClickHandlers();
    void HideRankerView(SprintRankerViewV2* row);
    SprintRankerViewV2* GetRankerView(int viewIndex) const;
    const SprintRankerViewV2::SharedData& GetSharedData() const { return _sharedViewData; }

    int currentUserIndex() const { return _currentUserIndex; }
    int moveTargetViewIndex() const { return _moveTargetViewIndex; }

    OSV_FIELDS(Optional(_rankerGrid), Optional(_rankerPrefab), Optional(_user), Optional(_back), Optional(_background),
               _scrollX, _sharedViewData)

private:
    void OnStart() override;
    // Makes the next update scroll again, since the position is not relied on across a disable.
    void OnDisable() override { _scrollUpdated = false; }
    Task MovingFirst();
    void ResetScroll();

    Handle<Grid> _rankerGrid;
    Handle<SprintRankerViewV2> _rankerPrefab;
    Handle<SprintRankerViewV2> _user;
    Handle<ButtonHandler> _back, _background;
    bool _scrollX = false;
    SprintRankerViewV2::SharedData _sharedViewData;

    // Created on the first UpdateList that has a grid and a prefab, so code that can run earlier
    // checks it for null.
    std::unique_ptr<GridCtrl<SprintRankerViewV2>> _rankerGridCtrl;
    // Index into the rankers, unranked entries included; -1 when the player is not among them.
    int _currentUserIndex = -1;
    // Row the list is scrolled to: the player's after a reset, then the last row clicked.
    int _moveTargetViewIndex = 0;
    // Set by the first update, which picks the player's row even when no reset was asked for.
    bool _moveTargetInitd = false;
    bool _scrollUpdated = false;
    SprintRankerViewV2::ClickHandler _rankerClickHandler, _showDeckClickHandler;
    // Held so that the first move, started in OnStart, stays tied to this list.
    StepHandle _movingFirst;
};

}  // namespace Ostrevan::Outgame
