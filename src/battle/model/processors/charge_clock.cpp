/*
 * Measures a charge step by step: `Start` arms it, `TakeStep` answers the moving time, and
 * `StopAtEnemyShield` cuts that time at a shield, relying on the shield state that `TakeStep` has
 * just renewed.
 */
#include "battle/model/processors/charge_clock.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void ChargeClock::Start(float duration) {
    _on = true;
    _restTime = duration;
    _inEnemyShield = true;  // Until the first step finds otherwise.
}

float ChargeClock::TakeStep(Unit* unit, float interval) {
    if (_inEnemyShield) _inEnemyShield = ModelHandler::instance()->IsUnitInEnemyShield(unit);
    _restTime -= interval;
    if (_restTime > 0.0f) return interval;
    _on = false;
    // The rest is zero or less here: with 0.02 s left and a step of 0.05 s it is -0.03, so the
    // unit moves for 0.02 s.
    return _restTime + interval;
}

void ChargeClock::StopAtEnemyShield(Unit* unit, const Vec3& dirXZNorm, float speed, float& moveTime) {
    if (_inEnemyShield) return;
    const UnitPhy* phy = unit->GetPhy();
    float hitRatio;
    if (ModelHandler::instance()->TryGetHitEnemyShield(unit->GetWorldMask(), unit->GetAllianceId(), phy->GetRootPos(),
                                                       dirXZNorm * (moveTime * speed), phy->GetBodyRadius(), false,
                                                       hitRatio)) {
        _on = false;
        moveTime *= hitRatio;
    }
}

}  // namespace Ostrevan::Ingame::Model
