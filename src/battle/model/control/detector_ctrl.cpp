/*
 * Sweeps a unit's detect arcs through the rotation segments of its unit data. UpdatePhy fixes the
 * angle that the sweep reaches at the end of a physics step, and UpdateView blends towards it from
 * the current one, so the shown range turns smoothly between steps. _hasNextAngle marks a reached
 * angle that is not yet adopted; the next physics step adopts it before it turns further. Losing
 * control hides the range, and only ResvStart brings the sweep back, after its delay.
 */
#include "battle/model/control/detector_ctrl.h"

#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void DetectorCtrl::SetUnit(Unit* unit) {
    const Setting::UnitData& data = *unit->GetUnitData();
    _owner = unit;
    _angle = 0;
    _hasNextAngle = _resvStart = false;
    // A single looping segment turns at one constant rate, so its duration never has to be counted
    // down.
    _continuousTurn = data.detectArcRot.size() == 1 && !data.noLoopInDetectArcRot;
    _angleDirty = !data.detectArcRot.empty();
    _onRot = StartRotate(0);
    _lastAngle = _nextAngle = _angle;
    _onCtrl = true;
    unit->GetView()->ShowDetectRange(true);
    unit->SetDetectorCtrl(this);
}

// Switches off at once, even if the sweep was running; UpdatePhy does the waiting.
void DetectorCtrl::ResvStart(float delay) {
    if (std::exchange(_onCtrl, false) && _owner) _owner->GetView()->ShowDetectRange(false);
    _resvStart = true;
    _startRestTime = delay;
}

bool DetectorCtrl::StartRotate(int index) {
    const Setting::UnitData& data = *_owner->GetUnitData();
    // Past the last segment the lap begins again, unless looping is off or there are no segments.
    if (index >= std::ssize(data.detectArcRot)) {
        if (data.detectArcRot.empty() || data.noLoopInDetectArcRot) return false;
        index = 0;
    }

    const auto& segment = data.detectArcRot[index];
    // Too short to divide by: the angle jumps, and with zero time left the next segment follows
    // within the same step.
    if (segment.duration < FloatToler) {
        _angle += segment.angle;
        _angleDirty = true;
        if (_continuousTurn) return false;
        _turnAnglePerSec = _restTurnTime = 0;
    } else {
        _turnAnglePerSec = segment.angle / segment.duration;
        _restTurnTime = segment.duration;
    }
    _nextRotIndex = index + 1;
    return true;
}

void DetectorCtrl::UpdatePhy(float interval) {
    if (!_owner) return Destroy();
    const bool wasOn = _onCtrl;
    if (!wasOn) {
        if (!_resvStart) return;
        // With a delay of 0.05 and steps of 0.02, three steps use up the delay and the fourth
        // starts the sweep.
        if (_startRestTime > 0) {
            _startRestTime -= interval;
            return;
        }
        _resvStart = false;
    }

    // A monster that knows its enemies stops detecting. As _resvStart is already false here, later
    // steps return early until a new start is reserved.
    _onCtrl = !(_owner->IsMonster() && _owner->DoesKnowEnemies());
    if (_onCtrl != wasOn) _owner->GetView()->ShowDetectRange(_onCtrl);
    if (!_onCtrl) return;

    // Also after the sweep has ended, or the view would go on blending over its last step.
    if (std::exchange(_hasNextAngle, false)) _angle = _nextAngle;
    if (!_onRot) return;

    // Instant segments add to the angle on the way, so it is read only afterwards.
    const float turn = _continuousTurn ? _turnAnglePerSec * interval : TurnThroughSegments(interval);
    _nextAngle = _angle + turn;
    _hasNextAngle = _angleDirty = true;
}

float DetectorCtrl::TurnThroughSegments(float interval) {
    const size_t lapLength = _owner->GetUnitData()->detectArcRot.size();
    if (_restTurnTime > interval) {
        _restTurnTime -= interval;
        return _turnAnglePerSec * interval;
    }

    // Spends the step over as many segments as it covers. With a step of 0.1, 0.04 left at 50 per
    // second and then a 1 second segment at -20, the turn is 2 - 1.2 = 0.8, and 0.94 of the new
    // segment remains.
    float turn = 0;
    float timeLeft = interval;
    size_t instantInARow = 0;
    do {
        turn += _restTurnTime * _turnAnglePerSec;
        timeLeft -= _restTurnTime;
        // A lap that takes no time would never use the step up.
        _onRot = instantInARow < lapLength && StartRotate(_nextRotIndex);
        if (!_onRot) return turn;
        instantInARow = _restTurnTime > 0 ? 0 : instantInARow + 1;
    } while (timeLeft > _restTurnTime);

    _restTurnTime -= timeLeft;
    return turn + timeLeft * _turnAnglePerSec;
}

void DetectorCtrl::UpdateView(float timeRatio) {
    if (!_owner) return Destroy();
    if (!_onCtrl || !_angleDirty) return;
    // While a next angle is pending, the flag stays set, since the blend differs with each
    // timeRatio; once the sweep has ended, one last draw at the final angle clears it.
    _angleDirty = _hasNextAngle;
    _owner->GetView()->RotateDetectRange(_hasNextAngle ? Lerp(_angle, _nextAngle, timeRatio) : _angle);
}

void DetectorCtrl::Destroy() {
    if (_owner) {
        _owner->GetView()->ShowDetectRange(false);
        std::exchange(_owner, nullptr)->SetDetectorCtrl(nullptr);
    }
    ReturnToPool();
}

void DetectorCtrlMngr::MakeCtrl(Unit* unit) {
    if (unit && !unit->GetUnitData()->detectArcs.empty()) DetectorCtrl::Make(_pool)->SetUnit(unit);
}

}  // namespace Ostrevan::Ingame::Model
