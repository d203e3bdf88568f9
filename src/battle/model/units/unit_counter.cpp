/*
 * Each count change marks the view stale, and UpdateView then sends only the latest count, once.
 */
#include "battle/model/units/unit_counter.h"

#include "battle/view/common/view_handler.h"

namespace Ostrevan::Ingame::Model {

void UnitCounter::Init(int cardIndex) {
    _cardIndex = cardIndex;
    ClearCount();
}

void UnitCounter::SetCount(int count) {
    _count = count;
    _badView = true;
}

void UnitCounter::IncCount() {
    // DecCount leaves this total alone: after two increments and one decrement, _count is 1 and
    // _cumCount 2.
    ++_cumCount;
    SetCount(_count + 1);
}

void UnitCounter::ClearCount() {
    _cumCount = 0;
    SetCount(0);
}

void UnitCounter::UpdateView(bool myCardUnitCounter) {
    // A call with false keeps the mark, so a later call with true still sends the change.
    if (!myCardUnitCounter || !_badView) return;
    _badView = false;
    View::ViewHandler::instance()->SkillUpdate(_cardIndex, _count);
}

UnitCounter* UnitCounterMngr::Make(int cardIndex) {
    UnitCounter* counter = UnitCounter::Make(_pool);
    counter->Init(cardIndex);
    return counter;
}

}  // namespace Ostrevan::Ingame::Model
