/*
 * Decides when a stage trigger fires. The constructor notes which conditions the record has and
 * enters the checker in the registry under the mobs and models it waits for; ResetTrigger then
 * arms those conditions. Reports of hits and deaths close them one by one, and once all are
 * closed, a record with an area or path still needs a touch. CountTimer is where a completed pass
 * leads to Pull, after an optional delay. _allPassExceptTouch marks the first stage, _allPass the
 * whole, and _allPassDirty a pass that CountTimer has not yet seen.
 */
#include "battle/model/stage/trigger_checker.h"

#include <algorithm>
#include <ranges>

#include "battle/model/common/model_handler.h"
#include "battle/model/geometry/plane.h"
#include "battle/model/tilemap/tile_path.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/trigger_data.h"
#include "battle/setup/records/unit_model_id.h"

namespace Ostrevan::Ingame::Model {

namespace {

void Join(TriggerRegistry::Checkers& checkers, TriggerChecker* checker) {
    // Different prefabs can share a model id, and a checker listed twice would get the same report
    // twice.
    if (std::ranges::find(checkers, checker) == checkers.end()) checkers.push_back(checker);
}

}  // namespace

TriggerChecker::TriggerChecker(int worldMask, Setting::TriggerData* data, const FieldMobDic& fieldMobDic,
                               const PortalDic& portalDic, TriggerRegistry& registry)
    : Trigger(worldMask, data, fieldMobDic, portalDic) {
    // Null entries are not counted, so a list of nothing else makes no condition and cannot hold
    // the trigger shut.
    _hasOneFieldHit = RegisterTriggerFieldMobs(data->oneFieldHit, registry.oneFieldHitDic) > 0;
    _hasOneFieldDead = RegisterTriggerFieldMobs(data->oneFieldDead, registry.oneFieldDeadDic) > 0;
    _allFieldDeadTotalCount = RegisterTriggerFieldMobs(data->allFieldDead, registry.allFieldDeadDic);
    _hasOnePrefabDead = RegisterTriggerPrefabs(data->onePrefabDead, registry.onePrefabDeadDic);
    // The optional itself tells that the condition exists; the ids to wait for arrive later
    // through AddAllPrefabDeadModelId.
    if (RegisterTriggerPrefabs(data->allPrefabDead, registry.allPrefabDeadDic)) _allPrefabDead.emplace();
    _hasWaveBaseDead = data->waveBaseDead;
    _hasWaveBaseDeadWhenGoldBoxsAlive = data->waveBaseDeadWhenGoldBoxsAlive;
}

int TriggerChecker::RegisterTriggerFieldMobs(const std::vector<Handle<Setting::FieldMob>>& mobs,
                                             TriggerRegistry::ByFieldMob& dic) {
    int count = 0;
    for (const Setting::FieldMob* mob : mobs) {
        if (!mob) continue;
        Join(dic[mob], this);
        ++count;
    }
    return count;
}

bool TriggerChecker::RegisterTriggerPrefabs(const Setting::UnitPrefab& unitPrefab, TriggerRegistry::ByModelId& dic) {
    bool joined = false;
    for (Node* prefab : unitPrefab.prefabs) {
        if (!prefab) continue;
        Join(dic[Setting::UnitModelId::GetModelId(prefab)], this);
        joined = true;
    }
    return joined;
}

void TriggerChecker::ResetTrigger() {
    _hasRestTime = _data->hasStartDelay;
    _restTime = _hasRestTime ? _data->startDelay : 0;
    _needOneFieldHit = _hasOneFieldHit;
    _needOneFieldDead = _hasOneFieldDead;
    _allFieldDeadRestCount = _allFieldDeadTotalCount;
    _needOnePrefabDead = _hasOnePrefabDead;
    _needAllPrefabDead = _allPrefabDead.has_value();
    if (_allPrefabDead) _allPrefabDead->clear();
    _needWaveBaseDead = _hasWaveBaseDead;
    _needWaveBaseDeadWhenGoldBoxsAlive = _hasWaveBaseDeadWhenGoldBoxsAlive;

    // Must be cleared before the update, which returns at once if the first stage already counts
    // as passed.
    _allPass = _allPassExceptTouch = _allPassDirty = false;
    UpdatePassExceptTouch();
    // Forces the area and path to be worked out at the first touch, even if the node has not
    // moved.
    _badArea = _data->hasTriggerArea;
    _badPath = _data->hasTriggerPath;
    // A record with no condition and no touch passes at once and is left inactive, so CountTimer
    // does not fire it. Trigger::PullBySwitch does not look at _alive.
    _alive = !_allPass;
}

void TriggerChecker::AddAllPrefabDeadModelId(int modelId) {
    if (modelId < 0 || !_allPrefabDead) return;
    _allPrefabDead->push_back(modelId);
    // If the condition was still open, the id simply joins the wait. If it had closed, it opens
    // again and the checker is revived: after 7 was reported dead, adding 7 makes the trigger wait
    // for it once more.
    if (std::exchange(_needAllPrefabDead, true)) return;
    _allPass = _allPassExceptTouch = _allPassDirty = false;
    _alive = true;
}

bool TriggerChecker::NeedsTouch() const {
    return _data->hasTriggerArea || _data->hasTriggerPath;
}

void TriggerChecker::UpdatePassExceptTouch() {
    // Also keeps the activation delay from repeating: when that delay ends, CountTimer calls this
    // again, and without the return a trigger with no touch would be marked fresh and delayed
    // anew.
    if (_allPassExceptTouch) return;
    _allPassExceptTouch =
        !(_hasRestTime || _needOneFieldHit || _needOneFieldDead || _allFieldDeadRestCount > 0 || _needOnePrefabDead ||
          _needAllPrefabDead || _needWaveBaseDead || _needWaveBaseDeadWhenGoldBoxsAlive);
    if (_allPassExceptTouch && !NeedsTouch()) _allPass = _allPassDirty = true;
}

void TriggerChecker::Close(bool& need) {
    // Only the report that really closes the need leads to a new evaluation; repeats and inactive
    // checkers change nothing.
    if (_alive && std::exchange(need, false)) UpdatePassExceptTouch();
}

void TriggerChecker::KillNormalMonster() {
    if (!_data->aliveWhenKillNormalMonsters) Deactivate();
}

void TriggerChecker::TriggerFieldHit() {
    Close(_needOneFieldHit);
}

void TriggerChecker::TriggerFieldDead(bool forOneDead) {
    if (forOneDead) return Close(_needOneFieldDead);
    // With three mobs to wait for, the third report brings the count to 0; further ones stop here
    // and cannot push it below.
    if (!_alive || _allFieldDeadRestCount <= 0) return;
    --_allFieldDeadRestCount;
    UpdatePassExceptTouch();
}

void TriggerChecker::TriggerPrefabDead(bool forOneDead, int deadModelId) {
    if (forOneDead) return Close(_needOnePrefabDead);
    if (!_alive || !_allPrefabDead) return;
    // Drops each entry with this id: from 7, 7 and 9, a report of 7 leaves 9, and the condition
    // stays open.
    std::erase(*_allPrefabDead, deadModelId);
    if (_allPrefabDead->empty()) Close(_needAllPrefabDead);
}

void TriggerChecker::TriggerWaveBaseDead(bool goldBoxsAlive) {
    // Closes one need only, so a record that asks for both waits for both kinds of report.
    Close(goldBoxsAlive ? _needWaveBaseDeadWhenGoldBoxsAlive : _needWaveBaseDead);
}

void TriggerChecker::CountTimer(float elapsedTime) {
    if (!_alive) return;
    if (_hasRestTime) {
        _restTime -= elapsedTime;
        // When the time runs out, the method goes on, so a trigger with nothing else to wait for
        // can fire in the same call.
        if (_restTime > 0) return;
        _hasRestTime = false;
        UpdatePassExceptTouch();
    }
    if (!_allPass) return;
    // The first call after a pass only starts the delay. With a delay of 2 and steps of 0.5, the
    // fourth call after that one fires.
    if (std::exchange(_allPassDirty, false) && _data->hasActivationDelay) {
        _hasRestTime = true;
        _restTime = _data->activationDelay;
        return;
    }

    if (_data->triggerAgain && NeedsTouch()) {
        // Only the touch has to be made again; the other conditions stay closed. Without a touch
        // nothing could complete the pass a second time, so the checker is deactivated even with
        // triggerAgain.
        _allPass = false;
    } else {
        Deactivate();
    }
    // Comes last, so that a report caused by the pull meets a checker whose state is already
    // settled.
    Pull();
}

bool TriggerChecker::HasTouchArea() const {
    return _alive && NeedsTouch();
}

void TriggerChecker::TouchArea(Unit* unit) {
    // A touch before the other conditions are closed is not remembered, and one during the
    // activation delay changes nothing.
    if (!unit || !HasTouchArea() || !_allPassExceptTouch || _allPass) return;
    const bool admitted = (_data->touchByLeader && unit->IsLeader()) || (_data->touchByWyvel && unit->IsWyvel());
    // With neither flag set, any unit is admitted; with both, either kind will do.
    if ((_data->touchByLeader || _data->touchByWyvel) && !admitted) return;

    UpdateAreaAndPath();
    if (IsInArea(unit) || IsOnPath(unit)) _allPass = _allPassDirty = true;
}

bool TriggerChecker::IsInArea(Unit* unit) const {
    // The body must overlap the sector and the root position must lie inside the rectangle.
    // Without an area, _sector was not set by UpdateArea, so that is ruled out first.
    if (!_data->hasTriggerArea || !unit->GetPhy()->GetBodySectorSum().DoesOverlap(_sector)) return false;
    // Taken from the node's position, not the area's centre, because the bounds already include
    // the centre's offset.
    const Vec3 local = _rotToForward * (unit->GetPhy()->GetRootPos() - _data->node()->Position());
    return _areaMinX < local.x && local.x < _areaMaxX && _areaMinZ < local.z && local.z < _areaMaxZ;
}

bool TriggerChecker::IsOnPath(Unit* unit) const {
    // Null when the record has no path, or when the model has not supplied one.
    if (!_tilePath) return false;
    int tileX = 0;
    int tileZ = 0;
    unit->GetPhy()->GetTileId(tileX, tileZ);
    return _tilePath->IsOnOff(unit->IsFlagOn(UnitFlag::Mask_AirMover), tileX, tileZ);
}

void TriggerChecker::UpdateAreaAndPath() {
    // Read once and shared, since the flag is cleared right after; if each update read and cleared
    // it, the second would miss the move.
    const bool trChanged = _data->node()->HasChanged();
    _data->node()->ClearChanged();
    UpdateArea(trChanged);
    UpdatePath(trChanged);
}

void TriggerChecker::UpdateArea(bool trChanged) {
    if (!_data->hasTriggerArea || !(_badArea || trChanged)) return;
    const Setting::RectangleData& area = _data->triggerArea;
    // These bounds are in the node's frame: centre 2 and half width 3 give -1 to 5.
    _areaMinX = area.center.x - area.halfWidth;
    _areaMaxX = area.center.x + area.halfWidth;
    _areaMinZ = area.center.z - area.halfLength;
    _areaMaxZ = area.center.z + area.halfLength;

    const Vec3 forward = GeoMath::DirXZ(_data->node()->Forward(), kForward);
    _rotToForward = Inverse(GeoMath::YawOnto(forward));
    // The sector is in world space, so the centre's offset has to be turned with the node.
    const Vec3 center = _data->node()->Position() + GeoMath::FromBodyFrame(area.center, forward);
    _sector.UpdateRectSector(center, forward, area.halfWidth, area.halfLength);
    _badArea = false;
}

void TriggerChecker::UpdatePath(bool trChanged) {
    if (!_data->hasTriggerPath || !(_badPath || trChanged)) return;
    IModelHandler* model = ModelHandler::instance();
    if (!_tilePath) _tilePath = model->MakeTilePath();
    // _badPath stays set, so the next touch tries again.
    if (!_tilePath) return;

    int blockX = 0;
    int blockZ = 0;
    model->GetBlockIdForPos(_worldMask, _data->node()->Position(), blockX, blockZ);
    // The first pass after a reset sets the path up afresh; later moves of the node only update
    // it.
    if (std::exchange(_badPath, false)) {
        _tilePath->Set(_worldMask, blockX, blockZ, _data->pathBlockCount);
    } else {
        _tilePath->UpdateTilePath(_worldMask, blockX, blockZ, _data->pathBlockCount);
    }
}

}  // namespace Ostrevan::Ingame::Model
