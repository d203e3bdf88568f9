#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::UI {

// A sign that points the way on through a gate that a switch has just opened, until the leader has passed it: a new
// player who has pulled the crystal, up a side path, does not know which way the opened gate lies. It stands over the
// ground a little beyond the gate, on the side where the boss waits, pointing down at it; where that ground is off
// the screen or under the HUD, it stands on the line from the leader towards it, as near the screen's edge as the HUD
// lets it, turned to point at it. It shows only when asked, as the stage's lesson asks once the crystal is pulled.
//
// The gate is gone from the battle once it opens, so the sign keeps, every frame, where the gates that the switches
// still to be pressed open stand, and takes those that were there when it is asked to show.
class WayOnMark : public Component {
public:
    // Shows the sign beyond the gates that a switch opens now, as soon as they have gone.
    void Show();

    Handle<Node> icon;    // the pointer, which bobs above the sign's own point and points down at it
    float beyond = 3;     // metres past the gate's middle, across it
    float passed = 2.5f;  // metres past the gate's middle at which the leader has gone through
    float lift = 65;      // the pointer's middle above the point, in the sign's units
    float half = 59;      // half the pointer's size, and as far again as it bobs, in the sign's units
    float edge = 24;      // kept from the screen's edges and the HUD, in the sign's units
    OSV_FIELDS(Optional(icon), beyond, passed, lift, half, edge)
    OSV_METHODS(Show)

    // The pointer, while it shows.
    const Node* Pointer() const;

protected:
    void OnLateUpdate() override;

private:
    // The gates that the switches still to be pressed open, as they stand now.
    void CollectGates(std::vector<Vec3>& gates);
    // Takes the way on beyond the gates just opened.
    void Begin(const std::vector<Vec3>& opened, const Node* boss, const Node* leader);
    // Stands the sign over its point, or on the way to it, for this frame.
    void Place(const Node& leader);
    // Whether the pointer, so placed and turned, stands on the screen clear of the HUD.
    bool Clear(Vec2 at, Vec2 towards, const std::vector<Rect>& hud) const;
    void Hide();

    bool _asked = false;        // shown once the gates that were shut have gone
    std::vector<Vec3> _gates;   // the last that the switches named
    std::vector<Vec3> _opened;  // those that it leads through
    std::vector<Vec3> _now;     // this frame's, its room kept
    std::vector<Vec3> _spots;   // and where the switches stand, likewise
    std::optional<Vec3> _spot;  // where it leads, while it shows
    Vec3 _middle{0};            // of those gates
    Vec3 _across{0};            // from there to the way on, along the ground
};

}  // namespace Ostrevan::Ingame::UI
