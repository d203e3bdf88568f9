#pragma once

#include <array>

#include "outgame/shell/widgets/widget_util.h"
#include "outgame/shop/goods/goods_group_v2.h"

namespace Ostrevan::Outgame {

// The content of a shop view: one horizontally scrolled strip of nine goods groups in a fixed order, filled from the
// shop's offers by listing rules. A list is either the normal one (the shop and the gem shop) or the package one.
//
// It keeps three clocks: the day-shop timer that asks for a refresh at the day's end, the countdown of the day-shop
// group, and a once-a-second redraw of the prices that time changes.
class GoodsListV2 : public Component {
public:
    using GoodsHandler = GoodsGroupV2::GoodsHandler;
    static constexpr int GroupCount = 9;

    void MakeGoodsGroups();
    // A missing group's goods go to the default group.
    GoodsGroupV2* GetGoodsGroup(int rewardType);
    void SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler, GoodsHandler showInfoHandler,
                          Callback bgClickHandler);
    void SetUpdateDayShop(Callback callback) { _updateDayShopHandler = std::move(callback); }
    // Also marks the shop's adverts as seen.
    void ShowList();
    void HideList();
    void UpdateList();
    void MoveTo(int shopRewardType);
    void MoveToGold() { MoveTo(static_cast<int>(ShopRewardType::Gold)); }
    void MoveToGem() { MoveTo(static_cast<int>(ShopRewardType::Gem)); }
    void MoveToEnergy() { MoveTo(static_cast<int>(ShopRewardType::Energy)); }
    void UpdateGoods(int shopId, bool reset);
    static GoodsViewV2* GetGoodsView(const GoodsGroupV2* group, int viewIndex);
    // Whether an offer of that kind belongs in this list now.
    bool IsListed(const ShopItem& item) const;
    GoodsGroupV2* defaultGoodsGroup() const { return _defaultGoodsGroup.get(); }

    OSV_FIELDS(_onlyForPackage, _groundBgMargin, _interGroupSpace, Optional(_dayShopGroup), Optional(_equipBoxGroup),
               Optional(_tokenBoxGroup), Optional(_goldGroup), Optional(_gemGroup), Optional(_limitPackageGroup),
               Optional(_packageGroup), Optional(_energyGroup), Optional(_buffGroup), Optional(_goodsPrefab),
               Optional(_background), Optional(_tabGrid))

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task ResetScrollNextFrame();
    Task DayShopTimer(int seconds);
    Task RefreshingCosts();
    void UpdateGoods(bool reset);
    void LayOut();

    bool _onlyForPackage = false;
    int _groundBgMargin = 40;  // Room on each side of a group's cells for its background.
    int _interGroupSpace = 40;
    Handle<GoodsGroupV2> _dayShopGroup, _equipBoxGroup, _tokenBoxGroup, _goldGroup, _gemGroup, _limitPackageGroup,
        _packageGroup, _energyGroup, _buffGroup;
    Handle<GoodsViewV2> _goodsPrefab;  // For groups without their own.
    Handle<ButtonHandler> _background;
    Handle<Arranger> _tabGrid;

    std::optional<std::array<Handle<GoodsGroupV2>, GroupCount>> _goodsGroups;
    Handle<GoodsGroupV2> _defaultGoodsGroup;  // The last present group.
    bool _scrollUpdated = false;              // The scroll went back to the start since the list was shown.
    Callback _updateDayShopHandler;
    StepHandle _dayShopTimer, _refreshingCosts;
};

}  // namespace Ostrevan::Outgame
