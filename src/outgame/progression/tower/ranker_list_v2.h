#pragma once

#include <optional>

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "outgame/progression/tower/ranker_view_v2.h"
#include "outgame/shell/widgets/grid_ctrl.h"

namespace Ostrevan::Outgame {

// The members of the tower league in their order, the player's own row lit, scrolled to that row.
class RankerListV2 : public Component {
public:
    using RankerHandler = std::function<void(RankerViewV2*)>;

    void SetClickHandlers(RankerHandler rankerClickHandler, RankerHandler showDeckClickHandler,
                          Callback backClickHandler, Callback bgClickHandler);
    void ShowList();
    void HideList() { node()->SetActive(false); }
    void UpdateList(bool resetScroll, bool forced);
    // The members shown; null without a league.
    std::vector<InfiniteTower_User>* ReadRankers();
    void MoveTo(int viewIndex);
    void OnRankerClicked(int viewIndex);
    void OnShowDeckClicked(int viewIndex);
    void UpdateRankerClickHandlers();
    static void HideRankerView(RankerViewV2* row) { row->HideView(); }
    RankerViewV2* GetRankerView(int viewIndex) const;
    const RankerViewV2::SharedData* GetSharedData() const { return &_sharedViewData; }

    OSV_FIELDS(_rankerGrid, _rankerPrefab, Optional(_back), Optional(_background), _scrollX, _sharedViewData)

private:
    void OnStart() override;
    void OnDisable() override { _scrollUpdated = false; }
    Task FirstMove();
    void ScrollToTarget();

    Handle<Grid> _rankerGrid;
    Handle<RankerViewV2> _rankerPrefab;
    Handle<ButtonHandler> _back, _background;
    bool _scrollX = false;  // Else the list scrolls up and down.
    RankerViewV2::SharedData _sharedViewData;

    std::optional<GridCtrl<RankerViewV2>> _rankerGridCtrl;
    int _currentUserIndex = -1;
    int _moveTargetViewIndex = 0;
    bool _moveTargetInitd = false;
    bool _scrollUpdated = false;  // Since the list last came on.
    RankerHandler _rankerClickHandler, _showDeckClickHandler;
    StepHandle _firstMove;
};

}  // namespace Ostrevan::Outgame
