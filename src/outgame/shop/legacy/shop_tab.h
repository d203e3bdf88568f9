#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/tables/db_shop.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "outgame/shell/widgets/widget_util.h"

namespace Ostrevan::Outgame::Legacy {

// The tab bar of the older shop: a tab for all goods and one a group of goods. A tap on the bar opens it to show
// every tab, a tap on a tab there chooses it, and the bar then shows only the chosen tab. It tells which kinds of
// goods the chosen tab lists.
class ShopTab : public Component {
public:
    static constexpr int kRewardTypeCount = static_cast<int>(ShopRewardType::Size);
    using RewardsInTab = std::array<bool, kRewardTypeCount>;

    void SetOnTabChanged(Callback onTabChanged) { _onTabChanged = std::move(onTabChanged); }
    void OnClickTab(int tabIndex);
    void ChangeTab(int tabIndex);
    void ClearTab() { ChangeTab(-1); }
    void ShowTabSelector();
    void HideTabSelector();
    int GetRewardTabIndex(ShopRewardType shopRewardType) const;
    const RewardsInTab& GetRewardsInTab();

    int curTabIndex() const { return _curTabIndex; }
    bool IsTabSelecting() const { return _onTabSelecting; }

    OSV_FIELDS(Optional(_grid), Optional(_tabForAll), _tabs, _goldTabIndex, _gemTabIndex, _buffTabIndex, _wyvelTabIndex,
               _bossTabIndex, _characterTabIndex, _adFreeTabIndex, _trapTapIndex, _tokenTabIndex, _boxsTabIndex,
               _packageTabIndex, _monthTabIndex, _curTabIndex)
    OSV_METHODS(ClearTab, ShowTabSelector, HideTabSelector)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // A chosen index that names a present tab.
    bool HasCurrentTab() const;
    void Reposition();

    Handle<Grid> _grid;
    Handle<Button> _tabForAll;
    std::vector<Handle<Button>> _tabs;
    int _goldTabIndex = 2;
    int _gemTabIndex = 2;
    int _buffTabIndex = 1;
    int _wyvelTabIndex = 0;
    int _bossTabIndex = 0;
    int _characterTabIndex = -1;
    int _adFreeTabIndex = -1;
    int _trapTapIndex = -1;
    int _tokenTabIndex = 0;
    int _boxsTabIndex = 0;
    int _packageTabIndex = 0;
    int _monthTabIndex = 0;
    int _curTabIndex = -1;
    std::optional<RewardsInTab> _shopRewardTypesInTab;
    bool _hasShopRewardTypesInTab = false;
    bool _onTabSelecting = false;
    Callback _onTabChanged;
};

}  // namespace Ostrevan::Outgame::Legacy
