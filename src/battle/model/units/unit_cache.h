#pragma once

#include "battle/model/units/unit_id.h"

namespace Ostrevan::Ingame::Model {

class Unit;

// A reference to a unit that reads as empty once the life it was taken in has ended, even when the same object has
// been handed out for a new life since.
class UnitCache {
public:
    void SetUnit(Unit* unit);
    // The same for a caller that has the unit's id at hand, without a call out of line; `id` must be the unit's.
    void SetUnit(Unit* unit, UnitId* id) {
        _id = id;
        _unit = unit;
    }
    void Clear() { *this = {}; }

    // The id as stored; it may belong to a life that has ended.
    UnitId* GetUnitId() const { return _id; }

    Unit* GetUnit() const {
        if (_id && _id->valid) return _unit;
        _id = nullptr;
        _unit = nullptr;
        return nullptr;
    }

private:
    // Mutable because a read forgets a stale pair.
    mutable UnitId* _id = nullptr;
    mutable Unit* _unit = nullptr;
};

}  // namespace Ostrevan::Ingame::Model
