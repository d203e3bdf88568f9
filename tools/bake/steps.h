#pragma once

#include <string>
#include <vector>

#include "bake/bake.h"

namespace Ostrevan::Baking {

std::vector<std::string> StepNames();

// Runs the named steps, or all when none is named, in a world of its own. True when there was no problem.
bool RunSteps(Bake& bake, const std::vector<std::string>& only = {});

}  // namespace Ostrevan::Baking
