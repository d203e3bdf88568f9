/*
 * Keeps track of the selected main tab and runs the countdown that belongs to the daily tab. Set
 * and OnEnable go through UpdateSelectedTab, a click through SetSelectedTab, and both end in
 * CheckSelectedTab, which starts or stops the countdown. At most one countdown step runs at a
 * time, held in _updateRestTime.
 */
#include "outgame/progression/quest/quest_tab_list_v2.h"

#include "player/quests/quest_cache_ctrl.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {

void QuestTabListV2::SetClickHandlers(QuestTabV2::TabClickHandler tabClickHandler,
                                      std::function<void()> backClickHandler, std::function<void()> bgClickHandler) {
    _tabClickHandler = std::move(tabClickHandler);
    for (const Handle<QuestTabV2>& tab : _tabs) {
        if (tab)
            tab->SetClickHandler([self = Handle<QuestTabListV2>(this)](QuestTabV2* clicked) {
                if (self) self->OnTabClicked(clicked);
            });
    }
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

// From the last tab to the first, so that the grid sees the final set of shown tabs once.
void QuestTabListV2::Set(QuestCacheCtrl* questCtrl) {
    for (auto tab = _tabs.rbegin(); tab != _tabs.rend(); ++tab) {
        if (!*tab) continue;
        std::shared_ptr<IQuestCacheSet> set =
            questCtrl ? questCtrl->GetQuestCacheSet(static_cast<int>((*tab)->GetTabType())) : nullptr;
        // Hiding needs a set that reports no more quests; a beginner tab with a null set stays
        // shown.
        if ((*tab)->GetTabType() == QuestTabType::Beginner && set && set->HasNoMoreQuests())
            (*tab)->HideView();
        else
            (*tab)->Set(std::move(set));
    }
    if (_tabGrid) _tabGrid->Reposition();
    // Must follow the loop, which may just have hidden the selected tab.
    UpdateSelectedTab();
    UpdateFxNew();
}

void QuestTabListV2::UpdateFxNew() {
    for (const Handle<QuestTabV2>& tab : _tabs) {
        if (tab) tab->UpdateFxNew();
    }
}

void QuestTabListV2::OnTabClicked(QuestTabV2* tab) {
    // The selection moves before the handler runs, because QuestModeViewV2 reads GetSelectedTab
    // inside it.
    SetSelectedTab(tab);
    if (const QuestTabV2::TabClickHandler handler = _tabClickHandler) handler(tab);
}

void QuestTabListV2::SetSelectedTab(QuestTabV2* tab) {
    // A click on the tab already selected stops here, so it does not restart the countdown;
    // OnTabClicked still calls the handler.
    if (!tab || !tab->node()->IsActive() || tab == _selectedTab.get()) return;
    if (_selectedTab) _selectedTab->ShowFxSelected(false);
    _selectedTab = tab;
    tab->ShowFxSelected(true);
    CheckSelectedTab();
}

void QuestTabListV2::UpdateSelectedTab() {
    if (_selectedTab && !_selectedTab->node()->IsActive()) {
        _selectedTab->ShowFxSelected(false);
        _selectedTab = nullptr;
    }
    // Takes the first active tab in the order of _tabs. If the beginner tab was selected and is
    // now hidden, the next active one takes over; if none is active, the selection stays null and
    // the countdown label is hidden.
    if (!_selectedTab) {
        for (const Handle<QuestTabV2>& tab : _tabs) {
            if (!tab || !tab->node()->IsActive()) continue;
            _selectedTab = tab;
            break;
        }
    }
    for (const Handle<QuestTabV2>& tab : _tabs) {
        if (tab) tab->ShowFxSelected(tab == _selectedTab);
    }
    CheckSelectedTab();
}

void QuestTabListV2::CheckSelectedTab() {
    if (!_selectedTab || _selectedTab != _dayTab) return StopUpdateRestTime(true);
    SetActive(_dayRestTime, true);
    // A hidden list only gets its label set; OnEnable comes back through here and starts the step.
    if (node()->IsActiveInTree()) StartUpdateRestTime();
}

void QuestTabListV2::StartUpdateRestTime() {
    // Stopping the old step first keeps two loops from running side by side.
    _updateRestTime.Stop();
    _updateRestTime = StartStep(UpdatingRestTime());
}

void QuestTabListV2::StopUpdateRestTime(bool hideLabel) {
    _updateRestTime.Stop();
    // OnDisable passes false and leaves the label as it is, since OnEnable decides on it again.
    if (hideLabel) SetActive(_dayRestTime, false);
}

// Writes the time before the first wait, so the label is right at once. The loop has no end of its
// own and runs until _updateRestTime is stopped.
Task QuestTabListV2::UpdatingRestTime() {
    while (true) {
        UpdateDayRestTime();
        co_await Seconds(1);
    }
}

void QuestTabListV2::UpdateDayRestTime() {
    const ServerTimeUtil* time = ServerTimeUtil::instance();
    if (_dayRestTime && time) _dayRestTime->Set(time->GetRestTimeToDayLimit());
}

}  // namespace Ostrevan::Outgame
