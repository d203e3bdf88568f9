#pragma once

#include "bake/bake.h"

namespace Ostrevan::Baking {

// Readies what units are baked against: the baked tables, and a template `sounds/NAME` for each sound effect.
void PrepareUnits(Bake& bake);

// Turns a node's `unit` (see unit_form.h) into its figure, anchors, animator graph and event parameters.
void ExpandUnit(Bake& bake, Json& node, const Json* parent);

// Gives a PrefabStore the file of every unit that has an id.
void ListUnitsInStore(Bake& bake, Json& node, const Json* parent);

}  // namespace Ostrevan::Baking
