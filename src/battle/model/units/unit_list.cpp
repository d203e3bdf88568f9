#include "battle/model/units/unit_list.h"

#include <utility>

#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void UnitList::AddToList(int ingameId, Unit* unit) {
    if (!unit) return;
    RemoveFromList(unit);
    const int slot = static_cast<int>(_units.size());
    unit->SetId(&_ids.emplace_back(ingameId, _worldMask, _allianceId, _teamId, slot));
    _units.push_back(unit);
    _badSpots = true;
}

void UnitList::RemoveFromList(Unit* unit) {
    UnitId* id = unit ? unit->GetId() : nullptr;
    if (!GetUnit(id)) return;
    id->valid = false;
    _badSpots = true;

    Unit* last = _units.back();
    _units.pop_back();
    if (last == unit) return;
    _units[id->recordId] = last;
    last->GetId()->recordId = id->recordId;
}

Unit* UnitList::GetUnit(UnitId* id) const {
    if (!id || !id->valid) return nullptr;
    if (id->recordId >= 0 && id->recordId < std::ssize(_units)) {
        Unit* unit = _units[id->recordId];
        if (unit && unit->GetId() == id) return unit;
    }
    id->valid = false;
    return nullptr;
}

const std::vector<UnitList::Spot>& UnitList::GetSpots() const {
    const uint64_t rootMoveCount = UnitPhy::GetRootMoveCount();
    if (!std::exchange(_badSpots, false) && _spotsRootMoveCount == rootMoveCount) return _spots;
    _spotsRootMoveCount = rootMoveCount;
    _spots.resize(_units.size());
    for (size_t slot = 0; slot < _units.size(); ++slot) {
        if (const Unit* unit = _units[slot])
            _spots[slot] = {unit->GetPhy()->GetRootPos(), unit->GetPhy()->GetBoundingRadius()};
    }
    return _spots;
}

}  // namespace Ostrevan::Ingame::Model
