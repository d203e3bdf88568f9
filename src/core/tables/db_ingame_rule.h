#pragma once

#include "core/tables/db_table.h"
#include "engine/math/math.h"

namespace Ostrevan {

enum class IngameRule {
    None = 0,
    LeaderRevival_RoamerStunTime = 3,  // Seconds.
    LeaderRevival_KillRange = 4,       // The radius of that stun.
    MaxCardCount = 5,                  // Below 1: no limit.
    MaxItemCount = 6,                  // Below 1: no limit.
    RevivalShopId = 7,                 // The goods whose price a revival costs.
    TowerContinueCost = 8,             // Energy.
    EnergyTime = 10001,                // The time of one refill step.
    EnergyTick = 10002,                // The energy of one refill step.
    EnergyLimit = 10003,               // Where the refill stops.
    PremiumDayShopId = 200000,         // The goods that hold the monthly premium's daily reward.
};

OSV_COLUMNS(DbIngameRule, Ints(), Floats(value), Bools(), Strs(), IntArrs(), Locals());

// One rule.
class DbIngameRule_Record : public DbRecord<DbIngameRule_Columns> {
public:
    float GetValue() const { return GetFloat(Float::value); }
    int GetIntValue() const { return ToInt(GetValue() + 0.5f); }
};

// The game-wide numbers, by IngameRule.
class DbIngameRule : public DbTable<DbIngameRule, DbIngameRule_Record> {
public:
    // Seconds added to a stage's time limit and star time for each revival.
    static constexpr int RevivalTimeBonus = 30;

    float GetValue(Row rule) const { return rule ? rule->GetValue() : 0.0f; }
    int GetIntValue(Row rule) const { return rule ? rule->GetIntValue() : 0; }
};

}  // namespace Ostrevan
