/*
 * Units are chained through their own nextNode, so a unit can be in one list at a time and must be
 * popped before it is added elsewhere. Add works at the front, so a walk from the head meets the
 * latest unit first.
 */
#include "mapeditor/units/use_map_unit_list.h"

#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapUnitList::Add(UseMapUnit* unit) {
    if (!unit) return;
    unit->nextNode = _head;
    _head = unit;
}

bool UseMapUnitList::Pop(UseMapUnit* unit) {
    if (!unit) return false;
    UseMapUnit* prev = nullptr;
    for (UseMapUnit* cur = _head; cur; prev = cur, cur = cur->nextNode) {
        if (cur != unit) continue;
        (prev ? prev->nextNode : _head) = cur->nextNode;
        cur->nextNode = nullptr;
        return true;
    }
    return false;
}

UseMapUnit* UseMapUnitList::GetNext(const UseMapUnit* unit) const {
    return unit ? unit->nextNode : _head;
}

UseMapUnit* UseMapUnitList::PopHead() {
    return PopNext(nullptr);
}

// Binding link to either the head or the unit's nextNode lets one path serve both. In a list A, B,
// C, PopNext of A returns B and leaves A, C.
UseMapUnit* UseMapUnitList::PopNext(UseMapUnit* unit) {
    UseMapUnit*& link = unit ? unit->nextNode : _head;
    UseMapUnit* popped = link;
    if (!popped) return nullptr;
    link = popped->nextNode;
    popped->nextNode = nullptr;
    return popped;
}

// The list is emptied before any unit is destroyed, so that a destruction which looks at the list finds it empty.
void UseMapUnitList::Reset() {
    UseMapUnit* unit = _head;
    _head = nullptr;
    while (unit) {
        // Read now, because nextNode is cleared before the unit is handed over.
        UseMapUnit* next = unit->nextNode;
        unit->nextNode = nullptr;
        if (_unitMngr) _unitMngr->DestroyUnit(unit);
        unit = next;
    }
}

}  // namespace Ostrevan::Ingame::UseMap
