#pragma once

#include "battle/model/combat/die.h"

namespace Ostrevan::Ingame::Model {

// Decides what a request to die does, and counts down the delayed ones.
class DieMngr {
public:
    // A running death is replaced only by an instant death, or by a fall when it is not one itself.
    void Start(Unit* unit, int dealerTeamId, bool deathFall, bool instant, bool canActivateBerserker,
               bool toHideGoldBox);
    void Start(UnitId* id, int dealerTeamId, bool canActivateBerserker);

    // Room for this many deaths at once, so that a battle's losses do not grow the pool.
    void Reserve(size_t count) { _pool.Reserve(count); }
    void Resv(UnitId* id, int dealerTeamId, float delay);
    void CountTimer(float elapsedTime);
    void ResetMngr();

private:
    struct Resvd : LinkedListNode<Resvd> {
        UnitId* unitId = nullptr;
        int dealerTeamId = 0;
        float restTime = 0;
    };

    LinkedListNodePool<Die> _pool;
    Resvd* _resvdHead = nullptr;  // Soonest first.
    LinkedListNodePool<Resvd> _resvdPool;
};

}  // namespace Ostrevan::Ingame::Model
