/*
 * Walks the tree below the enabled roots and lists what shows, parents before children. Visit
 * takes its item by value, so placement, alpha, greyness and depth pass down without leaking to
 * siblings. A panel's contents are sorted by widget depth once its subtree is done, and Collect
 * then sorts the whole list by summed panel depth.
 */
#include "engine/ui/ui_order.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

namespace {

constexpr float kFaintestAlpha = 1.f / 255;

// Turns the scaled axes and drops their z, so a node turned 60 degrees about y shows at half its
// width.
Placement2D Descend(const Placement2D& parent, const Node& node) {
    const auto turn = [&](const Vec3& axis) {
        const Vec3 local = node.LocalRotation() * (axis * node.LocalScale());
        return parent.xAxis * local.x + parent.yAxis * local.y;
    };
    return {turn(kRight), turn(kUp), parent(Vec2(node.LocalPosition()))};
}

// Keeps `point` in place: at scale 0.9 the point (10, 0) moves the origin by 1 and adds 9, which
// is 10 again.
Placement2D ScaledAround(const Placement2D& placement, Vec2 point, float scale) {
    return {placement.xAxis * scale, placement.yAxis * scale, placement(point * (1 - scale))};
}

// A stable sort would take a buffer from the heap in every drawn frame. Ties keep their order by where they stood.
template <class Key>
void SortKeepingTies(std::span<UiOrder::Item> range, Key key) {
    if (std::ranges::is_sorted(range, {}, key)) return;
    for (size_t index = 0; index < range.size(); ++index) range[index].rank = index;
    std::ranges::sort(range, {},
                      [&](const UiOrder::Item& item) { return std::pair(std::invoke(key, item), item.rank); });
}

}  // namespace

void UiOrder::Collect() {
    _items.clear();
    _panels.clear();
    for (UiRoot* root : UiRoot::All()) Visit(*root->node(), {});
    SortKeepingTies(std::span(_items), [&](const Item& item) { return PanelOf(item).depth; });
}

void UiOrder::Visit(Node& node, Item item) {
    const Panel* panel = node.GetComponent<Panel>();
    // A disabled panel hides its whole subtree, a disabled widget just its own picture.
    if (panel && !panel->IsEnabled()) return;
    const int outerDepth = item.depth;
    const size_t first = _items.size();
    item.node = &node;
    item.placement = Descend(item.placement, node);
    if (panel) EnterPanel(*panel, item);

    Widget* widget = node.GetComponent<Widget>();
    item.widget = widget && widget->IsEnabled() ? widget : nullptr;
    if (item.widget) {
        item.alpha *= widget->alpha();
        item.grey |= widget->grey;
        item.depth += widget->depth;
        if (widget->feedbackScale != 1) {
            item.placement = ScaledAround(item.placement, widget->rect().Center(), widget->feedbackScale);
        }
    }
    // Alpha multiplies on the way down, so the children are skipped as well.
    if (item.alpha < kFaintestAlpha) return;

    _items.push_back(item);
    for (Node* child : node.Children()) {
        if (child->IsActive()) Visit(*child, item);
    }
    if (!panel) return;
    // Widget depths order a panel's own contents; among its neighbours the panel moves as one.
    const std::span contents = std::span(_items).subspan(first);
    SortKeepingTies(contents, &Item::depth);
    // With an outer depth of 2, contents sorted as 5 and 9 both become 2, and a neighbour at 3
    // lies in front of both.
    for (Item& content : contents) content.depth = outerDepth;
}

void UiOrder::EnterPanel(const Panel& panel, Item& item) {
    // Starts from a copy of the outer panel's entry, so depths add up and a panel that does not
    // clip keeps the clip above it.
    PanelEntry entry = item.panel >= 0 ? PanelOf(item) : PanelEntry{};
    entry.panel = &panel;
    entry.depth += panel.depth;
    if (panel.clips) {
        const Rect clip = WorldRect(*panel.node(), panel.finalClipRegion());
        entry.clip = entry.clip ? Intersection(*entry.clip, clip) : clip;
        entry.softness = panel.clipSoftness;
    }
    item.panel = static_cast<int>(_panels.size());
    // Placements below are in this panel's own space, so they start afresh.
    item.placement = {};
    item.alpha *= panel.alpha();
    item.depth = 0;
    _panels.push_back(entry);
}

}  // namespace Ostrevan::inline Engine
