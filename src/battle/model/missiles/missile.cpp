/*
 * Launches a missile, shows it and takes it down again. Set fixes the start, the direction, the
 * curve and the warning in that order, since each builds on the ones before, and then picks the
 * scene object. UpdateView follows the physics state and plays the end effects once the missile is
 * no longer alive. Clear returns what was borrowed from pools and leaves the object ready for
 * another Set.
 */
#include "battle/model/missiles/missile.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/units/buff_id_maker.h"
#include "battle/model/units/history_recorder.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/map_data.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/unit_data.h"
#include "battle/view/alerts/alert_abstract.h"
#include "battle/view/common/view_handler.h"
#include "battle/view/parts/weapon_trail_ctrl.h"
#include "battle/view/units/unit_view.h"
#include "core/go_pool.h"
#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Model {

using Setting::MissileParam;
using DirType = MissileParam::DirType;
using StartType = MissileParam::StartType;

namespace {

Vec3 DrawScatter(float range) {
    const float x = Random::Value() - 0.5f;
    const float z = Random::Value() - 0.5f;
    const Vec3 dir = GeoMath::DirXZ({x, 0, z});
    // The distance is drawn evenly, not the area, so starting points gather towards the centre.
    return GeoMath::IsZero(dir) ? kZero3 : dir * Random::Range(0.0f, range);
}

// From the target's feet to where it is hit. Without such a mark, the missile flies at the thrower's own height.
Vec3 GetAimOffset(const Unit& thrower, const Unit* target) {
    // The thrower's mark stands in when there is no target or the target has none. The last resort
    // is half the thrower's body height, such as 0.9 for a body of 1.8.
    for (const Unit* unit : {target, &thrower}) {
        const Node* hitPos = unit ? unit->GetUnitData()->missileHitPos.get() : nullptr;
        if (hitPos) return unit->AtMark(hitPos) - unit->GetPhy()->GetRootPos();
    }
    return kUp * (thrower.GetUnitData()->bodyHeight * 0.5f);
}

}  // namespace

void Missile::Set(int targetWorldMask, Unit& thrower, Unit* target, const MissileParam& missileParam,
                  const Vec3& targetPos, BuffIdMaker& buffIdMaker, bool buttonClickFx) {
    IModelHandler& model = *ModelHandler::instance();
    // Must come first, as the launch helpers below read the parameters through this member.
    _missileParam = &missileParam;
    _buffIdMin = buffIdMaker.AssignId(static_cast<int>(missileParam.impacts.size()));
    _throwerCache.SetUnit(&thrower);
    _targetCache.SetUnit(target);
    _restTime = missileParam.duration;
    _cachedMakerPos = thrower.GetPhy()->GetRootPos();

    int worldMask = targetWorldMask;
    // May replace `worldMask`, so the dealer, the curve and the floor lookup have to come after
    // it.
    _pos = GetStartPos(thrower, targetPos, worldMask);
    _dealer.Init(&thrower, worldMask);
    // Scattered before the direction is worked out, so an aimed missile still heads for its target
    // from the shifted start.
    if (missileParam.startRandom) _pos += DrawScatter(missileParam.startRandomRange);

    bool hasStartToTarget = false;
    Vec3 startToTarget = kZero3;
    _dirNorm = GetInitDirNorm(thrower, target, targetPos, hasStartToTarget, startToTarget);
    // With a curve this also levels `_dirNorm` and may shorten `_restTime`; the checks and the
    // warning below rely on the new values.
    _curve.Set(worldMask, &missileParam, _pos, hasStartToTarget, startToTarget, _dirNorm, _restTime);

    // A lob flies over walls, and a vertical shot cannot meet one.
    const bool vertical = std::abs(_dirNorm.x) <= FloatToler && std::abs(_dirNorm.z) <= FloatToler;
    _needCheckHitWall = !missileParam.ignoreWall && !vertical && !_curve.HasCurve();
    _floorLimit = _needCheckHitWall ? model.GetFloorInfo(worldMask, _pos) : nullptr;

    _summoned = missileParam.summonUnit ? model.SummonMissileUnit(&thrower, missileParam.summonUnitIndex) : nullptr;
    _hitRecorder = missileParam.pierce ? model.MakeTargetingHistoryRecorder() : nullptr;
    _inEnemyShield = true;
    _buttonClickFx = buttonClickFx;
    _alive = true;
    _finalView = false;
    // Decides `_beforeFire`, which MakeView reads to choose between hiding the object and firing
    // at once.
    MakeAlert(thrower);
    MakeView();
}

