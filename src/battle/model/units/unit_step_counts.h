#pragma once

#include <cstdint>

namespace Ostrevan::Ingame::Model {

class ITargeting;

// The counts of steps that a unit's count moves on. Each unit keeps its own in a table of its team's, beside those of
// the units made with it, and the team lists point to it slot by slot, so that the step's count walks them in the
// order of the walk: most units, most steps, have nothing to count but the steps themselves, and the walk then reads
// these and the unit's physics alone. They are equal but while the unit's own count runs, where each moves on at its
// place in the order.
struct UnitStepCounts {
    uint64_t timerTicks = 0;  // The steps on which the unit's timers have counted, in all its lives.
    uint64_t buffUpDownTicks = 0;
    uint64_t skillTicks = 0;
    // The first tick on which a step counts the unit's parts and controllers: 0 while any of them counts at each
    // step, else the buffs' wake tick. Raised only by a count that found nothing to count, lowered by whatever gives
    // the unit something.
    uint64_t wakeTick = 0;
    // The unit's targeting while it holds what it found in the step before, which the count clears at its place in
    // the order whether or not the rest of the unit's count runs.
    ITargeting* targetingInUse = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
