/*
 * Places a mark on the ground and fills it as its time passes. Init stores the positions of maker
 * and target, and CalcPosDir turns them into the place and direction of the mark; UpdatePhy
 * repeats this when the mark follows. CountTimer runs down the time, and UpdateView draws between
 * physics steps and returns false at the end. Clear hands the marker back to its pool and lets go
 * of the units and the parameters.
 */
#include "battle/model/control/alert.h"

#include "battle/model/control/unit_actions.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/shared_system_data.h"
#include "battle/view/alerts/alert_abstract.h"
#include "core/go_pool.h"

namespace Ostrevan::Ingame::Model {

using Setting::ImpactAreaShape;

namespace {

constexpr float kMinDuration = 1e-4f;

}  // namespace

void Alert::Init(Unit* maker, Unit* target, int paramElem, const Setting::AlertParam* alertParam) {
    _makerCache.SetUnit(maker);
    _targetCache.SetUnit(target);
    _alertParamElem = paramElem;
    _alertParam = alertParam;
    _restTime = alertParam->duration;
    // A duration of practically zero means no countdown: the alert then shows no fill and lasts
    // until it is stopped.
    _hasTime = _restTime > kMinDuration;

    _cachedMakerPos = maker->GetPhy()->GetRootPos();
    _cachedMakerForwardXZNorm = maker->GetPhy()->GetRootForwardXZNorm();
    _cachedTargetPos = alertParam->followTarget && target ? target->GetPhy()->GetRootPos() : maker->GetTargetPos();
    // Must run before MakeMarker, which places the marker by its results.
    CalcPosDir();

    MakeMarker();
    _viewObj.SetTr(_alertObj ? _alertObj->node() : nullptr);
    _viewObj.SetLastPos(_pos);
    _viewObj.SetLastForwardNorm(_dirXZNorm);
    // The raised _badView makes the first UpdateView draw the mark even if it does not follow.
    _alive = _badView = true;
}

void Alert::MakeMarker() {
    Node* marker = _alertParam->objPool ? _alertParam->objPool->GetItem(true) : nullptr;
    if (!marker) return;
    _alertObj = marker->GetComponent<View::AlertAbstract>();
    // A marker without the alert component goes straight back to its pool. The alert itself still
    // runs and keeps time, only without anything to see.
    if (!_alertObj) return GoPool::Pooling(marker, _alertParam->objPool);

    marker->SetPosition(_pos);
    marker->SetRotation(LookRotation(_dirXZNorm));
    marker->SetActive(true);
    _alertObj->MakeAlert(_alertParam->impactArea.angleOrWidth, _alertParam->impactArea.radiusOrLength, 0);
}

Vec3 Alert::DirToTargetFrom(const Vec3& pos) const {
    const Vec3 toTarget = FlatXZ(_cachedTargetPos - pos);
    return GeoMath::DirXZ(toTarget, _cachedMakerForwardXZNorm);
}

// Example for RectangleToForward: a maker at the origin facing +z, an offset of 1 along z and a
// length of 6 give z = 1, then 1 + 3 = 4, so a mark centred there spans 1 to 7. The shift has to
// come last, as it uses the direction chosen above. WholeArea and TargetCircle disregard the
// offset.
void Alert::CalcPosDir() {
    const ImpactAreaShape shape = _alertParam->impactArea.shape;
    _pos = _cachedMakerPos + LookRotation(_cachedMakerForwardXZNorm) * _alertParam->offset;
    _dirXZNorm = _cachedMakerForwardXZNorm;

    if (shape == ImpactAreaShape::WholeArea) {
        _pos = _cachedMakerPos;
    } else if (shape == ImpactAreaShape::TargetCircle) {
        _pos = _cachedTargetPos;
        _dirXZNorm = DirToTargetFrom(_cachedMakerPos);
    } else if (shape == ImpactAreaShape::ArcToTarget || shape == ImpactAreaShape::RectangleToTarget) {
        _dirXZNorm = DirToTargetFrom(_pos);
    }
    if (shape == ImpactAreaShape::RectangleToTarget || shape == ImpactAreaShape::RectangleToForward) {
        _pos += _dirXZNorm * (_alertParam->impactArea.radiusOrLength / 2);
    }
    _pos.y = Setting::SharedSystemData::instance()->alertPosY;
}

void Alert::UpdatePhy(float) {
    // Clearing _alive here keeps the next line from reading a null parameter.
    if (!_alertParam) _alive = false;
    if (!_alive || !_alertParam->followTarget) return;

    const Unit* maker = _makerCache.GetUnit();
    const Unit* target = _targetCache.GetUnit();
    // If one of the two is gone, its last stored position goes on being used; if both are gone,
    // the mark stays where it is.
    if (!maker && !target) return;
    if (maker) {
        _cachedMakerPos = maker->GetPhy()->GetRootPos();
        _cachedMakerForwardXZNorm = maker->GetPhy()->GetRootForwardXZNorm();
    }
    if (target) _cachedTargetPos = target->GetPhy()->GetRootPos();

    CalcPosDir();
    _viewObj.SetNextPos(_pos);
    const ImpactAreaShape shape = _alertParam->impactArea.shape;
    const bool round = shape == ImpactAreaShape::MyCircle || shape == ImpactAreaShape::TargetCircle;
    if (!round) _viewObj.SetNextForwardNorm(_dirXZNorm);
}

void Alert::CountTimer(float elapsedTime) {
    // The view is brought to the last physics result before any early return, so the next
    // interpolation starts from there.
    _viewObj.UpdateToNextPos();
    _viewObj.UpdateToNextForward();
    if (!_alive || !_hasTime) return;
    _restTime -= elapsedTime;
    _alive = _restTime > 0;
}

bool Alert::UpdateView(float timeAfterLastPhyUpdate, float timeRatio) {
    if (!_alive) return false;
    if (std::exchange(_badView, false) || _alertParam->followTarget) _viewObj.UpdateView(timeRatio);
    if (_hasTime && _alertObj) {
        const float duration = _alertParam->duration;
        // With a duration of 2, a rest of 0.5 and 0.1 since the last step, the fill is 1.6 / 2 =
        // 0.8. Time since the last step can push the sum past the duration, hence the clamp.
        _alertObj->ShowRatio(Clamp01((duration - _restTime + timeAfterLastPhyUpdate) / duration));
    }
    return true;
}

void Alert::Clear() {
    _viewObj.SetTr(nullptr);
    // Needs _alertParam for the pool, so it must precede the reset below; the view object has
    // already let go of the node.
    if (_alertParam && _alertObj) GoPool::Pooling(_alertObj->node(), _alertParam->objPool);
    _alertObj = nullptr;
    _makerCache.Clear();
    _targetCache.Clear();
    _alertParam = nullptr;
    _alive = false;
}

}  // namespace Ostrevan::Ingame::Model