// A missile that leaves from its thrower's body also stays in its thrower's world.
Vec3 Missile::GetStartPos(Unit& thrower, const Vec3& targetPos, int& worldMask) const {
    const MissileParam& param = *_missileParam;
    if (param.startType == StartType::TargetOffset) return targetPos + param.startOffset;
    if (param.startType == StartType::Scene) return ModelHandler::instance()->GetSceneMissileStartPos(worldMask);
    // Without a map or a marked centre, this type falls through and starts from the thrower plus
    // the offset, in the thrower's world.
    if (param.startType == StartType::BossRoomCenter) {
        const Setting::MapData* map = ModelHandler::instance()->GetMapData();
        if (map && map->bossRoomCenterPos) return map->bossRoomCenterPos->Position() + param.startOffset;
    }

    worldMask = thrower.GetWorldMask();
    if (param.startType != StartType::Transform) return _cachedMakerPos + param.startOffset;
    return param.startPos ? thrower.AtMark(param.startPos.get()) : _cachedMakerPos;
}

Vec3 Missile::GetInitDirNorm(Unit& thrower, Unit* target, const Vec3& targetPos, bool& hasStartToTarget,
                             Vec3& startToTarget) {
    const Vec3& forward = thrower.GetPhy()->GetRootForwardXZNorm();
    const DirType dirType = _missileParam->dirType;
    // Kept in a member because a guided missile adds the same offset to its target's position on
    // later steps.
    _aimOffsetFromTarget = dirType == DirType::ToTarget ? GetAimOffset(thrower, target) : kZero3;
    // Leaves `hasStartToTarget` false, so a curve takes its range from speed and duration instead
    // of from the target.
    if (dirType == DirType::CasterBodyDir) return forward;

    hasStartToTarget = dirType != DirType::CustomDir;
    if (hasStartToTarget) startToTarget = targetPos + _aimOffsetFromTarget - _pos;
    const Vec3& dir = hasStartToTarget ? startToTarget : _missileParam->customDir;
    // A start right on the target gives no direction, and dividing by its length would be a
    // division by zero.
    return GeoMath::IsZero(dir) ? forward : dir / Length(dir);
}

void Missile::MakeAlert(const Unit& thrower) {
    const MissileParam& param = *_missileParam;
    _beforeFire = false;
    // Piercing missiles get no warning. Leaving here also means no fire delay, since the delay is
    // read only once a warning exists.
    Node* node = param.alertPool && !param.pierce ? param.alertPool->GetItem(true) : nullptr;
    if (!node) return;
    _alert = node->GetComponent<View::AlertAbstract>();
    if (!_alert) return GoPool::Pooling(node, param.alertPool);

    // A first guess that assumes an unhindered flight: speed 10 with 1.5 seconds left puts it 15
    // ahead. A straight missile corrects it on each step.
    SetAlertPos(_pos + _dirNorm * param.speed * _restTime);
    _alertTime = 0;
    _alertRestTime = _restTime;
    _fireTime = param.fireDelayAfterAlert;
    _beforeFire = _badFireTime = _fireTime > FloatToler;

    node->SetPosition(_alertPos);
    node->SetForward(GeoMath::DirXZ(_dirNorm, thrower.GetPhy()->GetRootForwardXZNorm()));
    node->SetActive(true);
    _alert->MakeAlert(param.impactArea.angleOrWidth, param.impactArea.radiusOrLength, 0);
}

