/*
 * Holds a widget's size, pivot, colour and anchors, and caches its geometry. Setters mark the
 * cache stale through Change or Repaint, and quads() rebuilds it when it is next read.
 * UpdateAnchors works the other way round: it finds the wanted rectangle from the targets and
 * writes it back as size and node position.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"

namespace Ostrevan::inline Engine {

namespace {

// Not quite 0, which would mean "as large as the content".
constexpr float kSmallestLength = 1e-3f;
constexpr float kAnchorTolerance = 0.01f;
constexpr int kDepthsPerPanel = 1000;

// Shared by all widgets, so that no two builds get the same version; 0 stands for geometry not yet
// built.
std::uint64_t lastGeometryVersion = 0;

// Where a side belongs along `axis`, in the space of `node`.
float AnchoredSide(const SideAnchor& anchor, const Node& node, int axis, float unanchored) {
    if (!anchor.target) return unanchored;
    const Rect rect = OwnRect(*anchor.target).value_or(Rect{});
    Vec2 point = rect.Center();
    // On a target from 0 to 200, relative 0.25 gives 50; `absolute` is added later, in the space
    // of `node`. The other axis stays at the centre.
    point[axis] = LerpUnclamped(rect.min[axis], rect.max[axis], anchor.relative);
    const Vec3 world = anchor.target->TransformPoint(Vec3(point, 0));
    return node.InverseTransformPoint(world)[axis] + static_cast<float>(anchor.absolute);
}

}  // namespace

Vec2 PivotPoint(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Relies on the enum running row by row from the top left: Right is 5, so column 2 and row 1
    // give (1, 0.5).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Vec2 Widget::localSize() const {
    if (_size.x > 0 && _size.y > 0) return _size;
    const Vec2 content = ContentSize();
    return {_size.x > 0 ? _size.x : content.x, _size.y > 0 ? _size.y : content.y};
}

void Widget::SetSize(Vec2 size) {
    Change(_size, glm::max(size, kSmallestLength));
}

void Widget::SetWidth(float width) {
    // The stored height is passed on as it is, so a height of 0 goes on following the content.
    Change(_size, Vec2(std::max(width, kSmallestLength), _size.y));
}

void Widget::SetHeight(float height) {
    Change(_size, Vec2(_size.x, std::max(height, kSmallestLength)));
}

void Widget::MakePixelPerfect() {
    Change(_size, Vec2(0));
    SetSize(ContentSize());
}

Rect Widget::rect() const {
    const Vec2 size = localSize();
    // A size of 100 by 40 with the pivot TopLeft, at (0, 1), spans (0, -40) to (100, 0).
    const Vec2 min = -PivotPoint(_pivot) * size;
    return {min, min + size};
}

std::array<Vec3, 4> Widget::worldCorners() const {
    return WorldCorners(*node(), rect());
}

void Widget::SetColor(const Color& color) {
    // Alpha is not part of the geometry; copied first, it makes a pure fade compare equal and
    // rebuild nothing.
    _color.a = color.a;
    Repaint(_color, color);
}

int Widget::touchDepth() const {
    int panels = 0, widgets = 0;
    bool inOwnPanel = true;
    for (const Node* at = node(); at; at = at->Parent()) {
        if (const Widget* widget = inOwnPanel ? at->GetComponent<Widget>() : nullptr) widgets += widget->depth;
        if (const Panel* panel = at->GetComponent<Panel>()) {
            panels += panel->depth;
            inOwnPanel = false;
        }
    }
    // Panel depth 2 with widget depths 5 and 3 gives 2008. The widget sum has to stay below 1000
    // in size, or it reaches into the next panel's range.
    return panels * kDepthsPerPanel + widgets;
}

void Widget::SetAnchor(Node* target, int left, int bottom, int right, int top) {
    leftAnchor = {target, 0, left};
    bottomAnchor = {target, 0, bottom};
    rightAnchor = {target, 1, right};
    topAnchor = {target, 1, top};
    UpdateAnchors();
}

bool Widget::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void Widget::UpdateAnchors() {
    if (!isAnchored()) return;
    Node& own = *node();
    const Rect now = rect();
    const Rect wanted{{AnchoredSide(leftAnchor, own, 0, now.min.x), AnchoredSide(bottomAnchor, own, 1, now.min.y)},
                      {AnchoredSide(rightAnchor, own, 0, now.max.x), AnchoredSide(topAnchor, own, 1, now.max.y)}};
    const float error = Distance(wanted.min, now.min) + Distance(wanted.max, now.max);
    // An ancestor scaled to 0 can make the error infinite or NaN, and tiny errors are let be so
    // that rounding does not rebuild the widget again and again.
    if (!std::isfinite(error) || error < kAnchorTolerance) return;
    if (leftAnchor.target || rightAnchor.target) SetWidth(wanted.Size().x);
    if (bottomAnchor.target || topAnchor.target) SetHeight(wanted.Size().y);
    // Puts the node where the pivot falls in the wanted rectangle: from 10 to 110 with a centred
    // pivot, at 60.
    own.SetPosition(own.TransformPoint(Vec3(glm::mix(wanted.min, wanted.max, PivotPoint(_pivot)), 0)));
}

const Batch2D* Widget::ClaimDrawCall() {
    _ownsDrawCall = true;
    Canvas::RequestUpdate();
    // The lock ends on return, so the pointer lasts just as long as another owner keeps the draw
    // call.
    return _drawCall.lock().get();
}

const Quads& Widget::quads() {
    if (_stale || IsOutdated()) {
        _quads.clear();
        Build(_quads);
        _geometryVersion = ++lastGeometryVersion;
        _stale = false;
    }
    return _quads;
}

}  // namespace Ostrevan::inline Engine
