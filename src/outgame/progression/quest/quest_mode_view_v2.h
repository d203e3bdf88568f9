#pragma once

#include <functional>
#include <memory>

#include "outgame/progression/quest/quest_card_tab_list_v2.h"
#include "outgame/progression/quest/quest_list_v2.h"
#include "outgame/progression/quest/quest_tab_list_v2.h"

namespace Ostrevan::Outgame {

// The quest screen: the main tabs, the card tabs shown only under the hero tab, and the quests of the selected tab,
// which is a main tab or, under the hero tab, a card tab.
class QuestModeViewV2 : public Component {
public:
    void SetClickHandlers(QuestTabV2::TabClickHandler mainTabClickHandler,
                          QuestTabV2::TabClickHandler cardTabClickHandler,
                          QuestListV2::QuestClickHandler questClickHandler,
                          QuestListV2::QuestClickHandler rewardClickHandler, std::function<void()> backClickHandler,
                          std::function<void()> bgClickHandler);
    void Show();
    void Hide();
    void OnGetRewardResponse(bool success, int questType, int questId);
    void UpdateView();
    void UpdateTabs();
    void UpdateCardTabs(bool resetScroll, bool forced);
    void UpdateQuests(bool resetScroll, bool forced);
    void ShowCardTabsAndQuests();
    void ShowCardTabs();
    void HideCardTabs();
    void ChangeMainTab();
    void ChangeCardTab();
    void OnMainTabClicked(QuestTabV2* tab);
    void OnCardTabClicked(QuestTabV2* tab);
    std::shared_ptr<IQuestCacheSet> GetCardQuestCacheSet() const;
    QuestTabV2* GetSelectedTab() const { return _selectedTab.get(); }

    OSV_FIELDS(Optional(_tabList), Optional(_cardTabList), Optional(_questList), Optional(_back), Optional(_background))

private:
    Handle<QuestTabListV2> _tabList;
    Handle<QuestCardTabListV2> _cardTabList;
    Handle<QuestListV2> _questList;
    Handle<ButtonHandler> _back, _background;

    QuestTabV2::TabClickHandler _mainTabClickHandler, _cardTabClickHandler;
    Handle<QuestTabV2> _selectedTab;
};

}  // namespace Ostrevan::Outgame
