#pragma once

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace Ostrevan::Outgame {
class OutgameTutorialUI;
}  // namespace Ostrevan::Outgame

namespace Ostrevan::Ingame::UseMap {

// An empty node under a tutorial step that stands, on the interface, over a point of the three-dimensional board, so
// that the tutorial's arrow can point at a block or a unit.
class MapTutorialArrowAnchor {
public:
    static constexpr const char* AnchorName = "Arrow Anchor";

    // Made under `owner` on first need. False when the point cannot be shown (no camera, or behind the camera).
    bool PlaceOver(Node* owner, const Vec3& worldPos);
    // Places the anchor over `worldPos` and points the arrow at it; hides the arrow when that fails.
    void PointAt(Node* owner, Outgame::OutgameTutorialUI* ui, const Vec3& worldPos);
    Node* GetAnchor() const { return _anchor; }

private:
    Node* GetOrMake(Node* owner);

    Handle<Node> _anchor;
};

}  // namespace Ostrevan::Ingame::UseMap
