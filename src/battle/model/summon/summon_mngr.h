#pragma once

#include "battle/model/summon/summon_param_handler.h"
#include "engine/scene/task.h"

namespace Ostrevan::Ingame::Model {

// Every unit enters a battle through this queue. One is placed a step, oldest first, which spreads the cost of a wave.
class SummonMngr {
public:
    void ResetMngr();

    void Resv(const SummonArgs& args);
    void ResvToRect(Unit* summoner, const Setting::SpawnPosDir* spawnRect, int modelId, IMonsterGroup* monsterGroup,
                    const Setting::FieldMob* guardData, ISquad* squad);
    void ResvCard(Unit* summoner, int cardIndex, int modelId);
    void ResvWyvel(Unit* summoner, int modelId);
    void ResvParam(Unit* summoner, int paramElem);

    // A unit for a missile to carry. It joins its team when it is activated, or is destroyed if it cannot.
    Unit* SummonMissileUnit(Unit* summoner, int paramElem);
    void ActivateMissileUnit(Unit* unit, Unit* summoner, int paramElem, const Vec3& pos, const Vec3& forward);

    void CountTimer(float elapsedTime);
    void ApplySummons();
    // Places all that are pending when it starts, before a battle begins.
    Task ApplySummonsAsync(CoroutineTimer* timer);

private:
    Summon* Append();

    LinkedList<Summon> _summonList;
    LinkedListNodePool<Summon> _summonPool;
    LinkedList<SummonParamHandler> _handlerList;
    LinkedListNodePool<SummonParamHandler> _handlerPool;
};

}  // namespace Ostrevan::Ingame::Model
