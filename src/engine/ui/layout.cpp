/*
 * Converts between pixels and interface units, finds the rectangle that a node is anchored in,
 * measures trees of widgets, and moves and stretches anchored nodes. Anchor::Apply asks
 * EnclosingRect, which climbs the ancestors through OwnRect, so a parent has to be laid out before
 * its children; UpdateAnchorsInTree therefore works from the top down. The measuring functions
 * grow an optional rectangle point by point, which keeps "nothing found" apart from a rectangle at
 * the origin. The screen size is read anew at each call, so the one thing remembered between calls
 * is the point that an anchor last applied.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr Vec2 kSmallestScreen{1440, 1080};

Vec2 ScreenPixels() {
    return Vec2(Screen::width(), Screen::height());
}

void Include(std::optional<Rect>& bounds, Vec2 point) {
    bounds = bounds ? Rect{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Rect{point, point};
}

// Goes by local placements, which stay exact while a pop-up above is scaled to nothing.
void IncludeTree(std::optional<Rect>& bounds, const Node& node, const Mat4& toSpace, bool isTop, bool includeInactive) {
    const auto include = [&](const Rect& rect) {
        if (rect.Size() == Vec2(0)) return;
        // All four corners are needed because `toSpace` may rotate: the images of min and max
        // alone would not enclose the turned rectangle.
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            Include(bounds, Vec2(toSpace * Vec4(corner, 0, 1)));
        }
    };
    if (const Widget* widget = node.GetComponent<Widget>(); widget && widget->IsEnabled()) include(widget->rect());
    // The window stands for everything below it, so the descent ends here. The top node is exempt,
    // which lets a scroll view measure its own content rather than its window.
    if (const Panel* panel = isTop ? nullptr : node.GetComponent<Panel>(); panel && panel->clips) {
        return include(panel->finalClipRegion());
    }
    for (const Node* child : node.Children()) {
        if (!child->IsActive() && !includeInactive) continue;
        const Mat4 local = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        IncludeTree(bounds, *child, toSpace * local, false, includeInactive);
    }
}

Mat4 Between(const Node& from, const Node* space) {
    if (!space) return from.WorldMatrix();
    // This route needs `space` to have a world matrix that can be inverted, so no scale of zero on
    // the way up.
    if (!from.IsUnder(space)) return glm::inverse(space->WorldMatrix()) * from.WorldMatrix();
    Mat4 matrix(1);
    for (const Node* at = &from; at && at != space; at = at->Parent()) {
        // The parent's placement goes on the left, so that a point passes through the lowest node
        // first.
        matrix = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace

float UiSpace::UnitsPerPixel() {
    const Vec2 scale = kSmallestScreen / ScreenPixels();
    // The larger ratio wins, so that 1440 by 1080 units fit on the screen. At 1920x1080 it is
    // max(0.75, 1) = 1; at 1080x1080 it is max(1.33, 1), which makes the screen 1440 units high.
    return std::max(scale.x, scale.y);
}

Rect UiSpace::ScreenRect() {
    return {FromPixel(Vec2(0)), FromPixel(ScreenPixels())};
}

Vec2 UiSpace::FromPixel(Vec2 pixel) {
    return (pixel - ScreenPixels() * 0.5f) * UnitsPerPixel();
}

Vec2 UiSpace::ToPixel(Vec2 world) {
    return world / UnitsPerPixel() + ScreenPixels() * 0.5f;
}

std::optional<Rect> OwnRect(const Node& node) {
    if (const Widget* widget = node.GetComponent<Widget>()) {
        if (const Rect rect = widget->rect(); rect.Size() != Vec2(0)) return rect;
    }
    const Panel* panel = node.GetComponent<Panel>();
    // The base region stays put in the node's space while scrolling. With the final one, anchored
    // children would be held in the window instead of moving with the content.
    if (panel && panel->clips) return panel->baseClipRegion();
    if (FastCast<const UiRoot>(panel)) return UiSpace::ScreenRect();
    return std::nullopt;
}

Rect EnclosingRect(const Node& node) {
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (const std::optional<Rect> rect = OwnRect(*at)) return *rect;
    }
    return UiSpace::ScreenRect();
}

std::array<Vec3, 4> WorldCorners(const Node& node, const Rect& rect) {
    return {node.TransformPoint({rect.min, 0}), node.TransformPoint({rect.min.x, rect.max.y, 0}),
            node.TransformPoint({rect.max, 0}), node.TransformPoint({rect.max.x, rect.min.y, 0})};
}

Rect WorldRect(const Node& node, const Rect& rect) {
    std::optional<Rect> bounds;
    for (const Vec3& corner : WorldCorners(node, rect)) Include(bounds, Vec2(corner));
    return *bounds;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Raising max to at least min gives rectangles that do not meet a size of zero, not a negative
    // one: 0 to 10 and 20 to 30 give 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

std::optional<Rect> RelativeBounds(const Node* space, const Node& content, bool includeInactive) {
    std::optional<Rect> bounds;
    IncludeTree(bounds, content, Between(content, space), true, includeInactive);
    return bounds;
}

void UpdateAnchorsInTree(Node& node) {
    for (Component* component : node.Components()) {
        if (auto* widget = FastCast<Widget>(component)) {
            widget->UpdateAnchors();
        } else if (auto* anchor = FastCast<Anchor>(component); anchor && anchor->IsEnabled()) {
            anchor->Apply();
        }
    }
    for (Node* child : node.Children()) {
        if (child->IsActive()) UpdateAnchorsInTree(*child);
    }
}

void Anchor::Apply() {
    const Rect around = EnclosingRect(*node());
    const Vec2 low = glm::mix(around.min, around.max, min);
    const Vec2 high = glm::mix(around.min, around.max, max);
    // An axis that does not stretch keeps this point and ignores the margin, as does a node
    // without a widget.
    Vec2 point = low;
    if (Widget* widget = min != max ? node()->GetComponent<Widget>() : nullptr) {
        // Across -960 to 960 with a left margin of 20 and a right one of 40, the span is -940 to
        // 920: the width becomes 1860 and a central pivot lies at -10.
        const Rect span{low + Vec2(margin[0], margin[3]), high - Vec2(margin[2], margin[1])};
        const Vec2 pivot = glm::mix(span.min, span.max, PivotPoint(widget->pivot()));
        if (min.x != max.x) {
            widget->SetWidth(span.Size().x);
            point.x = pivot.x;
        }
        if (min.y != max.y) {
            widget->SetHeight(span.Size().y);
            point.y = pivot.y;
        }
    }
    // The size is already set by now, since a widget can grow around a pivot that stays where it
    // is.
    if (point == _appliedPoint) return;
    node()->SetLocalPosition(node()->LocalPosition() + Vec3(point - _appliedPoint, 0));
    _appliedPoint = point;
}

}  // namespace Ostrevan::inline Engine
