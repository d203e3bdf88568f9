#pragma once

#include <optional>
#include <vector>

#include "battle/view/common/model_interfaces.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace Ostrevan::Ingame::UI {

// Keeps a call-out off the gold boxes, or the other switches and what they open, that it speaks of, and off the leader,
// his army and the fight about him, and off the foes near enough to come at him, as those waiting beyond a shut gate.
// When a named thing or such a foe, the boss, or the leader or his army, stands under its own place, it moves to the
// one of its places, its own among them, that covers the least: nothing, or else (with `clearOfBoxes`) a gold box that
// it does not name, as bad as standing more than half a screen's height from every named thing, or else a message
// above the cards, or else foes who come, or else a named thing but not the fight,
// or else the fight or the boss alone, and the leader himself last of all; of places that cover as little, the one
// nearest a named thing, so that it stands beside what it names. A place beside its own is higher, at the HUD's edge,
// or beside the fight lower on the screen, where the fight may come under it too, and then it moves on by the same
// measure. With `rowEnds` it may also slide along its own row to either end, as far as the screen lets it stand whole
// that far in from each edge, and no place takes it beyond them: on a wide screen the ends of the row stand over the
// ground beside the fight, where no place of a narrow one reaches; and it may slide along the row of any of its places
// to stand over or beside a named thing. So it moves only when it must, and stays put when no place covers less. Its
// own place is above the fight, where the camera keeps it.
class ClearOfSwitches : public Component {
public:
    bool goldBoxes = false;
    std::vector<Vec2> places;    // beside its own, as steps from it in its parent's units
    float height = 1.5f;         // how tall the named things stand, in metres
    float margin = 70;           // kept around them, in its parent's units
    std::vector<float> rowEnds;  // none, or how far in from the left and the right edge the ends of its row stand
    bool clearOfBoxes = false;   // keeps off the gold boxes too, which it does not name, as it keeps off a named thing
    // A sign that it keeps over the switch that it names while it shows, as the crystal to stand on, wherever the two
    // stand on the screen: the words may stand by the gate, or at the end of their row, far from the switch.
    Handle<Node> mark;
    OSV_FIELDS(goldBoxes, places, height, margin, rowEnds, clearOfBoxes, Optional(mark))

    // Where the HUD's own parts stand, in its world: the leader's panel, the counters, the controls, the cards and the
    // blue bar.
    static std::vector<Rect> HudRects();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    // Where the named things are drawn, in the HUD's world.
    std::vector<Rect> NamedRects() const;
    // Where the leader, the foe who comes at him, the army's fight nearest him and the army about him are drawn; after
    // `FoeRects`, which asks where they stand.
    std::vector<Rect> FightRects() const;
    // Where the leader alone is drawn: of the fight, he is the one that a call-out must hide least.
    std::vector<Rect> LeaderRects() const;
    // Where the foes who come at the leader are drawn, those waiting beyond a gate too.
    std::vector<Rect> FoeRects() const;
    // Where the boss is drawn, whole, waiting in his ring or fighting: a call-out over him hides what the leader goes
    // to meet.
    std::vector<Rect> BossRects() const;
    // Where the gold boxes are drawn.
    std::vector<Rect> BoxRects() const;
    // Where the bands of the messages above the cards stand: a call-out that moves does not come over one.
    std::vector<Rect> MessageRects() const;
    // Leaves out the places that would stand it over those parts, unless every one would.
    void KeepOffHud(std::vector<Vec2>& choices) const;
    std::vector<Rect> RectsOf(const std::vector<Vec3>& spots, float tall) const;
    bool Covers(const std::vector<Rect>& named, Vec2 step) const;
    // How far its middle, so stepped, stands from the nearest of the named things.
    float Distance(const std::vector<Rect>& named, Vec2 step) const;
    // How far it may step left and right and still stand within the ends of its row, if it has them and it fits.
    std::optional<Vec2> RowSpan() const;
    // The steps to the ends of its own row; none that would not move it.
    std::vector<Vec2> RowEndSteps() const;
    // The step, moved in from an end that it would pass, since the buttons and the counters stand beyond them.
    Vec2 WithinRow(Vec2 step) const;
    // With `rowEnds`, the steps along the row of each of its places that stand it over each named thing and beside it
    // on either side, within the ends of the row: on a wide screen its own place and the row's ends may all stand far
    // from what it names.
    std::vector<Vec2> BesideSteps(const std::vector<Rect>& named) const;
    // Where its middle stands, so stepped, in the HUD's world.
    std::optional<Vec2> MiddleAt(Vec2 step) const;
    // Steps rather than places, since its anchor shifts it too.
    void StepTo(Vec2 step);
    // Stands the mark over the nearest switch still to be pressed on the screen, but one that the leader stands on, or
    // hides it.
    void MarkSwitch();

    Vec2 _step{};                    // from its own place to where it stands
    mutable View::Watched _watched;  // asked for again each frame, its room kept
    std::vector<Vec3> _pressSpots;   // and so are the switches
};

}  // namespace Ostrevan::Ingame::UI
