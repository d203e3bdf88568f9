#pragma once

namespace Ostrevan::Baking {

class Bake;
class TableSet;

// Refuses a card that its unit's template belies: a face that is not the portrait of the unit's model, or a card skill
// that no skill of its units reaches, which a battle would pass over.
void CheckCardsAgainstUnits(Bake& bake, const TableSet& tables);

}  // namespace Ostrevan::Baking
