#pragma once

#include <array>

#include "engine/math/shapes.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace Ostrevan::inline Engine {

// Groups the widgets below it: moving a panel rebuilds none of them, and it can fade and clip them.
//
// A panel's depth adds to that of the panels above it, and whatever lies in a deeper panel is in front, wherever it
// stands in the tree. Panels of equal depth are drawn in the order of the tree.
class Panel : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // The clip region before scrolling, in the node's space. Without an authored size it is the rectangle that the
    // node lies in, less `inset`.
    Rect baseClipRegion() const;
    void SetBaseClipRegion(const Rect& region);
    // Scrolling moves the node one way and this offset the other, so that the window stays in place on screen.
    Vec2 clipOffset() const { return _clipOffset; }
    void SetClipOffset(Vec2 offset);
    Rect finalClipRegion() const;
    Vec2 viewSize() const { return baseClipRegion().Size(); }
    // Of the final clip region: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;

    // The final clip region, less the soft edges with `softBorderPadding`.
    Rect paddedView() const;
    // How far `bounds` must move to lie inside the padded view or, when it is the larger, to cover it.
    Vec2 CalculateConstrainOffset(const Rect& bounds) const;

    int depth = 0;
    bool clips = false;
    Vec2 clipSoftness;
    bool softBorderPadding = true;
    Vec2 inset;
    Event onClipMove;

    OSV_FIELDS(depth, StoredAs("alpha", _alpha), clips, StoredAs("clipCenter", _clipCenter),
               StoredAs("clipSize", _clipSize), StoredAs("clipOffset", _clipOffset), clipSoftness, softBorderPadding,
               inset)

private:
    float _alpha = 1;
    Vec2 _clipCenter;
    Vec2 _clipSize;
    Vec2 _clipOffset;
};

}  // namespace Ostrevan::inline Engine
