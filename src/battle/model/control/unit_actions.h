#pragma once

#include "battle/model/common/model_fwd.h"
#include "battle/model/geometry/plane.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// The small questions and orders that the decisions and behaviours of units share.

// Both let a motion that can end at a safe point do so first; the next decision then asks again.
void Idle(Unit* unit);
void FaceTarget(Unit* unit);

// Also true for no unit.
bool IsDead(const Unit* unit);
// Held in place for now, as by a root.
bool IsRooted(const Unit* unit);
// A map object, an obstacle or a switch.
bool IsFixed(const Unit* unit);
bool IsAiPausedFor(const Unit* unit);
// Whether the unit's motion is one that `caller` started.
bool IsMovedBy(const Unit* unit, const void* caller);
// The opposing leader, when the unit may target it and can get to it.
Unit* FindReachableLeader(Unit* unit);

float SqrDistXZ(const Unit* a, const Unit* b);
Vec3 RandomDirXZ();

}  // namespace Ostrevan::Ingame::Model
