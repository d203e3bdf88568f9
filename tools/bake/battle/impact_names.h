#pragma once

#include "bake/bake.h"

namespace Ostrevan::Baking {

// An impact stores some of its settings in fields that are named for knockbacks. In any `impacts` list, content may
// use their plain names instead:
//
//     tick: 0.5          seconds between the ticks of damage or healing over time    (speed)
//     maxStack: 3        how many of a buff count at once                            (curveId)
//     multiply: true     the value is a share of the stat, of the HP or of the SP    (height)
//     deal: 1            DealOnHit: which of the giver's dealParams answers          (value)
//     answers: Missile   DealOnHit: which hits it answers, Any, Direct or Missile    (curveId)
void ExpandImpactNames(Bake& bake, Json& node, const Json* parent);

}  // namespace Ostrevan::Baking
