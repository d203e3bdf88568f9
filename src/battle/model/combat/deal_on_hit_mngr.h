#pragma once

#include "battle/model/combat/deal_on_hit.h"

namespace Ostrevan::Ingame::Model {

// Gives each unit its list of reactions.
class DealOnHitMngr {
public:
    explicit DealOnHitMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}

    void MakeCtrl(Unit* unit);

private:
    BuffIdMaker& _buffIdMaker;
    LinkedListNodePool<DealOnHit> _pool;
    LinkedListNodePool<DealMaker> _dealMakerPool;
};

}  // namespace Ostrevan::Ingame::Model
