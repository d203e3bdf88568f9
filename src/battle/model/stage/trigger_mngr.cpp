/*
 * Builds a map's triggers from its scene records and passes game events on to them. Ordinary
 * records become checkers that share one registry, so a hit or a death is looked up by field mob
 * or model id instead of being offered to every trigger; switch records become plain triggers
 * handed to spawners. ResetMngr has to run before hits, deaths, touches or time count, since both
 * activity flags start false.
 */
#include "battle/model/stage/trigger_mngr.h"

#include <algorithm>
#include <ranges>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/stage/stage_progress.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/trigger_data.h"
#include "core/work_slice.h"

namespace Ostrevan::Ingame::Model {

namespace {

constexpr uint64_t NoTouchMask = UnitFlag::State_NonAlive | UnitFlag::State_UnmovableAir;

template <class Dic>
std::span<TriggerChecker* const> WaitingFor(const Dic& dic, typename Dic::key_type key) {
    // A find rather than an index, so asking about a mob nobody waits for adds no entry. The span
    // views the list inside the registry and holds only while that list is unchanged.
    const auto entry = dic.find(key);
    if (entry == dic.end()) return {};
    return entry->second;
}

}  // namespace

void TriggerMngr::AddTriggerRoot(Node* dataRoot, const FieldMobDic& fieldMobDic, const PortalDic& portalDic) {
    if (!dataRoot || !dataRoot->IsActiveInTree()) return;
    const auto records = dataRoot->GetComponentsInChildren<Setting::TriggerData>();
    // Added last to first, while the touch and timer loops walk _triggers backwards, so within one
    // root those loops visit records in the order they were found.
    for (Setting::TriggerData* record : records | std::views::reverse) AddTrigger(record, fieldMobDic, portalDic);
}

void TriggerMngr::AddTrigger(Setting::TriggerData* data, const FieldMobDic& fieldMobDic, const PortalDic& portalDic) {
    // A record tied to stage progress that does not suit it is dropped at load; ResetMngr does not
    // look at it again.
    if (!data || ((data->unclearedStage || data->clearedStage) && !SuitsStageProgress(*data))) return;
    if (data->switchOn || data->switchOff) return AddSwitchTrigger(data, fieldMobDic, portalDic);
    _triggers.push_back(std::make_unique<TriggerChecker>(_worldMask, data, fieldMobDic, portalDic, _registry));
}

void TriggerMngr::AddSwitchTrigger(Setting::TriggerData* data, const FieldMobDic& fieldMobDic,
                                   const PortalDic& portalDic) {
    FieldMobSpawner* onSwitch = Trigger::FindSpawner(data->switchOn, fieldMobDic);
    FieldMobSpawner* offSwitch = Trigger::FindSpawner(data->switchOff, fieldMobDic);
    if (!onSwitch && !offSwitch) return;

    // Held through a pointer, so the address given to the spawners stays valid as the vector
    // grows.
    _switchTriggers.push_back(std::make_unique<Trigger>(_worldMask, data, fieldMobDic, portalDic));
    if (onSwitch) onSwitch->SetSwitchOnTrigger(_switchTriggers.back().get());
    if (offSwitch) offSwitch->SetSwitchOffTrigger(_switchTriggers.back().get());
}

void TriggerMngr::ResetMngr() {
    for (const auto& trigger : _triggers) trigger->ResetTrigger();
    ResolveAllPrefabDeadModelIds();
    // Raised without looking: the next CountTimer or CheckTouchArea lowers its flag again if no
    // trigger is alive or has an area, as with an empty list.
    _hasAliveTriggers = _hasTouchArea = true;
}

void TriggerMngr::ResolveAllPrefabDeadModelIds() {
    for (const auto& [modelId, checkers] : _registry.allPrefabDeadDic) {
        for (TriggerChecker* checker : checkers) checker->AddAllPrefabDeadModelId(modelId);
    }
}

void TriggerMngr::KillNormalMonsters() {
    if (!_hasAliveTriggers) return;
    for (const auto& trigger : _triggers) trigger->KillNormalMonster();
}

void TriggerMngr::TriggerHitToSpawn(const Setting::FieldMob* fieldMob) {
    if (!_hasAliveTriggers) return;
    for (auto* checker : WaitingFor(_registry.oneFieldHitDic, fieldMob)) checker->TriggerFieldHit();
}

void TriggerMngr::TriggerDeadToSpawn(int deadModelId, const Setting::FieldMob* fieldMob) {
    if (!_hasAliveTriggers) return;
    // One death is looked up four times, twice by mob and twice by model, so a checker listed in
    // several tables hears of it through each.
    for (auto* checker : WaitingFor(_registry.oneFieldDeadDic, fieldMob)) checker->TriggerFieldDead(true);
    for (auto* checker : WaitingFor(_registry.allFieldDeadDic, fieldMob)) checker->TriggerFieldDead(false);
    for (auto* checker : WaitingFor(_registry.onePrefabDeadDic, deadModelId))
        checker->TriggerPrefabDead(true, deadModelId);
    for (auto* checker : WaitingFor(_registry.allPrefabDeadDic, deadModelId))
        checker->TriggerPrefabDead(false, deadModelId);
}

void TriggerMngr::TriggerWaveBaseDeadToSpawn(bool goldBoxsAlive) {
    for (const auto& trigger : _triggers) trigger->TriggerWaveBaseDead(goldBoxsAlive);
}

bool TriggerMngr::CanTouch(const Team* team) const {
    return !team->IsMonster() && (team->GetWorldMask() & _worldMask) && !IsDead(team->GetLeaderOrBoss());
}

void TriggerMngr::CheckTouchArea() {
    if (!_hasAliveTriggers || !_hasTouchArea) return;
    // Once no trigger reports an area the flag stays false, and the walk over teams and units is
    // skipped until ResetMngr raises it.
    _hasTouchArea = std::ranges::any_of(_triggers, &TriggerChecker::HasTouchArea);
    if (!_hasTouchArea) return;

    for (const Team* team : LastToFirst(ModelHandler::instance()->GetTeams())) {
        if (!CanTouch(team)) continue;
        for (Unit* unit : LastToFirst(team->GetUnits())) {
            if (unit->IsFlagOn(NoTouchMask)) continue;
            for (const auto& trigger : _triggers | std::views::reverse) trigger->TouchArea(unit);
        }
    }
}

void TriggerMngr::CountTimer(float elapsedTime) {
    if (!_hasAliveTriggers) return;
    for (const auto& trigger : _triggers | std::views::reverse) trigger->CountTimer(elapsedTime);
    _hasAliveTriggers = std::ranges::any_of(_triggers, &TriggerChecker::IsAlive);
}

Task TriggerMngr::CountTimerAsync(float elapsedTime, CoroutineTimer* timer) {
    if (!_hasAliveTriggers) co_return;
    WorkSlice slice(timer);
    // The loop's iterators live across each suspension, so no trigger may be added before the task
    // has finished.
    for (const auto& trigger : _triggers | std::views::reverse) {
        co_await slice.Yield();
        trigger->CountTimer(elapsedTime);
    }
}

}  // namespace Ostrevan::Ingame::Model
