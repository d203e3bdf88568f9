#pragma once

#include "bake/bake.h"

namespace Ostrevan::Baking {

// Turns the short keys of a screen's node (anchor, size, sprite, text and the others of docs/content/screens.md) into
// components. A field that the node gives in the long form wins over its shorthand.
void ExpandWidgetShorthands(Bake& bake, Json& node, const Json* parent);

}  // namespace Ostrevan::Baking
