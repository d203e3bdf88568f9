/*
 * Derives a panel's clip window in its node's space in stages: the base region, the final one
 * shifted by the scroll offset, and the padded view less the soft edges. CalculateConstrainOffset
 * holds content against the last of these.
 */
#include "engine/ui/panel.h"

#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace Ostrevan::inline Engine {

Rect Panel::baseClipRegion() const {
    // A size of zero means that none is set, so passing an empty region to SetBaseClipRegion
    // returns to the automatic rectangle.
    if (_clipSize != Vec2(0)) return {_clipCenter - _clipSize * 0.5f, _clipCenter + _clipSize * 0.5f};
    const Widget* widget = node()->GetComponent<Widget>();
    const Rect around = widget ? widget->rect() : EnclosingRect(*node());
    return {around.min + inset, around.max - inset};
}

void Panel::SetBaseClipRegion(const Rect& region) {
    _clipCenter = region.Center();
    _clipSize = region.Size();
}

void Panel::SetClipOffset(Vec2 offset) {
    if (offset == _clipOffset) return;
    _clipOffset = offset;
    onClipMove.Invoke();
}

Rect Panel::finalClipRegion() const {
    const Rect base = baseClipRegion();
    return {base.min + _clipOffset, base.max + _clipOffset};
}

std::array<Vec3, 4> Panel::worldCorners() const {
    return WorldCorners(*node(), finalClipRegion());
}

Rect Panel::paddedView() const {
    const Rect view = finalClipRegion();
    return softBorderPadding ? Rect{view.min + clipSoftness, view.max - clipSoftness} : view;
}

Vec2 Panel::CalculateConstrainOffset(const Rect& bounds) const {
    const Rect view = paddedView();
    const Vec2 excess = glm::max(bounds.Size() - view.Size(), 0.f);
    // With a view of 0 to 100, content at -30 to 50 must move by 30; content at 10 to 160 has an
    // excess of 50 and must move by -10.
    return glm::max(view.min - excess - bounds.min, 0.f) - glm::max(bounds.max - view.max - excess, 0.f);
}

}  // namespace Ostrevan::inline Engine
