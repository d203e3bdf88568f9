#pragma once

#include <string>
#include <vector>

#include "bake/units/unit_form.h"
#include "engine/anim/anim_graph.h"

namespace Ostrevan::Baking {

// What would stall a battle, or leave a skill unused, without a word in the log.
std::vector<std::string> FindUnitProblems(const UnitForm& unit, const AnimGraph& graph);

}  // namespace Ostrevan::Baking
