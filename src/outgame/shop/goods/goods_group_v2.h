#pragma once

#include <memory>

#include "outgame/shell/widgets/grid_ctrl.h"
#include "outgame/shop/goods/goods_view_v2.h"

namespace Ostrevan::Outgame {

// One group of the shop's strip: a row of goods cells over its own background, with a tab in the tab bar that
// follows the scrolling and an optional countdown. The list places the groups one after the other.
class GoodsGroupV2 : public GridListV2 {
public:
    using GoodsHandler = std::function<void(GoodsViewV2*)>;
    using SharedInfo = GoodsViewV2::SharedInfo;

    void SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler, GoodsHandler showInfoHandler);
    // Begins a fill; the pool is made on the first.
    void MakeGridCtrl(const GoodsViewV2* goodsPrefab);
    void AddGoods(const ShopItem* shopItem);
    void FinalizeAddGoods();
    // An empty group takes no room and hides its tab.
    void UpdatePos(float posX, int groupBgMargin, int interGroupSpace, float& nextPosX);
    void ResetScrollPosition();
    void SetTimer(int resetTime);

    // Brings the group into view.
    void MoveTo();
    void MoveTo(int viewIndex) override;
    void MoveToCenter(int viewIndex) override;
    Node* GetItem(int index) override;
    GoodsViewV2* GetGoodsView(int viewIndex) const;
    void UpdateGoods(bool reset);
    void UpdateGoods(int shopId, bool reset);
    // The view's centre lies on the group's background, and the strip is at rest.
    bool IsOnScrollCenter();

    const SharedInfo& sharedInfo() const { return _sharedInfo; }
    Grid* grid() const { return goodsGrid.get(); }

    Handle<Grid> goodsGrid;
    Handle<Sprite> background;
    OSV_FIELDS(_sharedInfo, Optional(goodsGrid), Optional(background), Optional(_restTime), Optional(_tabButton),
               _tabOnlyState, _scrollToFirst, Optional(_customPrefab))

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    Task StartAfterFirstFrame();
    Task MoveAfterLayout();
    Task CountingDown(int resetTime);
    void Move();
    void SwitchTabOn();
    void OnGoodsClicked(int viewIndex);
    void OnGoodsDetailClicked(int viewIndex);
    void OnGoodsInfoClicked(int viewIndex);
    void Forward(const GoodsHandler& handler, int viewIndex);

    SharedInfo _sharedInfo;
    Handle<RestTimeLabel> _restTime;
    Handle<ButtonHandler> _tabButton;  // With a toggle.
    bool _tabOnlyState = false;        // The tab only shows where the strip is.
    bool _scrollToFirst = false;       // A move shows the first cell rather than centring the group.
    Handle<GoodsViewV2> _customPrefab;

    std::unique_ptr<GridCtrl<GoodsViewV2>> _goodsGridCtrl;
    int _nextViewIndex = 0;
    bool _hasNewView = false;
    bool _started = false;
    GoodsHandler _goodsClickHandler, _showDetailHandler, _showInfoHandler;
    StepHandle _timer, _moving;
};

}  // namespace Ostrevan::Outgame
