/*
 * Finds the rectangle in which a node takes touches, trying the hit box's own size, a clipping
 * panel's region, the widget's rectangle and finally the bounds relative to the node.
 */
#include "engine/ui/touch_receiver.h"

#include "engine/ui/layout.h"
#include "engine/ui/panel.h"

namespace Ostrevan::inline Engine {

std::optional<Rect> HitBox::Of(const Node& node) {
    const HitBox* box = node.GetComponent<HitBox>();
    // A hit box decides alone, even when disabled; without one, some receiver must block touches.
    if (box ? !box->IsEnabled()
            : std::ranges::none_of(node.GetComponents<TouchReceiver>(), &TouchReceiver::BlocksTouches)) {
        return std::nullopt;
    }
    if (box && box->size != Vec2(0)) return Rect{box->center - box->size * 0.5f, box->center + box->size * 0.5f};
    if (const Panel* panel = node.GetComponent<Panel>(); panel && panel->clips) return panel->finalClipRegion();
    const std::optional<Rect> own = OwnRect(node);
    return own ? own : RelativeBounds(&node, node);
}

}  // namespace Ostrevan::inline Engine
