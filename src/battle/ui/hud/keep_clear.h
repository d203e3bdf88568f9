#pragma once

#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::View {
class Anchor3dTo2d;
}

namespace Ostrevan::Ingame::UI {

// Sits beside a HUD item over a unit, as the leader's bar, and marks the unit's figure under the item's point as a
// place that the floating numbers must not hide: a number that crosses it grows faint while it does, so that in a
// crowd the figure is seen through the numbers that its neighbours' blows raise. A killing blow is lifted above it
// instead, since the blow that kills is the one a player wants to see.
class KeepClear : public Component {
public:
    float below = 2;          // metres from the item's point down to the unit's feet
    float width = 0.55f;      // of the figure's height on the screen
    float faintAlpha = 0.2f;  // what is left of a number over the figure
    OSV_FIELDS(below, width, faintAlpha)

    // The figure on the HUD, in its world's units, under the item's anchor; none behind the camera. Measured once a
    // frame, however many numbers ask, with the anchor's own projection for its top.
    std::optional<Rect> Area(View::Anchor3dTo2d& anchor) const;

private:
    mutable int _frameCount = -1;
    mutable const View::Anchor3dTo2d* _measured = nullptr;
    mutable std::optional<Rect> _area;
};

}  // namespace Ostrevan::Ingame::UI
