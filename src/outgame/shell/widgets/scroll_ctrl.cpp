/*
 * Works out and applies positions for a scroll view, either gliding there with a spring or jumping
 * at once. Content is moved by shifting the panel's node one way and its clip window the other,
 * and most targets are found by converting a world point into the panel's space and negating it.
 * The gap helpers stand apart: they only measure how far a list may move and leave the moving to
 * the caller.
 */
#include "outgame/shell/widgets/scroll_ctrl.h"

#include "engine/ui/layout.h"

namespace Ostrevan::Outgame {

namespace {

float HalfHitWidth(const Node& node) {
    return HitBox::Of(node).value_or(Rect()).Size().x / 2;
}

Rect BoundsIn(const Panel& panel, const Node& node) {
    return RelativeBounds(panel.node(), node).value_or(Rect());
}

// `toEnd` is 1 where the list runs along the axis, -1 where it runs against it.
bool TryCloseGap(const ScrollView* scroll, const Node* endTr, const Node* startTr, int axis, float toEnd,
                 float& offset) {
    offset = 0;
    const Panel* panel = scroll ? scroll->panel() : nullptr;
    if (!panel || !endTr || !startTr) return false;
    const Rect view = panel->paddedView();
    const Rect end = BoundsIn(*panel, *endTr);
    const Rect start = BoundsIn(*panel, *startTr);
    const auto excess = [&](const Rect& cell) { return std::max(cell.Size()[axis] - view.Size()[axis], 0.0f); };
    const auto edge = [axis](const Rect& rect, float side) { return (side > 0 ? rect.max : rect.min)[axis]; };

    // With a view from 0 to 100, a last cell ending at 80 and a first cell starting at -50, the
    // gap is 20 and the hidden part 50, so the offset is 20. If the first cell started at -5, the
    // offset would be 5. For a last cell larger than the view, the excess makes the gap zero where
    // its near edge meets the view's.
    const float gap = (edge(view, toEnd) - edge(end, toEnd)) * toEnd + excess(end);
    const float hidden = (edge(view, -toEnd) - edge(start, -toEnd)) * toEnd - excess(end) - excess(start);
    // Either the end leaves no gap, or the start has nothing hidden to bring in; the offset stays
    // 0.
    if (gap <= 0 || hidden <= 0) return false;
    offset = std::min(gap, hidden) * toEnd;
    return true;
}

}  // namespace

bool UiScrollUtil::TryGetScrollMoveToRight(const ScrollView* scroll, const Node* rightTr, const Node* leftTr,
                                           float& offsetX) {
    return TryCloseGap(scroll, rightTr, leftTr, 0, 1, offsetX);
}

bool UiScrollUtil::TryGetScrollMoveToBottom(const ScrollView* scroll, const Node* bottomTr, const Node* topTr,
                                            float& offsetY) {
    return TryCloseGap(scroll, bottomTr, topTr, 1, -1, offsetY);
}

ScrollCtrl::ScrollCtrl(const Node* scrollTarget)
    : _scroll(scrollTarget ? scrollTarget->GetComponentInParent<ScrollView>() : nullptr) {}

void ScrollCtrl::Place(const Vec3& position) {
    _scroll->node()->SetLocalPosition(position);
    // The opposite offset keeps the window in place while the content moves: a panel at x -300
    // needs a clip offset of 300. Callers check CanScroll first, since nothing is checked here.
    GetScrollPanel()->SetClipOffset(-Vec2(position));
}

void ScrollCtrl::ResetScroll() {
    if (!CanScroll()) return;
    // A spring still running would pull the panel away from zero again.
    _scroll->DisableSpring();
    Place(kZero3);
}

void ScrollCtrl::ResetPosition() {
    if (_scroll) _scroll->ResetPosition();
}

Vec2 ScrollCtrl::GetConstrainOffset(const Node* node) const {
    const Panel* panel = GetScrollPanel();
    return node && panel ? panel->CalculateConstrainOffset(BoundsIn(*panel, *node)) : Vec2();
}

Vec3 ScrollCtrl::PanelPositionFor(const Vec3& pos, float shiftX) const {
    const Vec3 wanted = -_scroll->node()->InverseTransformPoint(pos);
    const Vec3& current = _scroll->node()->LocalPosition();
    // An axis that does not scroll keeps its present position, so a target off to the side does
    // not drag the list sideways.
    return {_scroll->canMoveHorizontally() ? wanted.x + shiftX : current.x,
            _scroll->canMoveVertically() ? wanted.y : current.y, wanted.z};
}

void ScrollCtrl::Scroll(const Vec3& localOffset, float strength) {
    if (CanScroll()) SpringPanel::Begin(_scroll->node(), _scroll->node()->LocalPosition() + localOffset, strength);
}

void ScrollCtrl::ScrollTo(const Node* node, float strength) {
    if (!node || !CanScroll()) return;
    // The shift moves the cell from the centre to the left edge: for a cell 100 wide in a view of
    // 800 it is 50 - 400 = -350.
    SpringPanel::Begin(_scroll->node(),
                       PanelPositionFor(node->Position(), HalfHitWidth(*node) - GetScrollPanel()->viewSize().x / 2),
                       strength);
}

void ScrollCtrl::ScrollTo(const Node* firstTr, const Node* endTr, float strength) {
    if (!firstTr || !endTr || !CanScroll()) return;
    // Centres the midpoint of the two cells; the same node given twice is simply centred itself.
    SpringPanel::Begin(_scroll->node(), PanelPositionFor((firstTr->Position() + endTr->Position()) / 2.0f), strength);
}

void ScrollCtrl::JumpAlong(int axis, const Node* node) {
    if (!node || !CanScroll()) return;
    const Vec3 local = _scroll->node()->InverseTransformPoint(node->Position());
    // The other axis goes to zero here rather than keeping its position.
    Vec3 position(0, 0, -local.z);
    position[axis] = GetScrollPanel()->baseClipRegion().Center()[axis] - local[axis];
    Place(position);
}

void ScrollCtrl::JumpTo_y(const Node* node) {
    JumpAlong(1, node);
    // Centring a cell near either end could show empty space beyond the list, so the panel is
    // brought back within its bounds.
    if (node && CanScroll()) _scroll->RestrictWithinBounds(true);
}

void ScrollCtrl::JumpTo(const Vec3& pos) {
    if (CanScroll()) Place(PanelPositionFor(pos));
}

bool ScrollCtrl::TryGetPickingPoint(Vec3& pickingPoint) const {
    pickingPoint = kZero3;
    if (!CanScroll()) return false;
    const std::array<Vec3, 4> corners = GetScrollPanel()->worldCorners();
    // Opposite corners average to the view's centre. The remaining travel is subtracted because
    // content moving one way brings the point on the other side to the centre.
    pickingPoint = (corners[0] + corners[2]) / 2.0f -
                   0.01f * ScrollView::DampedDistance(_scroll->momentum() * _scroll->momentumAmount, 9, 2);
    return true;
}

void ScrollCtrl::SetBackgroundWidth(Widget* bg, Node* leftEndTr, Node* rightEndTr) const {
    if (!bg || !leftEndTr || !CanScroll()) return;
    // Lets the background still fill the view when an end cell is centred: a view of 800 and a
    // cell of 100 give 400 - 50 = 350 on each side. The left cell's width serves for both.
    const float beyond = GetScrollPanel()->viewSize().x / 2 - HalfHitWidth(*leftEndTr);
    bg->leftAnchor = {leftEndTr, 0, FloorToInt(-beyond)};
    bg->rightAnchor = {rightEndTr, 1, FloorToInt(beyond)};
}

}  // namespace Ostrevan::Outgame
