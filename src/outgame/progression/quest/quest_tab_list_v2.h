#pragma once

#include <functional>
#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/grid.h"
#include "outgame/progression/quest/quest_tab_v2.h"
#include "outgame/shell/widgets/time_labels.h"

namespace Ostrevan {
class QuestCacheCtrl;
}

namespace Ostrevan::Outgame {

// The main tabs of the quest screen, fixed on the template. The daily tab's time left until the next day is shown
// while that tab is selected, and counts down once a second while the list is shown.
class QuestTabListV2 : public Component {
public:
    void SetClickHandlers(QuestTabV2::TabClickHandler tabClickHandler, std::function<void()> backClickHandler,
                          std::function<void()> bgClickHandler);
    // Gives each tab its set; a beginner tab whose quests are all done is hidden.
    void Set(QuestCacheCtrl* questCtrl);
    void UpdateList() { UpdateFxNew(); }
    void UpdateFxNew();
    void OnTabClicked(QuestTabV2* tab);
    void SetSelectedTab(QuestTabV2* tab);
    // Falls back to the first shown tab when the selected one is hidden.
    void UpdateSelectedTab();
    void CheckSelectedTab();
    void StartUpdateRestTime();
    void StopUpdateRestTime() { StopUpdateRestTime(true); }
    void StopUpdateRestTime(bool hideLabel);
    void UpdateDayRestTime();
    QuestTabV2* GetSelectedTab() const { return _selectedTab.get(); }

    OSV_FIELDS(Optional(_tabGrid), _tabs, Optional(_dayTab), Optional(_dayRestTime), Optional(_back),
               Optional(_background))

private:
    void OnEnable() override { UpdateSelectedTab(); }
    void OnDisable() override { StopUpdateRestTime(false); }
    Task UpdatingRestTime();

    Handle<Grid> _tabGrid;
    std::vector<Handle<QuestTabV2>> _tabs;  // One for each main tab.
    Handle<QuestTabV2> _dayTab;
    Handle<RestTimeLabel> _dayRestTime;
    Handle<ButtonHandler> _back, _background;

    Handle<QuestTabV2> _selectedTab;
    StepHandle _updateRestTime;
    QuestTabV2::TabClickHandler _tabClickHandler;
};

}  // namespace Ostrevan::Outgame
