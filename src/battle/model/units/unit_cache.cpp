/*
 * Stores a unit with its current id, whose validity later decides whether GetUnit still returns
 * it.
 */
#include "battle/model/units/unit_cache.h"

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void UnitCache::SetUnit(Unit* unit) {
    _id = unit ? unit->GetId() : nullptr;
    _unit = unit;
}

}  // namespace Ostrevan::Ingame::Model
