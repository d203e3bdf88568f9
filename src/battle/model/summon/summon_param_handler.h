#pragma once

#include "battle/model/summon/summon.h"

namespace Ostrevan::Ingame::Model {

// Turns one summoning skill into batches of reservations, at the skill's interval.
class SummonParamHandler : public LinkedListNode<SummonParamHandler> {
public:
    void Set(Unit* summoner, const Setting::SummonUnitParam* param);
    void CountTimer(float elapsedTime, LinkedList<Summon>& summonList, LinkedListNodePool<Summon>& summonPool);
    bool IsAlive() const { return _alive; }
    void Clear();

private:
    UnitCache _summonerCache;
    const Setting::SummonUnitParam* _summonParam = nullptr;
    bool _alive = false;
    int _restSummonCount = 0;
    float _restSummonTime = 0;
};

}  // namespace Ostrevan::Ingame::Model
