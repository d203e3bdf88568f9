/*
 * Turns the owner's forward direction a little each physics step until the time runs out; without
 * a duration, `_restTime` starts at 0, so the first step applies the whole angle and ends the
 * turn.
 */
#include "battle/model/processors/turn.h"

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void Turn::SetUnit(Unit* unit, bool hasDuration, float duration, float anglePerSec) {
    _owner = unit;
    _onTurn = true;
    _hasTime = hasDuration;
    _restTime = hasDuration ? duration : 0;
    _anglePerSec = anglePerSec;
    unit->GetPhy()->ClearTurn();
    AddToOwner();
}

void Turn::Stop() {
    if (_owner) _owner->GetPhy()->ClearTurn();
    UnitProcessor::Stop();
}

void Turn::UpdatePhy(float interval) {
    if (!_owner || !_onTurn) return;
    float angle = _anglePerSec;
    if (_hasTime) {
        _restTime -= interval;
        // The last step covers only the time left: at 90 degrees a second, with 0.02 s left of a
        // 0.05 s step, it turns 1.8 degrees.
        angle *= _restTime > 0 ? interval : interval + _restTime;
    }
    _onTurn = _restTime > 0;

    UnitPhy* phy = _owner->GetPhy();
    phy->RecordTurn(angle, interval);
    phy->SetNextRootForwardXZNorm(AngleAxis(angle, kUp) * phy->GetRootForwardXZNorm());
}

void Turn::CountTimer(float /*elapsedTime*/) {
    if (!_owner) Stop();
}

}  // namespace Ostrevan::Ingame::Model