void Missile::MakeView() {
    Node* node = nullptr;
    // The summoned unit's own object serves as the missile's view. It belongs to the unit, so it
    // must never go into the missile's pool.
    if (_summoned) {
        node = _summoned->GetView()->GetTr();
    } else if (!_missileParam->summonUnit && _missileParam->objPool) {
        node = _missileParam->objPool->GetItem(true);
        if (node) _trailCtrl = node->GetOrAddComponent<View::WeaponTrailCtrl>();
    }

    _viewObj.SetTr(node);
    _viewObj.SetLastPos(_pos);
    _viewObj.SetLastForwardNorm(_dirNorm);
    _lastViewedPos = _pos;
    if (!node) return;
    node->SetPosition(_pos);
    node->SetForward(_dirNorm);
    if (_beforeFire) {
        node->SetActive(false);
    } else {
        Fire();
    }
}

void Missile::Fire() {
    _viewObj.ShowObj(true);
    if (_trailCtrl) _trailCtrl->Activate();
    View::IViewHandler* view = View::ViewHandler::instance();
    // The exchange comes first in the condition, so the request is used up even when the effect
    // cannot be played.
    if (std::exchange(_buttonClickFx, false) && view && ModelHandler::instance()->IsPressingAttackButton())
        view->PlayAttackPressedFx();
}

bool Missile::UpdateView(float restPhyUpdateTime, float timeRatio) {
    if (_finalView) return false;
    // The first call after the missile's end plays the effects and still returns true; the next
    // one returns false, and the owner can then drop the missile.
    _finalView = !_alive;
    // Runs before `_lastViewedPos` is refreshed, because ShowEnd takes the direction of travel
    // from the last position that was shown.
    if (_finalView) ShowEnd();

    if (!_beforeFire) {
        _viewObj.UpdateView(timeRatio);
        if (_viewObj.GetTr()) _lastViewedPos = _viewObj.GetTrPos();
    }
    if (!_alert) return true;

    if (_alive) {
        const float totalTime = _alertTime + _alertRestTime;
        _alert->node()->SetPosition(_alertPos);
        // Physics runs ahead of the view by `restPhyUpdateTime`, so that is taken off: 0.5
        // elapsed, 0.1 ahead and 2 in total show as 0.2.
        _alert->ShowRatio(totalTime > 0 ? Clamp01((_alertTime - restPhyUpdateTime) / totalTime) : 1);
    } else {
        _alert->node()->SetActive(false);
    }
    return true;
}

void Missile::ShowEnd() {
    const MissileParam& param = *_missileParam;
    if (View::IViewHandler* view = View::ViewHandler::instance(); view && !param.fxParams.empty()) {
        // In the air, the burst belongs at the missile's nose.
        Vec3 pos = _pos;
        if (pos.y > FloatToler) pos += Normalized(pos - _lastViewedPos) * param.hitRadius;
        view->StartFx(_dealer.id->ingameId, param.fxParams, pos, _dirNorm);
        if (view->IsInMyWorld(_dealer.worldMask)) view->StartSound(_dealer.id->ingameId, &param.soundParam, pos);
    }
    // Outside the view check, so map events are raised even when there is no view handler.
    if (!param.events.empty()) ModelHandler::instance()->HandleMapEvents(_dealer.worldMask, param.events);
}

void Missile::Clear() {
    // A null parameter marks a missile that is already cleared, which makes a second call
    // harmless. The pools are reached through it too, so it is reset only after they have been
    // used.
    if (!_missileParam) return;
    _viewObj.ShowObj(false);
    Node* node = _viewObj.PopTr();
    // Still set only when the missile is cleared before it could put the unit down; DropSummoned
    // empties this pointer at the end of a flight.
    if (_summoned) {
        ModelHandler::instance()->DestroyUnit(std::exchange(_summoned, nullptr));
    } else if (node) {
        GoPool::Pooling(node, _missileParam->objPool);
    }
    if (_alert) GoPool::Pooling(_alert->node(), _missileParam->alertPool);
    if (_hitRecorder) std::exchange(_hitRecorder, nullptr)->Destroy();

    _alert = nullptr;
    _trailCtrl = nullptr;
    _dealer.Clear();
    _throwerCache.Clear();
    _targetCache.Clear();
    _missileParam = nullptr;
    _floorLimit = nullptr;
    _curve.Clear();
    _alive = false;
}

}  // namespace Ostrevan::Ingame::Model
