/*
 * Fills a grid with one tab for each card quest set and keeps one of them selected. ShowList
 * stores the sets and forces an update, which reuses tabs by index, hides the surplus, restores
 * the scroll target and repairs the selection. A click scrolls to the tab, moves the highlight and
 * then tells the owner. The grid controller is made by the first update that has both grid and
 * prefab, so the other methods must allow for its absence or run after it.
 */
#include "outgame/progression/quest/quest_card_tab_list_v2.h"

#include "player/quests/quest_cache_set.h"

namespace Ostrevan::Outgame {

void QuestCardTabListV2::OnCreate() {
    _firstMove = StartStep(MoveToTargetNextFrame());
}

// The grid has laid its cells out by then.
Task QuestCardTabListV2::MoveToTargetNextFrame() {
    co_await NextFrame();
    MoveTo(_moveTarget._moveTargetViewIndex);
}

void QuestCardTabListV2::SetClickHandlers(QuestTabV2::TabClickHandler tabClickHandler,
                                          std::function<void()> backClickHandler,
                                          std::function<void()> bgClickHandler) {
    _tabClickHandler = std::move(tabClickHandler);
    SetClickHandler(_back, std::move(backClickHandler));
    SetClickHandler(_background, std::move(bgClickHandler));
}

void QuestCardTabListV2::ShowList(std::shared_ptr<IQuestCacheSet> questCacheSet) {
    _questCacheSet = std::move(questCacheSet);
    node()->SetActive(true);
    // The update is forced because the node may still be inactive in the tree if a parent is
    // hidden. The scroll position isn't reset.
    UpdateList(false, true);
}

void QuestCardTabListV2::HideList() {
    node()->SetActive(false);
}

void QuestCardTabListV2::UpdateList(bool resetScroll, bool forced) {
    if (!forced && !node()->IsActiveInTree()) return;
    if (!_tabGrid || !_tabPrefab) return HideList();
    if (!_tabGridCtrl) _tabGridCtrl = std::make_unique<GridCtrl<QuestCardTabV2>>(_tabGrid.get(), _tabPrefab.get());

    bool madeTab = false;
    int index = 0;
    const IQuestCacheSet::Sets* sets = _questCacheSet ? _questCacheSet->GetCardQuestCacheSets() : nullptr;
    // The conditional produces a temporary, so the loop walks a copy of the list, or an empty one
    // if there are no sets.
    for (const std::shared_ptr<IQuestCacheSet>& set : sets ? *sets : IQuestCacheSet::Sets{}) {
        if (!set) continue;
        bool isNew = false;
        QuestCardTabV2* tab = _tabGridCtrl->MakeItem(index, isNew);
        if (!tab) continue;
        if (isNew) tab->ShowFxSelected(false);
        madeTab |= isNew;
        tab->Set(set);
        // The index advances only for a tab that was filled, so skipped sets leave no gap in the
        // grid.
        ++index;
    }
    const int shown = index;
    // Tabs from this index on are left over from a longer list. Hiding them before the reposition
    // settles which tabs are active.
    _tabGridCtrl->ApplyToItems([](QuestCardTabV2* tab) { tab->HideView(); }, shown);
    _tabGridCtrl->RepositionGrid();

    _moveTarget.Update(*_tabGridCtrl, resetScroll, _scrollX);
    if (madeTab) UpdateTabClickHandlers();

    // The selection belongs to a tab's place and not to its card. It is replaced only when that
    // tab is gone or hidden, and the target is then cut to the last shown tab: target 5 with 3
    // tabs gives index 2.
    if (!_selectedTab || !_selectedTab->node()->IsActive()) {
        if (_selectedTab) _selectedTab->ShowFxSelected(false);
        _selectedTab = nullptr;
        if (shown > 0) {
            _selectedTab = GetTab(std::min(_moveTarget._moveTargetViewIndex, shown - 1));
            if (_selectedTab) _selectedTab->ShowFxSelected(true);
        }
    }
    UpdateFxNew();
}

void QuestCardTabListV2::MoveTo(int viewIndex) {
    _moveTarget.MoveTo(_tabGridCtrl.get(), viewIndex, _scrollX);
}

void QuestCardTabListV2::OnTabClicked(int viewIndex) {
    MoveTo(viewIndex);
    QuestCardTabV2* tab = GetTab(viewIndex);
    if (tab != _selectedTab.get()) {
        if (_selectedTab) _selectedTab->ShowFxSelected(false);
        _selectedTab = tab;
        if (tab) tab->ShowFxSelected(true);
    }
    // The handler is copied first, so it stays alive if the call replaces _tabClickHandler. It
    // also runs for a tab already selected.
    if (const QuestTabV2::TabClickHandler handler = _tabClickHandler) handler(tab);
}

// Needs the grid controller, which UpdateList makes before calling this. Each tab is bound to its
// index, so the binding still holds when the tab is given another set.
void QuestCardTabListV2::UpdateTabClickHandlers() {
    // Tabs wait in the pool when the list goes, so they reach it through a handle.
    const Handle<QuestCardTabListV2> list = this;
    for (int index = _tabGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        if (QuestCardTabV2* tab = _tabGridCtrl->GetItem(index)) {
            tab->SetClickHandler(index, [list](int viewIndex) {
                if (list) list->OnTabClicked(viewIndex);
            });
        }
    }
}

void QuestCardTabListV2::UpdateFxNew() {
    if (!_tabGridCtrl) return;
    _tabGridCtrl->ApplyToItems([](QuestCardTabV2* tab) {
        if (tab->node()->IsActive()) tab->UpdateFxNew();
    });
}

QuestCardTabV2* QuestCardTabListV2::GetTab(int viewIndex) const {
    return _tabGridCtrl ? _tabGridCtrl->GetItem(viewIndex) : nullptr;
}

}  // namespace Ostrevan::Outgame
