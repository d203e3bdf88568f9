/*
 * Declares the two starters, each with a pool of its own that supplies the processors it sets on
 * units.
 */
#pragma once

#include "battle/model/processors/pooled_processor.h"

namespace Ostrevan::Ingame::Model {

class Turn;
class TurnAttack;

// Starts Turn.
class TurnMngr {
public:
    void Start(Unit* unit, bool hasDuration, float duration, float anglePerSec);

private:
    LinkedListNodePool<Turn> _pool;
};

// Starts TurnAttack.
class TurnAttackMngr {
public:
    explicit TurnAttackMngr(BuffIdMaker& buffIdMaker) : _buffIdMaker(buffIdMaker) {}
    void Start(Unit* unit, int paramElem);

private:
    // Held by reference, so the maker must outlive this manager.
    BuffIdMaker& _buffIdMaker;
    LinkedListNodePool<TurnAttack> _pool;
};

}  // namespace Ostrevan::Ingame::Model
