// Energy is not counted up as time passes: the profile keeps an amount and the moment from which it has been refilling.
#include "core/tables/db_ingame_rule.h"
#include "core/tables/db_stage_type.h"
#include "player/amounts.h"
#include "player/server_time_util.h"
#include "player/user.h"

namespace Ostrevan {

int User::energyCool() {
    return CeilToInt(DbIngameRule::instance()->GetValue(IngameRule::EnergyTime));
}
int User::energyTick() {
    return CeilToInt(DbIngameRule::instance()->GetValue(IngameRule::EnergyTick));
}
int User::energyLimit() {
    return CeilToInt(DbIngameRule::instance()->GetValue(IngameRule::EnergyLimit));
}

// With 3 stored, a tick of 1 every 600 seconds and a limit of 20, 1500 seconds make two whole
// ticks and so 5. A cooldown of 0 is caught first, as it would divide by zero.
int User::GetCurrentEnergy() const {
    if (energyCool() == 0) return 0;
    // An amount above the limit is kept whole; only refilling stops at the limit.
    if (energy >= energyLimit()) return energy;
    const int64_t ticks = ServerTimeUtil::instance()->GetElapsedTime(energyTimer) / energyCool();
    return std::min(ClampAmount(energy + ticks * energyTick()), energyLimit());
}

int User::nextEnergyTickRestTime() {
    if (energyCool() == 0) return 0;
    const ServerTimeUtil& clock = *ServerTimeUtil::instance();
    // Continuing those numbers, the third tick falls 1800 seconds after the timer, 300 from now.
    // The 64-bit one keeps the product below from overflowing.
    const int64_t nextTick = clock.GetElapsedTime(energyTimer) / energyCool() + int64_t{1};
    bool valid;
    const int rest = clock.GetRestTimeToNextStart(ClampAmount(energyTimer + nextTick * energyCool()), valid);
    // The timer lies in the future, as it does after the clock went back.
    if (rest > energyCool()) RestartEnergy(std::max(GetCurrentEnergy(), 0));
    return rest;
}

int User::GetEnergyFullRestTime() {
    const int64_t missing = int64_t{energyLimit()} - GetCurrentEnergy();
    if (missing <= 0 || energyTick() < 1) return 0;
    // The first tick is covered by the rest time, the others take a full cooldown each: 12 missing
    // at 5 a tick needs two more.
    return ClampAmount(nextEnergyTickRestTime() + (missing - 1) / energyTick() * energyCool());
}

// Any part of a tick already waited for is lost.
void User::RestartEnergy(int64_t amount) {
    energy = ClampAmount(amount);
    energyTimer = ServerTimeUtil::instance()->GetUnixtime();
}

void User::AddEnergy(int amount) {
    const int64_t sum = int64_t{GetCurrentEnergy()} + amount;
    if (sum >= energyLimit()) return RestartEnergy(sum);
    // The timer stays, so the tick under way still counts.
    AddAmount(energy, amount);
}

bool User::UseEnergy(int cost) {
    const int64_t current = GetCurrentEnergy();
    if (current < cost) return false;
    if (current >= energyLimit()) {
        // Refilling starts at the moment of spending. With the old timer, the hours spent full
        // would pay the cost back at once.
        RestartEnergy(current - cost);
    } else {
        // The stored amount may go below zero: 0 stored plus 5 from ticks, less a cost of 4,
        // stores -4 and leaves 1.
        AddAmount(energy, -int64_t{cost});
    }
    return true;
}

bool User::HasEnoughEnergyToPlay(int stageType) const {
    return HasEnoughEnergy(DbStageType::instance()->GetInt(stageType, DbStageType_Int::cost));
}

}  // namespace Ostrevan
