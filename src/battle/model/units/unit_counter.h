#pragma once

#include "core/linked_list.h"

namespace Ostrevan::Ingame::Model {

// Counts the living and the summoned units of one deck card, and keeps the card's summon button up to date.
class UnitCounter : public LinkedListNode<UnitCounter> {
public:
    void SetPool(LinkedListNodePool<UnitCounter>* pool) { _pool = pool; }
    void Init(int cardIndex);
    void Destroy();

    int GetCount() const { return _count; }
    int GetCumCount() const { return _cumCount; }
    void SetCount(int count);
    void IncCount();
    void DecCount() { SetCount(_count - 1); }
    void ClearCount();

    void SetBadView() { _badView = true; }
    void UpdateView(bool myCardUnitCounter);

private:
    int _count = 0;
    int _cumCount = 0;
    int _cardIndex = 0;
    bool _badView = false;
    LinkedListNodePool<UnitCounter>* _pool = nullptr;
};

// The battle's pool of unit counters.
class UnitCounterMngr {
public:
    UnitCounter* Make(int cardIndex);

private:
    LinkedListNodePool<UnitCounter> _pool;
};

}  // namespace Ostrevan::Ingame::Model
