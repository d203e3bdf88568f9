#pragma once

#include <array>
#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

// The interface is laid out in units of which the screen is 1080 high (more when it is narrower than 4:3). One unit
// is one unit of the world, with the middle of the screen at the origin.
namespace UiSpace {
Rect ScreenRect();
float UnitsPerPixel();
Vec2 FromPixel(Vec2 pixel);
Vec2 ToPixel(Vec2 world);
}  // namespace UiSpace

// The rectangle of the node's widget or clipping panel, or the screen's for a root; in the node's space.
std::optional<Rect> OwnRect(const Node& node);
// The rectangle that the node is anchored in: that of its nearest ancestor with one. A node without a rectangle
// hands its parent's down as it is, so that moving such a group carries its anchored children along.
Rect EnclosingRect(const Node& node);

// Bottom left, top left, top right, bottom right.
std::array<Vec3, 4> WorldCorners(const Node& node, const Rect& rect);
// The upright rectangle in the world around a rectangle of the node's.
Rect WorldRect(const Node& node, const Rect& rect);
Rect Intersection(const Rect& a, const Rect& b);

// The rectangle around all enabled widgets of the tree of `content`, in the space of `space` (the world's for none).
// What lies in a clipping panel below `content` counts as that panel's window. None without any widget.
std::optional<Rect> RelativeBounds(const Node* space, const Node& content, bool includeInactive = false);

// Follows every anchor in the node's tree now; they are followed anyway before each drawing.
void UpdateAnchorsInTree(Node& node);

// Keeps a node at a point of the rectangle that it lies in, or stretches its widget over a part of it. Templates
// write it as `anchor`. It only ever shifts the node by as much as the point has moved, so the node's own position is
// the offset from the point, and relative tweens can move it meanwhile.
class Anchor : public Component {
public:
    void Apply();

    Vec2 min{0.5f};  // (0, 0) is the bottom left. The widget stretches along an axis on which the two differ.
    Vec2 max{0.5f};
    Vec4 margin;  // Left, top, right, bottom; for the axes that stretch.
    OSV_FIELDS(min, max, margin, _appliedPoint)

protected:
    // Before anything is enabled, so that code which measures a screen as it wakes finds it laid out.
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    Vec2 _appliedPoint;
};

}  // namespace Ostrevan::inline Engine
