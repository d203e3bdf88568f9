#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

class Panel;
class Widget;

// A flat placement: where a node's origin and axes lie in its panel's space.
struct Placement2D {
    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    bool operator==(const Placement2D&) const = default;

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;
};

// Everything that shows under the enabled roots, from back to front. Drawing and the hit test both read this one
// order, so what is seen in front is what takes the touch. It holds plain pointers: use it at once.
class UiOrder {
public:
    struct PanelEntry {
        const Panel* panel;
        int depth;
        std::optional<Rect> clip;  // In the world, with the clipping of the panels above.
        Vec2 softness;
    };

    struct Item {
        Node* node = nullptr;
        Widget* widget = nullptr;  // None where there is none or it is disabled.
        int panel = -1;
        Placement2D placement;
        float alpha = 1;
        bool grey = false;
        int depth = 0;
        size_t rank = 0;  // Where it stood before the last sort.
    };

    void Collect();

    const std::vector<Item>& items() const { return _items; }
    const PanelEntry& PanelOf(const Item& item) const { return _panels[item.panel]; }

private:
    void Visit(Node& node, Item inherited);
    void EnterPanel(const Panel& panel, Item& item);

    std::vector<Item> _items;
    std::vector<PanelEntry> _panels;
};

}  // namespace Ostrevan::inline Engine
