#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::View {
class Anchor3dTo2d;
}

namespace Ostrevan::Ingame::UI {

// Sits beside a HUD item over a unit, as the leader's bar, and marks the unit's figure under the item's point, and the
// item itself, as a place that the floating numbers must not hide: a number that crosses it grows faint while it does,
// so that in a crowd the figure and its bar are seen through the numbers that its neighbours' blows raise. A killing
// blow is lifted above it instead, since the blow that kills is the one a player wants to see. The bars of other units
// and the target marker draw fainter over it too, as they would otherwise sit on the figure's face whenever a foe
// stands before it. On a unit's body, with no bar beside it, as a boss's, it marks his figure from his feet up to
// `height` metres: the numbers that the blows and heals of the crowd before him raise grow faint over him, and the blow
// that kills is lifted over his head as over the leader's, so that a ring of kills about him stands in a row above him,
// not on his face; where he stands so high on the screen that it would rise into the counters, it grows faint over him
// instead.
class KeepClear : public Component {
public:
    // The enabled ones.
    static const std::vector<KeepClear*>& All();
    // What an item over other units, as a bar or the target marker, keeps of its alpha where its `bounds` on the HUD
    // cross a figure kept clear: the faintest of those it crosses, or all of it where it crosses none. The item never
    // fades over the figure under `own`, its own unit's.
    static float ItemFading(const Rect& bounds, const Node* own);

    float below = 2;          // metres from the item's point down to the unit's feet
    float width = 0.55f;      // of the figure's height on the screen
    float faintAlpha = 0.2f;  // what is left of a number over the figure
    float faintItems = 0.3f;  // what is left of another unit's bar, or the target marker, over the figure
    // Metres from a body's node up to the top of the figure, without a bar beside it; 0 takes the unit's own height.
    float height = 0;
    OSV_FIELDS(below, width, faintAlpha, faintItems, height)

    // The figure on the HUD, in its world's units, under the item's anchor; none behind the camera. Measured once a
    // frame, however many numbers ask, with the anchor's own projection for its top.
    std::optional<Rect> Area(View::Anchor3dTo2d& anchor) const;
    // The figure on the HUD of the body that it sits on, from the node up by `height`; none behind the camera.
    std::optional<Rect> BodyArea() const;
    // Beside a bar, the figure under the bar's anchor while the bar shows; on a body, the body's.
    std::optional<Rect> FigureArea() const;
    // Beside a bar, the bar as drawn with all it holds, as the leader's crown, while it shows: the mark by which the
    // eye finds the unit, which the numbers about it, its own among them, must not hide either. None on a body.
    std::optional<Rect> MarkArea() const;
    // The unit whose figure it marks: the bar's anchor, or the body's node.
    const Node* Owner() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _place = -1;  // on the list
    mutable int _frameCount = -1;
    mutable const View::Anchor3dTo2d* _measured = nullptr;
    mutable std::optional<Rect> _area;
    mutable int _markFrame = -1;
    mutable std::optional<Rect> _mark;
};

}  // namespace Ostrevan::Ingame::UI
