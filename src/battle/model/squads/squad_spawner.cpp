/*
 * Runs a building's training cycle: wait, spawn a group into the squad, and wait again while the
 * squad has room. SetUnit ties the building, its prefabs and a new squad together. CountTimer then
 * starts and runs down the wait, and Spawn acts once it has reached zero. The two share
 * _hasSpawnRestTime, which CountTimer sets and Spawn clears.
 */
#include "battle/model/squads/squad_spawner.h"

#include <utility>

#include "battle/model/common/model_handler.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "battle/setup/records/unit_model_id.h"
#include "battle/view/units/unit_view.h"

namespace Ostrevan::Ingame::Model {

void SquadSpawner::SetUnit(Unit* unit, const Setting::SquadSpawnData* data) {
    IModelHandler* model = ModelHandler::instance();
    _owner = unit;
    _data = data;
    _modelId = model->RegisterUnitPrefabs(unit->GetTeamId(), &data->unitPrefab, {}, {}, /*initPoolSize=*/1);
    _squad = model->MakeSquad(unit);
    Reset();
    unit->SetSpawner(this);
}

void SquadSpawner::Reset() {
    _onSpawn = true;
    _pauseByUnitEvent = false;
    _hasSpawnRestTime = false;
    _spawnRestTime = 0;
    _builded = false;
    if (_modelId) _modelId->ResetSpawnable();
    ShowTimeBar(false);
}

void SquadSpawner::Destroy() {
    // The bar is hidden first because ShowTimeBar needs the owner to reach the view.
    ShowTimeBar(false);
    if (_owner) std::exchange(_owner, nullptr)->SetSpawner(nullptr);
    if (_squad) std::exchange(_squad, nullptr)->SetDestroyWhenNoUnit();
    _data = nullptr;
    _modelId = nullptr;
    ReturnToPool();
}

void SquadSpawner::SpawnOnOff(bool onOff, bool byUnitEvent) {
    // Calls that do not come from a unit event are ignored.
    if (byUnitEvent) _pauseByUnitEvent = !onOff;
}

bool SquadSpawner::CanWork() const {
    return _onSpawn && _owner && _data && !_pauseByUnitEvent && ModelHandler::instance()->IsAiUpdateOn() &&
           !_owner->IsFlagOn(UnitFlag::State_NonAliveOrVegetable);
}

void SquadSpawner::CountTimer(float elapsedTime) {
    if (!_onSpawn) return;
    if (!_owner || !_data || _owner->IsFlagOn(UnitFlag::State_Die)) {
        _onSpawn = false;
        ShowTimeBar(false);
        return;
    }
    // A pause freezes the wait without resetting it, so the remaining time carries on afterwards.
    if (!CanWork()) return;
    // A building's no-action time is the time it takes to build.
    if (!_builded && _owner->IsNoAction()) return;
    // This stays set until Reset, so a later no-action state no longer holds up the timer.
    _builded = true;

    if (_hasSpawnRestTime) {
        _spawnRestTime -= elapsedTime;
    } else if (HasMoreSpawn() && !_squad->IsLocked()) {
        // The tick that starts a wait does not count towards it. With a spawnTime of 5 and ticks
        // of 1, the time reads 5 and reaches 0 on the fifth tick after.
        _spawnRestTime = _data->spawnTime;
        _hasSpawnRestTime = true;
        ShowTimeBar(true);
    }
}

void SquadSpawner::Spawn() {
    if (!_builded || !_hasSpawnRestTime || _spawnRestTime > 0 || !CanWork()) return;
    ShowTimeBar(false);
    _hasSpawnRestTime = false;

    int modelId = 0;
    int coSpawnCount = 0;
    if (!_modelId || !_modelId->TrySelectRandom(/*removeSelected=*/false, modelId, coSpawnCount)) {
        // When nothing can be picked, training ends until Reset turns it on again.
        _onSpawn = false;
        return;
    }
    for (int i = 0; i < coSpawnCount; ++i) {
        ModelHandler::instance()->ResvSummonToRect(_owner, &_data->spawnPosDir, modelId, nullptr, nullptr, _squad);
    }
}

bool SquadSpawner::HasMoreSpawn() const {
    return _onSpawn && _squad && _data && _squad->GetUnitCount() < _data->spawnCount;
}

void SquadSpawner::KillAllSpawned() {
    if (_squad) _squad->KillAllMembers();
}

void SquadSpawner::SetButtonInfo(View::DefenseButtonInfo* buttonInfo) {
    if (_squad) _squad->SetButtonInfo(buttonInfo);
}

void SquadSpawner::ShowTimeBar(bool onOff) {
    // The former state is kept so that the view is told to hide only a bar that was shown.
    const bool wasOn = std::exchange(_uiOn, onOff && _owner);
    if (!_owner) return;
    View::UnitView* view = _owner->GetView();
    if (onOff) {
        view->ShowSummonTime(_spawnRestTime);
        view->SetCountInSummonTimer(_squad ? _squad->GetUnitCount() : 0, _data ? _data->spawnCount : 0);
    } else if (wasOn) {
        view->HideSummonTime();
    }
}

void SquadSpawnerMngr::MakeCtrl(Unit* unit) {
    if (!unit || !unit->GetUnitData()->hasSquadSpawner) return;
    // The spawner keeps a pointer to this record, so the unit data must outlive it.
    SquadSpawner::Make(_pool)->SetUnit(unit, &unit->GetUnitData()->squadSpawnData);
}

}  // namespace Ostrevan::Ingame::Model
