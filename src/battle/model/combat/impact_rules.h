#pragma once

#include "engine/math/math.h"

namespace Ostrevan::Ingame::Setting {
class IBuffData;
}
namespace Ostrevan::Ingame::Setting {
enum class ImpactType;
}

namespace Ostrevan::Ingame::Model {

class Unit;
struct UnitId;

// What hits and directly applied buffs have in common.
namespace ImpactRules {

// Changes a stat for a time.
bool IsStat(Setting::ImpactType type);
// Damage and healing act at once unless they have both a duration and a tick.
bool IsOverTime(float duration, float tick);

// Gives a leader `value` SP, or that share of its maximum. False for any other unit.
bool RecoverSp(Unit& unit, float value, bool isRatio);
void PlayFxSound(Unit& unit, const Setting::IBuffData& buffData, const Vec3& hitDir, const UnitId& makerId);

}  // namespace ImpactRules

}  // namespace Ostrevan::Ingame::Model
