#pragma once

#include "bake/units/event_params.h"
#include "bake/units/unit_form.h"
#include "engine/anim/anim_graph.h"

namespace Ostrevan::Baking {

inline constexpr std::string_view kSwitchParameter = "On";

// The animator graph of a unit. The events that a battle waits for (the ends of a skill, a stride, a summon and a
// death, a combo's windows, victory and defeat) are added here, so content cannot forget them. A unit that `strides`
// only stops walking at the end of a stride.
AnimGraph MakeUnitGraph(Bake& bake, const UnitForm& unit, bool strides, EventParams& params);

}  // namespace Ostrevan::Baking
