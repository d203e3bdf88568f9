#pragma once

#include <functional>
#include <memory>

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "outgame/progression/quest/quest_scroll_target.h"
#include "outgame/progression/quest/quest_tab_v2.h"

namespace Ostrevan::Outgame {

// The card tabs under the hero tab, one for each card that has quests. The selection and the scroll target survive
// updates; a list that was hidden scrolls back to its target when it is next updated.
class QuestCardTabListV2 : public Component {
public:
    void SetClickHandlers(QuestTabV2::TabClickHandler tabClickHandler, std::function<void()> backClickHandler,
                          std::function<void()> bgClickHandler);
    void ShowList(std::shared_ptr<IQuestCacheSet> questCacheSet);
    void HideList();
    void UpdateList(bool resetScroll, bool forced);
    void MoveTo(int viewIndex);
    void OnTabClicked(int viewIndex);
    void UpdateTabClickHandlers();
    void UpdateFxNew();
    QuestCardTabV2* GetTab(int viewIndex) const;
    QuestCardTabV2* GetSelectedTab() const { return _selectedTab.get(); }

    OSV_FIELDS(Optional(_tabGrid), Optional(_tabPrefab), Optional(_back), Optional(_background), _scrollX)

private:
    void OnCreate() override;
    void OnDisable() override { _moveTarget.OnHidden(); }
    Task MoveToTargetNextFrame();

    Handle<Grid> _tabGrid;
    Handle<QuestCardTabV2> _tabPrefab;
    Handle<ButtonHandler> _back, _background;
    bool _scrollX = false;

    std::unique_ptr<GridCtrl<QuestCardTabV2>> _tabGridCtrl;
    QuestScrollTarget _moveTarget;
    Handle<QuestCardTabV2> _selectedTab;
    std::shared_ptr<IQuestCacheSet> _questCacheSet;
    QuestTabV2::TabClickHandler _tabClickHandler;
    StepHandle _firstMove;
};

}  // namespace Ostrevan::Outgame
