/*
 * Turns one field mob record into a summon request and keeps the id of the unit that results.
 * After linking and group updates, ResetSpawner must run, since it is what first allows spawning.
 * SpawnMob then reserves a summon that carries this spawner, and SetUnitId takes the id of the new
 * unit. Nested spawners share the groups of their topmost ancestor, so one advance reaches the
 * whole camp.
 */
#include "battle/model/spawn/field_mob_spawner.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/common/summon_args.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/units/i_monster_group.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/field_mob.h"
#include "battle/setup/records/unit_model_id.h"

namespace Ostrevan::Ingame::Model {

FieldMobSpawner::FieldMobSpawner(int teamId, Setting::FieldMob* data, bool singleWaveBase)
    : _data(data),
      _mobPool(ModelHandler::instance()->RegisterUnitPrefabs(teamId, &data->unitPrefab, {}, {}, 1)),
      _teamId(teamId),
      _singleWaveBase(singleWaveBase) {}

const Setting::FieldMob* FieldMobSpawner::GetData() const {
    return _data;
}

void FieldMobSpawner::LinkFieldMobs(int worldMask, const FieldMobDic& dic) {
    const auto parent = dic.find(_data->node()->Parent());
    // A nested spawner makes no group of its own; its pointers stay null until UpdateMonsterGroup
    // copies them.
    _parent = parent == dic.end() ? nullptr : parent->second;
    if (_parent) return;

    IModelHandler* model = ModelHandler::instance();
    _monsterGroup = model->MakeMonsterGroup(worldMask, false);
    _mobMonsterGroup = _data->AreMinionTrapMobs() ? model->MakeMonsterGroup(worldMask, false) : _monsterGroup;
}

void FieldMobSpawner::UpdateMonsterGroup() {
    // A topmost spawner ends the climb at itself, so the copy below leaves its groups as they are.
    const FieldMobSpawner* top = this;
    while (top->_parent) top = top->_parent;
    _monsterGroup = top->_monsterGroup;
    _mobMonsterGroup = top->_mobMonsterGroup;
    if (!_monsterGroup) return;

    _monsterGroup->AddFieldMobSpawner(this);
    // The flags belong to the shared group, so one record that asks for the effect turns it on for
    // all its members. Without the effect, the sound is not set either.
    if (!_data->monsterAdFxOn) return;
    _mobMonsterGroup->SetHasMonsterAdFx();
    if (!_data->ignoreMosterAdSound) _mobMonsterGroup->SetHasMonsterAdSound();
}

void FieldMobSpawner::ResetSpawner() {
    // The topmost spawner clears for the whole camp. The unit is merely forgotten here, not
    // killed.
    if (!_parent && _monsterGroup) {
        _monsterGroup->Clear();
        _mobMonsterGroup->Clear();
    }
    _unitId = nullptr;
    Rearm();
}

void FieldMobSpawner::Rearm() {
    if (_mobPool) _mobPool->ResetSpawnable();
    _spawned = false;
    // An empty pool leaves the spawner disarmed, and RespawnMob then does nothing until the next
    // reset.
    _canSpawn = _mobPool && _mobPool->GetSpawnableCount() > 0;
}

void FieldMobSpawner::SpawnWhenMapStart() {
    if (_data && _data->inField) SpawnMob();
}

void FieldMobSpawner::SpawnMob() {
    if (!CanSpawn() || !_data) return;
    // Set before the pick, so even a failed pick uses up this spawn until Rearm. A monster placed
    // at map start is for the same reason not summoned again when its group advances.
    _spawned = true;
    int modelId = 0;
    int coSpawnCount = 0;
    if (!_mobPool->TrySelectRandom(true, modelId, coSpawnCount)) return;

    // The first match wins: a boss that is also a wave base is summoned as a boss.
    const RoleType role = _data->boss            ? RoleType::LeaderOrBoss
                          : _data->multiWaveBase ? RoleType::MultiWaveBase
                          : _singleWaveBase      ? RoleType::SingleWaveBase
                                                 : RoleType::None;
    ModelHandler::instance()->ResvSummon({.pos = _data->node()->Position(),
                                          .forward = _data->node()->Forward(),
                                          .modelId = modelId,
                                          .teamId = _teamId,
                                          .roleType = role,
                                          .goal = _data->goal,
                                          .fieldMobSpawner = this,
                                          .monsterGroup = _mobMonsterGroup});
}

void FieldMobSpawner::SetUnitId(UnitId* id) {
    IModelHandler* model = ModelHandler::instance();
    // After RespawnMob the old unit lives on until the new id arrives here, and is then killed at
    // once to make room.
    if (Unit* replaced = model->GetUnit(_unitId)) {
        model->StartDie(replaced, _teamId, /*deathFall=*/false, /*instant=*/true, false, false);
    }
    _unitId = id;
}

void FieldMobSpawner::RespawnMob() {
    // After SetNoMoreSpawn this stops respawns too, as Rearm could otherwise allow them again.
    if (!_canSpawn) return;
    Rearm();
    SpawnMob();
}

void FieldMobSpawner::RespawnIfKilled() {
    // A monster that has not been summoned yet has no unit and would pass for dead, hence the test
    // of _spawned.
    if (!_canSpawn || !_spawned || !IsDead(ModelHandler::instance()->GetUnit(_unitId))) return;
    _unitId = nullptr;
    RespawnMob();
}

void FieldMobSpawner::RespawnForSwitch(bool killIfAlive) {
    if (_mobMonsterGroup) _mobMonsterGroup->RespawnGroup(killIfAlive);
}

void FieldMobSpawner::GroupAd() {
    if (_monsterGroup) _monsterGroup->GroupAd(true);
}

std::optional<Vec3> FieldMobSpawner::GetSpot() const {
    const Unit* unit = _unitId ? ModelHandler::instance()->GetUnit(_unitId) : nullptr;
    if (IsDead(unit)) return std::nullopt;
    return unit->GetPhy()->GetRootPos();
}

void FieldMobSpawner::Kill(bool hasDelay, float delay) {
    if (!_unitId) return;
    IModelHandler* model = ModelHandler::instance();
    // The delayed death is booked by id; the immediate one needs a unit that is still alive.
    if (hasDelay) return model->ResvDie(_unitId, _teamId, delay);
    if (Unit* unit = model->GetUnit(_unitId); !IsDead(unit)) model->StartDie(unit, _teamId, false, false, false, false);
}

}  // namespace Ostrevan::Ingame::Model
