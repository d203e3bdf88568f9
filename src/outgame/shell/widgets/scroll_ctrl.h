#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace Ostrevan::Outgame {

// Closes an empty gap at the end of a list, as far as the start of the list allows.
struct UiScrollUtil {
    static bool TryGetScrollMoveToRight(const ScrollView* scroll, const Node* rightTr, const Node* leftTr,
                                        float& offsetX);
    static bool TryGetScrollMoveToBottom(const ScrollView* scroll, const Node* bottomTr, const Node* topTr,
                                         float& offsetY);
};

// Moves the scroll view around a list. Without one, or without the node to move to, nothing happens.
class ScrollCtrl {
public:
    explicit ScrollCtrl(const Node* scrollTarget);

    ScrollView* GetScroll() const { return _scroll; }
    Panel* GetScrollPanel() const { return _scroll ? _scroll->panel() : nullptr; }
    bool CanScroll() const { return GetScrollPanel() != nullptr; }

    // To no scroll at all, or to the start of the content.
    void ResetScroll();
    void ResetPosition();
    Vec2 GetConstrainOffset(const Node* node) const;

    // These glide; a greater strength is faster.
    void Scroll(const Vec3& localOffset, float strength);
    // The cell's left edge meets the view's.
    void ScrollTo(const Node* node, float strength);
    void ScrollTo(const Node* firstTr, const Node* endTr, float strength);
    void ScrollToCenter(const Node* node, float strength) { ScrollTo(node, node, strength); }

    // These centre at once.
    void JumpTo_x(const Node* node) { JumpAlong(0, node); }
    void JumpTo_y(const Node* node);
    void JumpTo(const Vec3& pos);

    // Where the view's centre will come to rest, in the world.
    bool TryGetPickingPoint(Vec3& pickingPoint) const;
    // Stretches `bg` from one cell to another, and half a view beyond each.
    void SetBackgroundWidth(Widget* bg, Node* leftEndTr, Node* rightEndTr) const;

private:
    // The panel's position that centres a point of the world, on the axes that scroll.
    Vec3 PanelPositionFor(const Vec3& pos, float shiftX = 0) const;
    void JumpAlong(int axis, const Node* node);
    void Place(const Vec3& position);

    Handle<ScrollView> _scroll;
};

}  // namespace Ostrevan::Outgame
