/*
 * Fills one group of shop goods with pooled cells, sizes its background, scrolls the strip to it
 * and keeps its tab in step. A fill has a fixed order: MakeGridCtrl resets the write index,
 * AddGoods sets one cell per item, FinalizeAddGoods hides the leftovers and wires the clicks, and
 * UpdatePos then measures what remains. A click comes back as a cell index, scrolls the strip to
 * that cell and goes on to the handler given to SetClickHandlers.
 */
#include "outgame/shop/goods/goods_group_v2.h"

#include "engine/ui/layout.h"
#include "player/server_time_util.h"

namespace Ostrevan::Outgame {

namespace {

constexpr float kScrollStrength = 6;

}  // namespace

void GoodsGroupV2::OnCreate() {
    if (_restTime) _restTime->node()->SetActive(false);
    if (!_tabOnlyState)
        SetClickHandler(_tabButton, [self = Handle(this)] {
            if (self) self->MoveTo();
        });
}

void GoodsGroupV2::OnStart() {
    StartStep(StartAfterFirstFrame());
}

Task GoodsGroupV2::StartAfterFirstFrame() {
    co_await NextFrame();
    // From here on MoveTo() scrolls at once; before, it goes through the delayed MoveAfterLayout.
    _started = true;
}

void GoodsGroupV2::OnUpdate() {
    // This makes the tab follow the strip however it was moved: the group that comes to rest under
    // the view's centre turns its own tab on.
    if (_tabButton && _tabButton->toggle && IsOnScrollCenter()) SwitchTabOn();
}

void GoodsGroupV2::OnDisable() {
    _timer.Stop();
}

void GoodsGroupV2::SetClickHandlers(GoodsHandler goodsClickHandler, GoodsHandler showDetailHandler,
                                    GoodsHandler showInfoHandler) {
    _goodsClickHandler = std::move(goodsClickHandler);
    _showDetailHandler = std::move(showDetailHandler);
    _showInfoHandler = std::move(showInfoHandler);
}

void GoodsGroupV2::MakeGridCtrl(const GoodsViewV2* goodsPrefab) {
    if (!_goodsGridCtrl && goodsGrid) {
        // The pool is made once, so the template of the first fill serves the later ones too; a
        // custom prefab wins over the shared one.
        const GoodsViewV2* cellTemplate = _customPrefab ? _customPrefab.get() : goodsPrefab;
        _goodsGridCtrl = std::make_unique<GridCtrl<GoodsViewV2>>(goodsGrid.get(), cellTemplate);
    }
    _nextViewIndex = 0;
    _hasNewView = false;
}

void GoodsGroupV2::AddGoods(const ShopItem* shopItem) {
    // A skipped item does not advance the index, so the filled cells have no gaps and
    // _nextViewIndex equals their number.
    if (!shopItem || !_goodsGridCtrl) return;
    bool isNew = false;
    GoodsViewV2* cell = _goodsGridCtrl->MakeItem(_nextViewIndex, isNew);
    if (!cell) return;
    _hasNewView = _hasNewView || isNew;
    cell->Set(shopItem, _sharedInfo, 0, false);
    ++_nextViewIndex;
}

void GoodsGroupV2::FinalizeAddGoods() {
    if (!_goodsGridCtrl) return;
    // A longer earlier fill leaves cells over: after five goods and then three, cells 3 and 4 are
    // hidden here, before the grid is laid out.
    _goodsGridCtrl->ApplyToItems([](GoodsViewV2* cell) { cell->HideView(); }, _nextViewIndex);
    _goodsGridCtrl->RepositionGrid();
    // The handlers hold a cell's index and not its goods, so reused cells keep theirs across fills
    // and wiring is needed only when a new cell was made.
    if (!_hasNewView) return;
    const Handle<GoodsGroupV2> self = this;
    const auto route = [self](void (GoodsGroupV2::*handler)(int)) {
        return [self, handler](int viewIndex) {
            if (self) (self.get()->*handler)(viewIndex);
        };
    };
    for (int index = _goodsGridCtrl->GetItemCount() - 1; index >= 0; --index) {
        GoodsViewV2* cell = _goodsGridCtrl->GetItem(index);
        if (!cell) continue;
        cell->SetClickHandler(index, route(&GoodsGroupV2::OnGoodsClicked));
        cell->SetBuyClickHandler(index, route(&GoodsGroupV2::OnGoodsClicked));
        cell->SetDetailHandler(index, route(&GoodsGroupV2::OnGoodsDetailClicked));
        cell->SetInfoHandler(index, route(&GoodsGroupV2::OnGoodsInfoClicked));
    }
}

void GoodsGroupV2::UpdatePos(float posX, int groupBgMargin, int interGroupSpace, float& nextPosX) {
    // Set first, so that the early return for an empty group passes the start on unchanged.
    nextPosX = posX;
    // Cells count by their own flag, so that a group under a hidden list still takes its room.
    const int count = goodsGrid ? static_cast<int>(goodsGrid->GetChildList().size()) : 0;
    if (count == 0) {
        SetActive(goodsGrid, false);
        SetActive(background, false);
        SetActive(_tabButton, false);
        return;
    }
    Node* grid = goodsGrid->node();
    grid->SetLocalPosition({posX, grid->LocalPosition().y, grid->LocalPosition().z});
    grid->SetActive(true);
    const float cellWidth = goodsGrid->cellWidth();
    // posX is treated as the centre of the first cell, hence the half cell taken off below. With
    // posX 100, three cells of 200, a margin of 10 and a space of 30, the width is 620, the
    // background goes to x -10 and the next group starts at 750.
    const float width = std::floor(cellWidth * static_cast<float>(count)) + 2.0f * static_cast<float>(groupBgMargin);
    if (background) {
        Node* bg = background->node();
        bg->SetLocalPosition({posX - 0.5f * cellWidth - static_cast<float>(groupBgMargin), bg->LocalPosition().y,
                              bg->LocalPosition().z});
        background->SetWidth(width);
        bg->SetActive(true);
    }
    SetActive(_tabButton, true);
    nextPosX = posX + width + static_cast<float>(interGroupSpace);
}

void GoodsGroupV2::ResetScrollPosition() {
    if (_goodsGridCtrl) _goodsGridCtrl->ResetScrollPosition();
}

void GoodsGroupV2::SetTimer(int resetTime) {
    if (!node()->IsActiveInTree()) return;
    // A refill of the list can call this again, so the running countdown is stopped before another
    // writes to the same label.
    _timer.Stop();
    _timer = StartStep(CountingDown(resetTime));
}

Task GoodsGroupV2::CountingDown(int resetTime) {
    if (_restTime) _restTime->node()->SetActive(true);
    while (_restTime) {
        const ServerTimeUtil* clock = ServerTimeUtil::instance();
        _restTime->Set(clock ? clock->GetRestTime(resetTime, 0) : 0);
        co_await Seconds(1);
    }
}

void GoodsGroupV2::MoveTo() {
    if (_started) return Move();
    // Repeated requests before the start collapse into one, as each restarts the two-frame wait.
    _moving.Stop();
    _moving = StartStep(MoveAfterLayout());
}

Task GoodsGroupV2::MoveAfterLayout() {
    co_await NextFrame();
    co_await NextFrame();
    Move();
}

void GoodsGroupV2::Move() {
    if (_goodsGridCtrl && !IsOnScrollCenter()) {
        if (_scrollToFirst) {
            _goodsGridCtrl->ScrollTo(0, kScrollStrength);
        } else {
            _goodsGridCtrl->ScrollToCenter(kScrollStrength);
        }
    }
    SwitchTabOn();
}

void GoodsGroupV2::MoveTo(int viewIndex) {
    if (_goodsGridCtrl) _goodsGridCtrl->ScrollTo_x(viewIndex, kScrollStrength);
    SwitchTabOn();
}

void GoodsGroupV2::MoveToCenter(int viewIndex) {
    if (_goodsGridCtrl) _goodsGridCtrl->ScrollToCenter(viewIndex, kScrollStrength);
    SwitchTabOn();
}

void GoodsGroupV2::SwitchTabOn() {
    Toggle* toggle = _tabButton ? _tabButton->toggle.get() : nullptr;
    if (toggle && !toggle->value()) toggle->SetValue(true, false);
}

bool GoodsGroupV2::IsOnScrollCenter() {
    ScrollView* scroll = _goodsGridCtrl ? _goodsGridCtrl->GetScroll() : nullptr;
    if (!scroll || !background || !scroll->panel()) return false;
    const SpringPanel* spring = scroll->node()->GetComponent<SpringPanel>();
    // While the spring still runs, groups that pass the centre do not count; otherwise each would
    // switch its tab on during the scroll.
    if (spring && spring->IsEnabled()) return false;
    const std::optional<Rect> bounds = RelativeBounds(scroll->node(), *background->node());
    return bounds && bounds->Contains(scroll->panel()->finalClipRegion().Center());
}

Node* GoodsGroupV2::GetItem(int index) {
    GoodsViewV2* cell = GetGoodsView(index);
    return cell ? cell->node() : nullptr;
}

GoodsViewV2* GoodsGroupV2::GetGoodsView(int viewIndex) const {
    return _goodsGridCtrl ? _goodsGridCtrl->GetItem(viewIndex) : nullptr;
}

void GoodsGroupV2::UpdateGoods(bool reset) {
    if (_goodsGridCtrl) _goodsGridCtrl->ApplyToItems([reset](GoodsViewV2* cell) { cell->UpdateCost(reset); });
}

void GoodsGroupV2::UpdateGoods(int shopId, bool reset) {
    if (!_goodsGridCtrl) return;
    _goodsGridCtrl->ApplyToItems([shopId, reset](GoodsViewV2* cell) {
        if (cell->id() == shopId) cell->UpdateCost(reset);
    });
}

void GoodsGroupV2::OnGoodsClicked(int viewIndex) {
    Forward(_goodsClickHandler, viewIndex);
}

void GoodsGroupV2::OnGoodsDetailClicked(int viewIndex) {
    Forward(_showDetailHandler, viewIndex);
}

void GoodsGroupV2::OnGoodsInfoClicked(int viewIndex) {
    Forward(_showInfoHandler, viewIndex);
}

void GoodsGroupV2::Forward(const GoodsHandler& handler, int viewIndex) {
    MoveTo(viewIndex);
    // The copy keeps the callable alive should the handler replace itself through SetClickHandlers
    // while it runs.
    if (const GoodsHandler call = handler) call(GetGoodsView(viewIndex));
}

}  // namespace Ostrevan::Outgame
