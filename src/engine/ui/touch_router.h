#pragma once

#include <memory>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/ui_order.h"

namespace Ostrevan::inline Engine {

// A finger as the widgets know it. Lengths are screen pixels.
struct UiTouch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 totalDelta;
    float heldSeconds = 0;

    Handle<Node> pressed;  // Gets the release.
    Handle<Node> dragged;
    bool dragStarted = false;
    bool mayClick = true;  // A receiver may clear it.
    bool overPressed = true;
    bool tooltipShown = false;
    std::vector<Handle<Node>> around;  // The pressed node and its ancestors.
};

// Hands fingers, the mouse and its wheel to the widgets, at the beginning of each frame.
class TouchRouter {
public:
    static TouchRouter& instance();

    // The finger whose event is being delivered; none outside such a call.
    static const std::shared_ptr<UiTouch>& current() { return instance()._current; }
    static Vec2 lastTouchPosition() { return instance()._lastPosition; }
    // The frontmost node that takes touches at a pixel.
    static Node* Raycast(Vec2 pixel);
    // Whether a finger holds the node or something below it.
    static bool IsPressed(const Node* node);

    // Deliver an event as if a finger had caused it.
    static void NotifyClick(Node* node);
    static void NotifyPress(Node* node, bool pressed);
    static void Select(Node* node);

    void RouteInput();
    // Also for fingers that are not on the screen, such as a key that works a control.
    void Route(const Touch& touch);

    // When off, a finger that comes down while another is down presses nothing.
    bool allowMultiTouch = true;

private:
    void Press(UiTouch& touch);
    void Move(UiTouch& touch);
    void StartDrag(UiTouch& touch);
    void Release(UiTouch& touch, bool canceled);
    void RoutePointer();

    std::vector<std::shared_ptr<UiTouch>> _touches;
    std::shared_ptr<UiTouch> _current;
    Vec2 _lastPosition;
    Handle<Node> _hovered;
    Handle<Node> _selected;
    std::optional<Vec2> _lastPointer;
    UiOrder _order;
};

}  // namespace Ostrevan::inline Engine
