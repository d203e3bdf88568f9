#pragma once

namespace Ostrevan::Ingame::Model {

// What the step's handling of a unit's clip events must know before it opens the unit. Each unit keeps its own in a
// small table of its team's, beside those of the units made with it, and the team lists point to it slot by slot: a
// large army does not fit in the cache, and most units, most steps, have nothing to hand over.
struct UnitAnimWork {
    // Whether the animation controller may have work: it holds events for the model, or events kept against repeats
    // that its next look at the animator's states may clear. The receiver of the events raises it as it takes one.
    bool waits = true;
    // Whether events were kept against repeats when they were last handled, which a change of the animator's states
    // may clear; the animator raises `stateChanged` as they change.
    bool kept = false;
    bool stateChanged = false;
    // Whether the target is locked until the events are next handled.
    bool ignoreTargetChange = false;

    bool IsDue() const { return waits || ignoreTargetChange || (kept && stateChanged); }
};

}  // namespace Ostrevan::Ingame::Model
