#pragma once

namespace Ostrevan::Baking {

class Bake;

// Refuses a card ability that is to change a number of the card's own hits where its unit has no such hit: the battle
// would pass it over while the card promises it. It reads the baked unit templates.
void CheckAbilityTargets(Bake& bake);

}  // namespace Ostrevan::Baking
