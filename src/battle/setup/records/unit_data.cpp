/*
 * Answers two lookups on a unit's record: its damage factor for an attack kind, and its zero-based
 * gold box index.
 */
#include "battle/setup/records/unit_data.h"

#include <algorithm>

namespace Ostrevan::Ingame::Setting {

float UnitData::GetDamagedPower(DamageType attackDamageType) const {
    if (attackDamageType == DamageType::Switchable) {
        // The floor of 1 holds for this kind alone: {0.5, 0.8} gives 1, {0.5, 1.5} gives 1.5.
        return damagePower.empty() ? 1.0f : std::max(1.0f, std::ranges::max(damagePower));
    }
    const auto index = static_cast<size_t>(attackDamageType);
    return index < damagePower.size() ? damagePower[index] : 1.0f;
}

bool UnitData::TryGetGoldBoxIndex(int& index) const {
    index = IsGoldBox() ? static_cast<int>(boxType) - 1 : -1;
    return index >= 0;
}

}  // namespace Ostrevan::Ingame::Setting
