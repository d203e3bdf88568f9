#pragma once

#include "battle/model/common/model_fwd.h"
#include "engine/math/math.h"

namespace Ostrevan::Ingame::Model {

// How long a dash or a rush may still run: until its time is up, an enemy shield is in the way, or it is ended.
// A charge that begins inside an enemy shield passes through shields until it is out of them.
class ChargeClock {
public:
    void Start(float duration);
    void End() { _on = false; }
    bool IsOn() const { return _on; }
    bool IsInEnemyShield() const { return _inEnemyShield; }

    // Counts one step and answers the part of it in which the unit moves.
    float TakeStep(Unit* unit, float interval);
    // Shortens `moveTime` to the edge of the first enemy shield on the way.
    void StopAtEnemyShield(Unit* unit, const Vec3& dirXZNorm, float speed, float& moveTime);

private:
    bool _on = false;
    float _restTime = 0.0f;
    bool _inEnemyShield = false;
};

}  // namespace Ostrevan::Ingame::Model
