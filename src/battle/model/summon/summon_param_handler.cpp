/*
 * Counts down to each batch of one skill use and queues its units. It ends when the batches or the
 * choices run out, or when the summoner is gone.
 */
#include "battle/model/summon/summon_param_handler.h"

#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/unit_model_id.h"
#include "engine/math/random.h"

namespace Ostrevan::Ingame::Model {

void SummonParamHandler::Set(Unit* summoner, const Setting::SummonUnitParam* param) {
    _summonerCache.SetUnit(summoner);
    _summonParam = param;
    _restSummonCount = Random::Range(param->countMin, param->countMax + 1);
    // Zero makes the first batch due at the first CountTimer, whatever the interval.
    _restSummonTime = 0;
    _alive = _restSummonCount > 0;
}

void SummonParamHandler::CountTimer(float elapsedTime, LinkedList<Summon>& summonList,
                                    LinkedListNodePool<Summon>& summonPool) {
    Unit* summoner = _summonerCache.GetUnit();
    _alive = _alive && summoner && _summonParam && _summonParam->GetModelId();
    _restSummonTime -= elapsedTime;

    // A long step catches up: with an interval of 0.5, a step of 1.2 runs batches at -1.2, -0.7
    // and -0.2 and stops at 0.3, if that many are left.
    while (_alive && _restSummonTime <= 0) {
        int modelId = 0;
        int coSpawnCount = 0;
        _alive = _summonParam->GetModelId()->TrySelectRandom(false, modelId, coSpawnCount);
        if (!_alive) return;

        for (; coSpawnCount > 0; --coSpawnCount) {
            Summon* summon = summonPool.MakeItem();
            summon->ByParam(summoner, _summonParam, modelId, SummonIngameId::GetNextId());
            summonList.Add(summon);
        }
        // A batch counts once, however many units it holds.
        _alive = --_restSummonCount > 0;
        _restSummonTime += _summonParam->interval;
    }
}

void SummonParamHandler::Clear() {
    _summonerCache.Clear();
    _summonParam = nullptr;
}

}  // namespace Ostrevan::Ingame::Model
