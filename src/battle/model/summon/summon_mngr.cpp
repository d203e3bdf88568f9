/*
 * Keeps two lists: reservations that wait to be placed, and handlers that turn a summoning skill
 * into more reservations over time. CountTimer lets the handlers add to _summonList, and
 * ApplySummons places its oldest entry. Used nodes go back to their pools, so no pointer to one
 * may be kept after it is applied. A missile's unit differs in that it is made at once and queued
 * only when it is activated.
 */
#include "battle/model/summon/summon_mngr.h"

#include "battle/model/common/model_handler.h"
#include "battle/model/control/recycle.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_model_id.h"
#include "core/work_slice.h"

namespace Ostrevan::Ingame::Model {

namespace {

// None unless it has its model choices.
const Setting::SummonUnitParam* FindParam(const Unit* summoner, int paramElem) {
    const auto* param = summoner ? summoner->GetModelEventParam()->GetSummonUnitParam(paramElem) : nullptr;
    return param && param->GetModelId() ? param : nullptr;
}

bool RefillChoices(const Setting::SummonUnitParam& param) {
    param.GetModelId()->ResetSpawnable();
    return param.GetModelId()->GetSpawnableCount() > 0;
}

void ApplyOldest(LinkedList<Summon>& list, LinkedListNodePool<Summon>& pool) {
    Summon* summon = list.PopHead();
    if (!summon) return;
    // The node has left the list but is not yet back in the pool, so a reservation that Apply sets
    // off cannot be handed this same node.
    summon->Apply();
    summon->Clear();
    pool.Add(summon);
}

}  // namespace

void SummonMngr::ResetMngr() {
    RecycleAll(_summonList, _summonPool);
    RecycleAll(_handlerList, _handlerPool);
}

Summon* SummonMngr::Append() {
    Summon* summon = _summonPool.MakeItem();
    _summonList.Add(summon);
    return summon;
}

void SummonMngr::Resv(const SummonArgs& args) {
    Append()->ToPos(args, SummonIngameId::GetNextId());
}

void SummonMngr::ResvToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId,
                            IMonsterGroup* monsterGroup, const Setting::FieldMob* guardData, ISquad* squad) {
    // Checked before Append, which queues the node at once, so that no blank reservation is left
    // behind.
    if (!summoner || !spawnRect) return;
    Append()->ToRect(summoner, spawnRect, modelId, SummonIngameId::GetNextId(), monsterGroup, guardData, squad);
}

void SummonMngr::ResvCard(Unit* summoner, int cardIndex, int modelId) {
    if (summoner) Append()->Card(summoner, cardIndex, modelId, SummonIngameId::GetNextId());
}

void SummonMngr::ResvWyvel(Unit* summoner, int modelId) {
    if (summoner) Append()->Wyvel(summoner, modelId, SummonIngameId::GetNextId());
}

void SummonMngr::ResvParam(Unit* summoner, int paramElem) {
    const auto* param = FindParam(summoner, paramElem);
    // The choices are refilled for each use of the skill. The first batch is queued by the next
    // CountTimer, not here.
    if (!param || !RefillChoices(*param)) return;
    SummonParamHandler* handler = _handlerPool.MakeItem();
    handler->Set(summoner, param);
    _handlerList.Add(handler);
}

Unit* SummonMngr::SummonMissileUnit(Unit* summoner, int paramElem) {
    const auto* param = FindParam(summoner, paramElem);
    int modelId = 0;
    int coSpawnCount = 0;
    // The co-spawn count is not used: a missile carries one unit, however many the choice would
    // bring.
    if (!param || !RefillChoices(*param) || !param->GetModelId()->TrySelectRandom(false, modelId, coSpawnCount)) {
        return nullptr;
    }
    return ModelHandler::instance()->MakeUnit(modelId, summoner->GetTeamId(), /*isLeaderOrBoss=*/false,
                                              /*isMinionTrapMob=*/false, Summon::GetLevel(param, summoner),
                                              param->maxHpRatio);
}

void SummonMngr::ActivateMissileUnit(Unit* unit, Unit* summoner, int paramElem, const Vec3& pos, const Vec3& forward) {
    if (!unit) return;
    const auto* param = FindParam(summoner, paramElem);
    // A missing summoner ends up here too, since FindParam then gives null.
    if (!param) return ModelHandler::instance()->DestroyUnit(unit);
    Append()->ActivateMissileUnit(unit, summoner, param, SummonIngameId::GetNextId(), pos, forward);
}

void SummonMngr::CountTimer(float elapsedTime) {
    RecycleIf(_handlerList, _handlerPool, [&](SummonParamHandler& handler) {
        handler.CountTimer(elapsedTime, _summonList, _summonPool);
        return !handler.IsAlive();
    });
}

void SummonMngr::ApplySummons() {
    ApplyOldest(_summonList, _summonPool);
}

Task SummonMngr::ApplySummonsAsync(CoroutineTimer* timer) {
    // Only what is pending now is worked off. Reservations made meanwhile, such as the survivors
    // that a leader calls, go to _summonList and not into this loop.
    LinkedList<Summon> pending = std::move(_summonList);
    WorkSlice slice(timer);
    while (pending.GetHead()) {
        co_await slice.Yield();
        ApplyOldest(pending, _summonPool);
    }
}

}  // namespace Ostrevan::Ingame::Model
