/*
 * Keeps a team's units in parallel vectors that share one slot number, which each unit's id
 * carries as recordId. Joining appends a slot and leaving fills the gap with the last one, and
 * both mark the spots as stale. Searches go through GetSpots, which copies positions afresh only
 * when needed, and then through GridFor, which builds the grid from those spots or sends the
 * search over every slot.
 */
#include "battle/model/units/unit_list.h"

#include <typeinfo>
#include <utility>

#include "battle/model/geometry/hit_circle.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"

namespace Ostrevan::Ingame::Model {

void UnitList::AddToList(int ingameId, Unit* unit) {
    if (!unit) return;
    // A unit already listed here ends its old life first, so it never holds two slots.
    RemoveFromList(unit);
    const int slot = static_cast<int>(_units.size());
    // The ids sit in a deque because appending to one leaves its elements where they are, so
    // pointers to earlier ids stay good. The first unit gets slot 1, since slot 0 is filled from
    // the start.
    UnitId* id = &_ids.emplace_back(ingameId, _worldMask, _allianceId, _teamId, slot);
    id->unit = unit;
    unit->SetId(id);
    _units.push_back(unit);
    _animatorSteps.push_back(unit->GetAnimatorStep());
    _animWorks.push_back(unit->GetAnimWork());
    _stepCounts.push_back(unit->GetStepCounts());
    // What the slot knew of a unit that stood there before is taken again.
    _spots.push_back({.flags = unit->GetFlag(), .id = id});
    // Its null unit makes the next GetSpots look up the newcomer's body.
    _spotRefs.emplace_back();
    unit->SetListedIn(this);
    if (unit->GetSpawner()) ++_unitSpawners;
    _badSpots = true;
    // The grid is built only once a search finds it worth it, which may be late in a battle: its room is made as the
    // list grows.
    if (_units.capacity() > _gridEntries.capacity()) {
        _gridEntries.reserve(_units.capacity());
        _grid.Reserve(_units.capacity());
    }
}

void UnitList::RemoveFromList(Unit* unit) {
    UnitId* id = unit ? unit->GetId() : nullptr;
    // Turns away null, a unit without an id and an ended life, so a second removal does nothing.
    if (!GetUnit(id)) return;
    id->valid = false;
    unit->SetListedIn(nullptr);
    if (unit->GetSpawner()) --_unitSpawners;
    _badSpots = true;

    // The last unit moves into the freed slot with its spot.
    Unit* last = _units.back();
    const Spot lastSpot = _spots.back();
    const SpotRefs lastSpotRefs = _spotRefs.back();
    AnimatorStep* lastAnimatorStep = _animatorSteps.back();
    const UnitAnimWork* lastAnimWork = _animWorks.back();
    UnitStepCounts* lastStepCounts = _stepCounts.back();
    _units.pop_back();
    _animatorSteps.pop_back();
    _animWorks.pop_back();
    _stepCounts.pop_back();
    _spots.pop_back();
    _spotRefs.pop_back();
    // A unit in the last slot is gone with the pops, and its old slot now lies past the end.
    // Otherwise, with units in slots 1 to 4, removing slot 2 puts the unit of slot 4 there.
    if (last == unit) return;
    _units[id->recordId] = last;
    _animatorSteps[id->recordId] = lastAnimatorStep;
    _animWorks[id->recordId] = lastAnimWork;
    _stepCounts[id->recordId] = lastStepCounts;
    _spots[id->recordId] = lastSpot;
    _spotRefs[id->recordId] = lastSpotRefs;
    // Without this the moved unit's id would still name its old slot, and the next GetUnit would
    // make it invalid.
    last->GetId()->recordId = id->recordId;
}

void UnitList::NoteFlags(const Unit& unit) {
    const UnitId* id = unit.GetId();
    // Compares the slot directly rather than through GetUnit, which would invalidate an id that
    // does not match.
    if (!id || id->recordId < 0 || id->recordId >= std::ssize(_units) || _units[id->recordId] != &unit) return;
    _spots[id->recordId].flags = unit.GetFlag();
}

Unit* UnitList::GetUnit(UnitId* id) const {
    if (!id || !id->valid) return nullptr;
    if (id->recordId >= 0 && id->recordId < std::ssize(_units)) {
        Unit* unit = _units[id->recordId];
        // The slot may hold another unit by now, or the same unit in a later life under a new id;
        // both fail here.
        if (unit && unit->GetId() == id) return unit;
    }
    id->valid = false;
    return nullptr;
}

const std::vector<UnitList::Spot>& UnitList::GetSpots() const {
    const uint64_t rootMoveCount = UnitPhy::GetRootMoveCount();
    // The exchange comes first, so the flag is cleared whichever of the two conditions calls for
    // the refresh.
    if (!std::exchange(_badSpots, false) && _spotsRootMoveCount == rootMoveCount) return _spots;
    _spotsRootMoveCount = rootMoveCount;
    _badGrid = true;
    // Starts inside out so that the first unit sets both corners. The running value is the first
    // argument of min and max below, so a coordinate that is not a number loses the comparison and
    // leaves the box alone.
    _spotsMin = Vec3(kFloatMax);
    _spotsMax = Vec3(-kFloatMax);
    _spotsMaxBoundingRadius = 0;
    for (size_t slot = 0; slot < _units.size(); ++slot) {
        Unit* unit = _units[slot];
        if (!unit) continue;
        Spot& spot = _spots[slot];
        SpotRefs& refs = _spotRefs[slot];
        const Vec3 rootPos = unit->GetPhy()->GetRootPos();
        spot.x = rootPos.x;
        spot.z = rootPos.z;
        refs.rootY = rootPos.y;
        spot.boundingRadius = unit->GetPhy()->GetBoundingRadius();
        _spotsMin = glm::min(_spotsMin, rootPos);
        _spotsMax = glm::max(_spotsMax, rootPos);
        _spotsMaxBoundingRadius = std::max(_spotsMaxBoundingRadius, spot.boundingRadius);
        // Position and bounding radius are copied at each refresh, but the rest only when the slot
        // has a new unit. A unit moved by RemoveFromList brings its refs along and is not looked
        // up again.
        if (refs.unit == unit) continue;
        // A unit's colliders and data are made with it and stay the same through all its lives.
        const GeoMath::HitColliders colliders = unit->GetPhy()->GetHitColliders();
        // Compares the exact type, so a class derived from HitCircle does not count. The null test
        // must come before the typeid, which throws on a null pointer.
        const bool loneCircle =
            colliders.size() == 1 && colliders[0] && typeid(*colliders[0]) == typeid(GeoMath::HitCircle);
        refs.unit = unit;
        refs.circle = loneCircle ? static_cast<const GeoMath::HitCircle*>(colliders[0]) : nullptr;
        refs.zeroRadius = !unit->GetUnitData()->hasHitRadius;
        refs.goldBox = unit->GetUnitData()->IsGoldBox();
        const float radius = refs.circle ? refs.circle->GetRadius() : 0;
        // An ignored radius measures as none.
        const float measuredRadius = refs.zeroRadius ? 0.0f : radius;
        // A circle of radius 0.5 over the root gives 0.5, or 0 if its radius is ignored; a circle
        // off the root or any other body gives -1.
        spot.rootCircleRadius = refs.circle && refs.circle->IsOverRoot() && measuredRadius >= 0 ? measuredRadius : -1;
    }
    return _spots;
}

const SpotGrid* UnitList::GridFor(const Vec3& center, float range) const {
    const std::vector<Spot>& spots = GetSpots();
    // Relies on the box that GetSpots has just brought up to date. When the answer is no, the grid
    // stays marked stale and costs nothing.
    if (!SpotGrid::IsWorthIt(_spotsMin, _spotsMax, _spotsMaxBoundingRadius, center, range)) return nullptr;
    if (std::exchange(_badGrid, false)) {
        _gridEntries.resize(spots.size());
        for (size_t slot = 0; slot < spots.size(); ++slot) {
            // Entries are indexed by slot, so the empty slot 0 gets one too, marked as not
            // present.
            _gridEntries[slot] = {.pos = GetSpotRootPos(static_cast<int>(slot)),
                                  .boundingRadius = spots[slot].boundingRadius,
                                  .present = _units[slot] != nullptr};
        }
        _grid.Build(_gridEntries);
    }
    return &_grid;
}

SpotGrid::Walk UnitList::SlotsNear(const Vec3& center, float range, int extraSlot) const {
    const SpotGrid* grid = GridFor(center, range);
    // The walk without a grid needs no extraSlot, as it covers every slot anyway.
    return grid ? grid->SlotsNear(center, range, extraSlot) : SpotGrid::Walk(nullptr, static_cast<int>(_spots.size()));
}

SpotGrid::Walk UnitList::SlotsInReach(const Vec3& center, float range, int extraSlot) const {
    const SpotGrid* grid = GridFor(center, range);
    // Without a grid the slots beyond reach are not left out, so the caller must still test each
    // spot.
    return grid ? grid->SlotsInReach(center, range, extraSlot)
                : SpotGrid::Walk(nullptr, static_cast<int>(_spots.size()));
}

}  // namespace Ostrevan::Ingame::Model
