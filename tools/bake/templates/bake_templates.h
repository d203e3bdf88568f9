#pragma once

#include <span>
#include <string_view>

#include "bake/bake.h"

namespace Ostrevan::inline Engine {
class Node;
}

namespace Ostrevan::Baking {

// Rewrites one node of an expanded source, turning its short keys into components and children. Each sees every
// node, parents first; `parent` is null at the root.
using Shorthand = void (*)(Bake& bake, Json& node, const Json* parent);

// Changes a copy of a loaded and checked template just before it is written.
using Finisher = void (*)(Bake& bake, std::string_view path, const Json& source, Node& copy);

struct TemplateRules {
    std::span<const std::string_view> folders;
    std::span<const Shorthand> shorthands;
    std::span<const Finisher> finishers;
};

// Every YAML file in the folders is a template, unless its name begins with an underscore or it says `partial: true`:
// those are only included. Each is loaded as the game would load it, checked, and written with its references resolved.
void BakeTemplates(Bake& bake, const TemplateRules& rules);

}  // namespace Ostrevan::Baking
