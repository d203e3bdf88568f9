/*
 * Stores a template list as ids and turns the ids back into templates, so the `units` list given
 * to `Decode` must match the numbering that `Encode` used.
 */
#include "battle/setup/records/unit_prefab.h"

namespace Ostrevan::Ingame::Setting {

void UnitPrefab::Encode(const UnitPrefab& unitPrefab, FromToByte& encoded, ClassToId<Node>& units) {
    encoded.WriteClassIdArray(unitPrefab.prefabs, units);
}

UnitPrefab UnitPrefab::Decode(FromToByte& encoded, const std::vector<Handle<Node>>& units) {
    return {encoded.ReadClassArray(units)};
}

int UnitPrefab::GetEncodedSize(const UnitPrefab& unitPrefab) {
    return FromToByte::GetEncodedClassIdArraySize(unitPrefab.prefabs);
}

}  // namespace Ostrevan::Ingame::Setting
