/*
 * Switches a tab bar between an open state, with all its tabs showing, and a closed one that shows
 * the current choice. Clicks arrive at OnClickTab with an index, where -1 stands for all goods.
 * ChangeTab stores the choice, drops the cached kinds, closes the bar and then calls the listener,
 * which can read the new kinds through GetRewardsInTab.
 */
#include "outgame/shop/legacy/shop_tab.h"

namespace Ostrevan::Outgame::Legacy {

void ShopTab::OnCreate() {
    if (_tabForAll) _tabForAll->onClick.Add(this, [this] { OnClickTab(-1); });
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        if (_tabs[index]) _tabs[index]->onClick.Add(this, [this, index] { OnClickTab(index); });
    }
}

void ShopTab::OnEnable() {
    HideTabSelector();
}

bool ShopTab::HasCurrentTab() const {
    return _curTabIndex >= 0 && _curTabIndex < std::ssize(_tabs) && _tabs[_curTabIndex];
}

void ShopTab::Reposition() {
    if (_grid) _grid->Reposition();
}

void ShopTab::OnClickTab(int tabIndex) {
    // The first tap opens the bar, the second chooses.
    _onTabSelecting ? ChangeTab(tabIndex) : ShowTabSelector();
}

void ShopTab::ShowTabSelector() {
    _onTabSelecting = true;
    SetActive(_tabForAll, true);
    for (const Handle<Button>& tab : _tabs) SetActive(tab, true);
    Reposition();
}

void ShopTab::HideTabSelector() {
    _onTabSelecting = false;
    // The tab for all goods also stands in when the chosen index is out of range or its tab is
    // missing, so the closed bar is not left empty.
    SetActive(_tabForAll, !HasCurrentTab());
    for (int index = 0; index < std::ssize(_tabs); ++index) SetActive(_tabs[index], index == _curTabIndex);
    Reposition();
}

void ShopTab::ChangeTab(int tabIndex) {
    _curTabIndex = tabIndex;
    _hasShopRewardTypesInTab = false;
    // A hidden bar is brought up to date when it is shown again.
    if (!node()->IsActiveInTree()) return;
    HideTabSelector();
    // Runs a copy, so the callable outlives a call to SetOnTabChanged made from inside it.
    if (const Callback onTabChanged = _onTabChanged) onTabChanged();
}

int ShopTab::GetRewardTabIndex(ShopRewardType shopRewardType) const {
    switch (shopRewardType) {
        case ShopRewardType::Gold: return _goldTabIndex;
        case ShopRewardType::Gem: return _gemTabIndex;
        case ShopRewardType::Scroll: return _tokenTabIndex;
        case ShopRewardType::Wyvel: return _wyvelTabIndex;
        case ShopRewardType::StarterPack: return _packageTabIndex;
        case ShopRewardType::Month: return _monthTabIndex;
        default: return -1;
    }
}

const ShopTab::RewardsInTab& ShopTab::GetRewardsInTab() {
    if (!_shopRewardTypesInTab) _shopRewardTypesInTab.emplace();
    if (_hasShopRewardTypesInTab) return *_shopRewardTypesInTab;
    const bool anyTab = !HasCurrentTab();
    for (int kind = 0; kind < kRewardTypeCount; ++kind) {
        // With the default indices, choosing tab 2 marks Gold and Gem. A kind at -1 stays unmarked
        // even when all goods are chosen.
        const int tab = GetRewardTabIndex(static_cast<ShopRewardType>(kind));
        (*_shopRewardTypesInTab)[kind] = tab >= 0 && (anyTab || tab == _curTabIndex);
    }
    _hasShopRewardTypesInTab = true;
    return *_shopRewardTypesInTab;
}

}  // namespace Ostrevan::Outgame::Legacy
