/*
 * Holds the quest screen together by turning one selected tab into the quests on show. Show
 * refreshes the quest cache, hands it to the main tabs and reads back which tab they selected;
 * ShowCardTabsAndQuests then passes that tab's set to the quest list, going through the card tabs
 * when it is the hero tab. On a click, the tab list moves its own selection first and calls back
 * here, so the view reads the selection from the list before it calls the outer handler. The parts
 * are optional, so each is tested before use.
 */
#include "outgame/progression/quest/quest_mode_view_v2.h"

#include "player/data_mngr.h"
#include "player/quests/quest_cache_ctrl.h"

namespace Ostrevan::Outgame {

void QuestModeViewV2::SetClickHandlers(QuestTabV2::TabClickHandler mainTabClickHandler,
                                       QuestTabV2::TabClickHandler cardTabClickHandler,
                                       QuestListV2::QuestClickHandler questClickHandler,
                                       QuestListV2::QuestClickHandler rewardClickHandler,
                                       std::function<void()> backClickHandler, std::function<void()> bgClickHandler) {
    _mainTabClickHandler = std::move(mainTabClickHandler);
    _cardTabClickHandler = std::move(cardTabClickHandler);
    // The tab callbacks capture a handle and test it on each click, so they do not rely on a bare
    // pointer to the view.
    const Handle<QuestModeViewV2> self = this;
    // The back and background handlers are copied into each part because they are used again
    // further down; only handlers with a single receiver are moved.
    if (_tabList)
        _tabList->SetClickHandlers(
            [self](QuestTabV2* tab) {
                if (self) self->OnMainTabClicked(tab);
            },
            backClickHandler, bgClickHandler);
    if (_cardTabList)
        _cardTabList->SetClickHandlers(
            [self](QuestTabV2* tab) {
                if (self) self->OnCardTabClicked(tab);
            },
            backClickHandler, bgClickHandler);
    if (_questList)
        _questList->SetClickHandlers(std::move(questClickHandler), std::move(rewardClickHandler), backClickHandler,
                                     bgClickHandler);
    SetClickHandler(_back, backClickHandler);
    SetClickHandler(_background, bgClickHandler);
}

// The lines are read again and sorted each time the screen opens, and only then.
void QuestModeViewV2::Show() {
    node()->SetActive(true);
    // The refresh must come before the tabs get their sets, since the tab list hides the beginner
    // tab according to what its set then reports.
    if (QuestCacheCtrl* quests = QuestCacheCtrl::instance()) {
        quests->UpdateAllQuests();
        quests->Sort();
    }
    // Cleared first, so that without a tab list the card tabs are hidden and the quest list gets a
    // null set, not the tab of an earlier opening.
    _selectedTab = nullptr;
    if (_tabList) {
        _tabList->Set(QuestCacheCtrl::instance());
        _selectedTab = _tabList->GetSelectedTab();
    }
    ShowCardTabsAndQuests();
}

void QuestModeViewV2::Hide() {
    node()->SetActive(false);
}

void QuestModeViewV2::OnGetRewardResponse(bool success, int questType, int questId) {
    // The reward is shown before the cache is refreshed below. The refresh itself runs on failure
    // too, and also when the screen is hidden.
    if (success && node()->IsActiveInTree() && _questList) _questList->ShowGetReward(questType, questId);
    if (const DataMngr* data = DataMngr::instance(); data && data->ui()) data->ui()->UpdateUser(false);
    if (QuestCacheCtrl* quests = QuestCacheCtrl::instance()) quests->UpdateAllQuests();
    UpdateView();
}

// Passes false for resetScroll, so an update after a claim does not ask the lists to go back to
// their first cell.
void QuestModeViewV2::UpdateView() {
    UpdateTabs();
    UpdateCardTabs(false, false);
    UpdateQuests(false, false);
}

void QuestModeViewV2::UpdateTabs() {
    if (_tabList) _tabList->UpdateList();
}

void QuestModeViewV2::UpdateCardTabs(bool resetScroll, bool forced) {
    if (_cardTabList) _cardTabList->UpdateList(resetScroll, forced);
}

void QuestModeViewV2::UpdateQuests(bool resetScroll, bool forced) {
    if (_questList) _questList->UpdateList(resetScroll, forced);
}

void QuestModeViewV2::ShowCardTabsAndQuests() {
    // Expects a main tab in _selectedTab and replaces it with the card tab under the hero tab. A
    // caller must therefore read the main tab again before calling this a second time, as
    // ChangeMainTab does.
    if (_selectedTab && _selectedTab->GetTabType() == QuestTabType::Hero) {
        ShowCardTabs();
        if (_cardTabList) _selectedTab = _cardTabList->GetSelectedTab();
    } else {
        HideCardTabs();
    }
    if (_questList) _questList->ShowList(_selectedTab ? _selectedTab->GetQuestCacheSet() : nullptr);
}

void QuestModeViewV2::ShowCardTabs() {
    if (_cardTabList) _cardTabList->ShowList(GetCardQuestCacheSet());
}

void QuestModeViewV2::HideCardTabs() {
    if (_cardTabList) _cardTabList->HideList();
}

void QuestModeViewV2::ChangeMainTab() {
    _selectedTab = _tabList ? _tabList->GetSelectedTab() : nullptr;
    ShowCardTabsAndQuests();
}

void QuestModeViewV2::ChangeCardTab() {
    _selectedTab = _cardTabList ? _cardTabList->GetSelectedTab() : nullptr;
    if (_questList) _questList->ShowList(_selectedTab ? _selectedTab->GetQuestCacheSet() : nullptr);
}

void QuestModeViewV2::OnMainTabClicked(QuestTabV2* tab) {
    // Under the hero tab _selectedTab is a card tab, so clicking the hero tab again differs from
    // it and shows the card tabs anew, while a second click on the daily tab changes nothing.
    if (tab != _selectedTab.get()) ChangeMainTab();
    // Called through a local copy, so a handler that replaces the member does not destroy the
    // function that is still running.
    if (const QuestTabV2::TabClickHandler handler = _mainTabClickHandler) handler(tab);
}

void QuestModeViewV2::OnCardTabClicked(QuestTabV2* tab) {
    if (tab != _selectedTab.get()) ChangeCardTab();
    if (const QuestTabV2::TabClickHandler handler = _cardTabClickHandler) handler(tab);
}

std::shared_ptr<IQuestCacheSet> QuestModeViewV2::GetCardQuestCacheSet() const {
    const QuestCacheCtrl* quests = QuestCacheCtrl::instance();
    return quests ? quests->GetQuestCacheSet(static_cast<int>(QuestTabType::Hero)) : nullptr;
}

}  // namespace Ostrevan::Outgame
