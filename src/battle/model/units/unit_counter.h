#pragma once

#include "battle/model/common/pooled.h"

namespace Ostrevan::Ingame::Model {

// Counts the living and the summoned units of one deck card, and keeps the card's summon button up to date.
class UnitCounter : public Pooled<UnitCounter> {
public:
    void Init(int cardIndex);
    void Destroy() { ReturnToPool(); }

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
};

// The battle's pool of unit counters.
class UnitCounterMngr {
public:
    UnitCounter* Make(int cardIndex);

private:
    LinkedListNodePool<UnitCounter> _pool;
};

}  // namespace Ostrevan::Ingame::Model
