// A missile's steps.

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/missiles/missile.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/shared_system_data.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;
using DirType = Setting::MissileParam::DirType;

void Missile::UpdatePhy(float interval) {
    // Done even for a missile that has ended, so that the view still reaches the last position it
    // was given.
    _viewObj.UpdateToNextPos();
    _viewObj.UpdateToNextForward();
    if (!_alive) return;

    if (_missileParam->guided) _dirNorm = GetGuidedDirNorm();
    // Comes before the move, so the step in which the delay runs out is already flown.
    if (_beforeFire) UpdateFireDelay(interval);

    Vec3 move = _dirNorm * _missileParam->speed * interval;
    // A curved missile with a warning takes the ordinary step, and its warning stays where it was
    // put at launch.
    Settle(_alert && !_curve.HasCurve() ? FlyToAlert(interval, move) : FlyOneStep(interval, move));
    _viewObj.SetNextPos(_pos);
    // On a curved flight, `move` now carries the vertical part that FlyOneStep wrote into it.
    if (!_alive && _summoned) DropSummoned(move);
}

Vec3 Missile::GetGuidedDirNorm() const {
    const Unit* target = _targetCache.GetUnit();
    const DirType dirType = _missileParam->dirType;
    // With the target gone or dead, the missile keeps its last heading. Directions that were not
    // taken from a target are never steered.
    if (!target || target->IsFlagOn(UnitFlag::State_Die) || dirType == DirType::CasterBodyDir ||
        dirType == DirType::CustomDir)
        return _dirNorm;
    const Vec3 toTarget = target->GetPhy()->GetRootPos() + _aimOffsetFromTarget - _pos;
    return GeoMath::IsZero(toTarget) ? _dirNorm : toTarget / Length(toTarget);
}

void Missile::UpdateFireDelay(float interval) {
    if (std::exchange(_badFireTime, false)) {
        // Rounds to the nearest step: a delay of 0.23 at 0.1 per step becomes 2 steps, or 0.2, and
        // the missile fires on the third. Below half a step it fires at once.
        const int stepCount = ToInt(_fireTime / interval + 0.5f);
        _beforeFire = stepCount >= 1;
        if (_beforeFire) _fireTime = static_cast<float>(stepCount) * interval;
        _alertRestTime += _fireTime;
    } else {
        _beforeFire = _fireTime - _alertTime > FloatToler;
    }
    if (!_beforeFire) Fire();
}

Missile::Outcome Missile::FlyOneStep(float interval, Vec3& move) {
    const bool last = !_beforeFire && _restTime <= interval;
    _alertTime += last ? _restTime : interval;
    _alertRestTime = last ? 0 : _alertRestTime - interval;
    // While waiting, only the warning's clock runs; the flight time is left untouched.
    if (_beforeFire) return {};

    // The last step may be partial: 0.03 left of a 0.05 step flies 0.6 of the move.
    float ratio = last ? _restTime / interval : 1;
    // Lowered before the curve is asked, which expects the time left at the end of this step.
    _restTime = last ? 0 : _restTime - interval;
    if (_curve.HasCurve())
        move.y =
            last ? MissileCurve::GetFinalMoveDeltaHeight(_pos.y, ratio) : _curve.GetMoveDeltaHeight(_pos.y, _restTime);
    const Vec3 facing = _curve.HasCurve() ? Normalized(move) : _dirNorm;
    if (!GeoMath::IsZero(facing)) _viewObj.SetNextForwardNorm(facing);

    Outcome outcome;
    // The shield test stands before `last` so that it also runs on the last step, where it can
    // still shorten the move.
    outcome.spent = TryGetHitEnemyShield(move, ratio) || last;
    outcome.hitUnit = TryGetMoveEndByHitUnit(move, ratio);
    if (!outcome.hitUnit) outcome.hitGround = TryGetHitGroundOrWall(move, ratio);
    _pos += move * ratio;
    return outcome;
}

// Here the ratio counts all the steps that are left, and a hit counts once it lies within this one.
Missile::Outcome Missile::FlyToAlert(float interval, const Vec3& move) {
    // With 1 second left at 0.05 per step, the sweep covers 20 steps' worth of `move`.
    float ratio = _restTime / interval;
    _viewObj.SetNextForwardNorm(_dirNorm);
    // The result is not needed: a shield shows up as a smaller ratio, and a ratio of at most 1
    // ends the flight below.
    TryGetHitEnemyShield(move, ratio);

    Outcome outcome;
    // A copy, so a unit farther along the path does not pull the warning towards itself.
    float unitRatio = ratio;
    outcome.hitUnit = !_beforeFire && TryGetMoveEndByHitUnit(move, unitRatio) && unitRatio <= 1;
    // A hit beyond this step does not count yet, but it still lowers the ratio and so moves the
    // warning to that point.
    if (!outcome.hitUnit) outcome.hitGround = TryGetHitGroundOrWall(move, ratio) && ratio <= 1;

    const Vec3 impactPos = _pos + move * ratio;
    SetAlertPos(impactPos);
    _alertTime += interval;
    if (_beforeFire) {
        // Flight time plus the rest of the delay: 20 steps of 0.05 with 0.2 still to wait make
        // 1.2.
        _alertRestTime = ratio * interval + (_fireTime - _alertTime);
        return outcome;
    }

    _alertRestTime = ratio * interval - interval;
    outcome.spent = ratio <= 1 || outcome.hitUnit;
    _pos = outcome.spent ? impactPos : _pos + move;
    _restTime = outcome.spent ? 0 : _restTime - interval;
    return outcome;
}

void Missile::Settle(const Outcome& outcome) {
    _alive = !outcome.hitUnit && !outcome.hitGround && !outcome.spent;
    if (_alive || outcome.hitUnit || _missileParam->pierce) return;
    // One that was meant for whoever stood in its way just fades when it has met nobody.
    if (outcome.hitGround || _missileParam->ignoreUnits || _missileParam->hitOnlyTarget) Deal(nullptr, _pos);
}

void Missile::DropSummoned(const Vec3& lastMove) {
    IModelHandler& model = *ModelHandler::instance();
    // The object and the unit are both let go here, so that a later Clear neither hides the one
    // nor destroys the other.
    _viewObj.PopTr();
    model.ActivateMissileUnit(std::exchange(_summoned, nullptr), model.GetUnit(_dealer.id),
                              _missileParam->summonUnitIndex, _pos, lastMove);
}

void Missile::SetAlertPos(const Vec3& pos) {
    const Setting::ImpactAreaParam& area = _missileParam->impactArea;
    _alertPos = pos;
    if (area.shape == ImpactAreaShape::RectangleToTarget || area.shape == ImpactAreaShape::RectangleToForward) {
        // Moves the centre of a rectangle half its length ahead, so its near edge lies at the
        // impact point: a length of 4 moves it by 2.
        _alertPos += GeoMath::DirXZ(_dirNorm) * (area.radiusOrLength * 0.5f);
    }
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    // The warning lies at one shared height, however high the missile is.
    _alertPos.y = shared ? shared->alertPosY : 0;
}

}  // namespace Ostrevan::Ingame::Model
