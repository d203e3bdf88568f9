#include "battle/model/units/unit_counter.h"

#include <utility>

#include "battle/view/view_handler.h"

namespace Ostrevan::Ingame::Model {

void UnitCounter::Init(int cardIndex) {
    _cardIndex = cardIndex;
    ClearCount();
}

void UnitCounter::Destroy() {
    if (_pool) std::exchange(_pool, nullptr)->Add(this);
}

void UnitCounter::SetCount(int count) {
    _count = count;
    _badView = true;
}

void UnitCounter::IncCount() {
    ++_cumCount;
    SetCount(_count + 1);
}

void UnitCounter::ClearCount() {
    _cumCount = 0;
    SetCount(0);
}

void UnitCounter::UpdateView(bool myCardUnitCounter) {
    if (!myCardUnitCounter || !_badView) return;
    _badView = false;
    View::ViewHandler::instance()->SkillUpdate(_cardIndex, _count);
}

UnitCounter* UnitCounterMngr::Make(int cardIndex) {
    UnitCounter* counter = _pool.MakeItem();
    counter->Init(cardIndex);
    counter->SetPool(&_pool);
    return counter;
}

}  // namespace Ostrevan::Ingame::Model
