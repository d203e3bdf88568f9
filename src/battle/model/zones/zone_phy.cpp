// Where a zone lies and how large it is.

#include "battle/model/units/unit.h"
#include "battle/model/zones/zone.h"
#include "battle/model/zones/zone_shape.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/setup/records/zone_param.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;
using Setting::ZoneParam;

// From 2 to 5 in a time of 1.5 the speed is 2. A time below FloatToler is not divided by; the
// speed is 0 and Advance jumps to the end size once the time is used up.
void Zone::SizeChange::Set(bool changes, float start, float end, float time) {
    running = changes;
    restTime = time;
    speed = time < FloatToler ? 0 : (end - start) / time;
}

// Returns true only in the step that ends the change, and sets the exact end there so that no
// rounding or overshoot stays. From 2 to 5 in 1.5 with steps of 1, the size is 4, then 5 instead
// of 6.
bool Zone::SizeChange::Advance(float interval, float end, float& size) {
    if (!running) return false;
    restTime -= interval;
    running = restTime > 0;
    size = running ? size + speed * interval : end;
    return !running;
}

void Zone::Place(const Vec3& targetPos, ZoneItemPool& pool) {
    const ZoneParam& param = *_zoneParam;
    CacheMakerPosDir();
    _cachedTargetPos = targetPos;
    if (param.followTarget) CacheTargetPos();

    _areaSize.Init(&param.impactArea);
    _nextAreaSize = _areaSize;
    _hasSizeChange = param.hasRadiusOrLengthChange || param.hasAngleOrWidthChange;
    _radiusOrLengthChange.Set(param.hasRadiusOrLengthChange, _areaSize.radiusOrLength, param.radiusOrLengthEnd,
                              param.radiusOrLengthChangeTime);
    _angleOrWidthChange.Set(param.hasAngleOrWidthChange, _areaSize.angleOrWidth, param.angleOrWidthEnd,
                            param.angleOrWidthChangeTime);

    if (!param.moves.empty()) {
        _move = pool.MakeMove();
        _move->Set(param);
    }
    if (param.hasRotate) {
        _rot = pool.MakeRotate();
        _rot->Set(param);
    }

    // Reads the cached positions, _nextAreaSize, _move and _rot, so all of them are set up before
    // this.
    CalcPosDir(true);
    _hitDir = _dirNorm;
    _prevPhasePos = _nextPhasePos = _pos;
    _badKnockback = _movePhaseDirty = _sizePhaseDirty = _badZoneCircle = true;
}

bool Zone::CacheMakerPosDir() {
    const Unit* maker = _makerCache.GetUnit();
    // When the maker is gone, its last cached position and direction stay in use.
    if (!maker) return false;
    _cachedMakerPos = maker->GetPhy()->GetRootPos();
    _cachedMakerForwardXZNorm = maker->GetPhy()->GetRootForwardXZNorm();
    return true;
}

bool Zone::CacheTargetPos() {
    const Unit* target = _targetCache.GetUnit();
    if (target) _cachedTargetPos = target->GetPhy()->GetRootPos();
    return target != nullptr;
}

void Zone::CalcPosDir(bool forInit) {
    const ImpactAreaShape shape = _zoneParam->impactArea.shape;
    const bool toTarget = shape == ImpactAreaShape::TargetCircle || shape == ImpactAreaShape::ArcToTarget ||
                          shape == ImpactAreaShape::RectangleToTarget;
    Vec3 dir = _cachedMakerForwardXZNorm;
    if (toTarget) dir = GeoMath::DirXZ(_cachedTargetPos - _cachedMakerPos, dir);
    if (forInit) _startDirNorm = _zoneParam->keepRotAngle ? kForward : dir;
    if (_zoneParam->keepRotAngle) dir = _startDirNorm;
    // The offset below is laid out in this turned frame, so a rotation also swings the zone around
    // its base: an offset of 3 ahead lies 3 to the side after a quarter turn.
    _dirNorm = _rot ? GeoMath::FromBodyFrame(DirectionOfYaw(_rot->GetAngle()), dir) : dir;

    // ArcToTarget and RectangleToTarget still start at the maker; only a TargetCircle is based on
    // the target.
    const Vec3& base = shape == ImpactAreaShape::TargetCircle ? _cachedTargetPos : _cachedMakerPos;
    const Setting::SharedSystemData* shared = Setting::SharedSystemData::instance();
    _pos = base + GeoMath::FromBodyFrame(_move ? _move->GetOffset() : _zoneParam->offset, _dirNorm);
    _pos.y = shared ? shared->zonePosY : 0;

    // A warning is drawn around its node.
    _alertPos = IsForwardRectangle(shape) ? _pos + _dirNorm * (_nextAreaSize.radiusOrLength * 0.5f) : _pos;
}

void Zone::UpdatePhy(float interval) {
    if (!_alive) return;
    bool changed = UpdateSize(interval);
    if (_move) changed |= _move->UpdatePhy(interval, _zoneParam);
    if (_rot) changed |= _rot->UpdatePhy(interval, _zoneParam);
    if (_zoneParam->followTarget) {
        // Each |= makes its call even if changed is already true. A following zone is recalculated
        // in each step while its maker or target exists, even if both stand still.
        changed |= CacheMakerPosDir();
        changed |= CacheTargetPos();
    }
    if (!changed) return;

    // UpdateHitDir works back from the new _pos and _dirNorm, so this comes first.
    CalcPosDir(false);
    UpdateHitDir();
    _badKnockback = _badZoneCircle = true;

    _viewObj.SetNextPos(_alert ? _alertPos : _pos);
    // A circle that follows a unit does not spin as the unit turns.
    if (!_zoneParam->followTarget || !IsCircle(_zoneParam->impactArea.shape)) _viewObj.SetNextForwardNorm(_dirNorm);
}

bool Zone::UpdateSize(float interval) {
    if (!_radiusOrLengthChange.running && !_angleOrWidthChange.running) return false;
    // Writes only _nextAreaSize; the touch tests read _areaSize, which is not changed here.
    _sizePhaseDirty |=
        _radiusOrLengthChange.Advance(interval, _zoneParam->radiusOrLengthEnd, _nextAreaSize.radiusOrLength);
    _sizePhaseDirty |= _angleOrWidthChange.Advance(interval, _zoneParam->angleOrWidthEnd, _nextAreaSize.angleOrWidth);
    return true;
}

// A moving zone pushes along the whole of its current move.
void Zone::UpdateHitDir() {
    if (!_move) {
        _hitDir = _dirNorm;
        return;
    }
    if (!_move->PopPhaseDirty()) return;

    _movePhaseDirty = true;
    // Takes back the way already travelled to find where the phase began. If 1 of a move of length
    // 6 is done, the start lies 1 behind _pos, the end 5 ahead, and _hitDir has length 6. After
    // the last move both points are _pos and _hitDir is zero.
    _prevPhasePos = _nextPhasePos = _pos - GeoMath::FromBodyFrame(_move->GetPhaseDelta(), _dirNorm);
    if (_move->IsOnMove())
        _nextPhasePos += GeoMath::FromBodyFrame(_zoneParam->moves[_move->GetNextMoveIndex() - 1].offset, _dirNorm);
    _hitDir = _nextPhasePos - _prevPhasePos;
}

}  // namespace Ostrevan::Ingame::Model
