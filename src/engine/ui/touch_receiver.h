#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

// A component that is told what fingers do to its node. A node with one takes touches within its hit box, and the
// finger stays with the node it pressed. The order is: press, drag start, drags, drag end, release, click.
// TouchRouter::current() is the finger in question.
class TouchReceiver : public Component {
public:
    virtual void OnPress(bool /*pressed*/) {}
    // The finger left where it pressed, and no one dragged with it.
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}
    // The last press anywhere was on this node, or no longer is.
    virtual void OnSelect(bool /*selected*/) {}
    // The finger has rested on the node for a while, and then has moved on or left.
    virtual void OnTooltip(bool /*show*/) {}

    // A drag goes to the pressed node, unless that takes none and a node above does: so a list scrolls by its buttons.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*deltaPixels*/) {}
    virtual void OnDragEnd() {}
    // The finger that pressed this node has come back over it, or has slid off.
    virtual void OnDragOver() {}
    virtual void OnDragOut() {}
    virtual void OnDrop(Node* /*dragged*/) {}

    // These two also reach the nodes above the one that was hit. True takes the wheel.
    virtual void OnPressWithin(bool /*pressed*/) {}
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Whether it keeps touches from what lies behind.
    virtual bool BlocksTouches() const { return IsEnabled(); }
};

// Where a node takes touches. A node with a receiver needs none: it then uses its widget's rectangle. On its own a hit
// box swallows touches, and disabling it lets them pass whatever else is on the node.
class HitBox : public Component {
public:
    // Anything smaller takes touches as if it were this large.
    static constexpr float kSmallestTarget = 88;

    // In the node's space; none for a node that takes no touches.
    static std::optional<Rect> Of(const Node& node);

    Vec2 center;
    Vec2 size;  // At 0 it is the widget's.
    OSV_FIELDS(center, size)
};

}  // namespace Ostrevan::inline Engine
