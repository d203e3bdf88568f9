#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "battle/model/units/spot_grid.h"
#include "battle/model/units/unit_flag.h"
#include "battle/model/units/unit_id.h"
#include "engine/math/math.h"

namespace Ostrevan::inline Engine {
struct AnimatorStep;
}

namespace Ostrevan::Ingame::GeoMath {
class HitCircle;
}

namespace Ostrevan::Ingame::Model {

class Unit;
struct UnitAnimWork;
struct UnitStepCounts;

// Walks a list of pointers from its last slot down and skips the empty ones, for use in a range-based for.
// The list may change under the walk: entries added are not visited, and after a visit that removed entries the
// walk goes on inside the shortened list.
template <class T>
class LastToFirst {
public:
    explicit LastToFirst(const std::vector<T*>& list) : _list(&list), _index(static_cast<int>(list.size())) { ++*this; }

    LastToFirst begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return _index < 0; }
    T* operator*() const { return (*_list)[_index]; }
    // The slot of the entry that the walk stands on.
    int Index() const { return _index; }

    LastToFirst& operator++() {
        _index = std::min(_index, static_cast<int>(_list->size())) - 1;
        while (_index >= 0 && !(*_list)[_index]) --_index;
        return *this;
    }

private:
    const std::vector<T*>* _list;
    int _index;
};

// The living units of a team, each in the slot that its id names. Slot 0 stays empty; there are no other gaps.
class UnitList {
public:
    UnitList(int worldMask, int allianceId, int teamId)
        : _worldMask(worldMask), _allianceId(allianceId), _teamId(teamId) {}

    int GetWorldMask() const { return _worldMask; }
    int GetAllianceId() const { return _allianceId; }
    int GetTeamId() const { return _teamId; }
    bool SharesWorld(int worldMask) const { return (_worldMask & worldMask) != 0; }
    const std::vector<Unit*>& GetUnits() const { return _units; }
    // The places of the units' animators in the world's table of steps, a slot each as in GetUnits, null for a unit
    // without one: the step's walk that runs the clips on reads these rather than the units.
    const std::vector<AnimatorStep*>& GetAnimatorSteps() const { return _animatorSteps; }
    // What the step's handling of the clips' events reads of each slot's unit before it opens the unit, as above.
    const std::vector<const UnitAnimWork*>& GetAnimWorks() const { return _animWorks; }
    // The counts of steps of each slot's unit, which the step's count moves on in the order of the walk.
    const std::vector<UnitStepCounts*>& GetStepCounts() const { return _stepCounts; }

    // Begins a life: the unit gets a new id.
    void AddToList(int ingameId, Unit* unit);
    // Ends a life: the id turns invalid and the last unit moves into the freed slot.
    void RemoveFromList(Unit* unit);
    // The unit living under `id`. An id that no longer matches its slot is made invalid.
    Unit* GetUnit(UnitId* id) const;
    // Takes the unit's flags into its spot; a unit calls it whenever they change while it is listed.
    void NoteFlags(const Unit& unit);
    // The flags of the slot's unit as its spot keeps them, which are current without a refresh of the spots.
    const UnitFlag& GetFlagsOf(int slot) const { return _spots[slot].flags; }
    // Whether a listed unit spawns others, so that a step's spawning passes a team by without a visit to each unit
    // where none does. A unit calls NoteSpawner whenever its spawner comes or goes while it is listed.
    bool HasUnitSpawners() const { return _unitSpawners > 0; }
    void NoteSpawner(bool had, bool has) { _unitSpawners += static_cast<int>(has) - static_cast<int>(had); }

    // Where the unit of each slot stands and what it is, for a scan over the whole team that would rather not visit
    // every unit: the part that a scan reads of every slot it passes, a line for two slots, so that a scan over slots
    // scattered through the list touches one line a slot. The spots of empty slots mean nothing but their empty id.
    struct alignas(32) Spot {
        // The root on the ground plane: its height is kept with the slot's refs.
        float x = 0;
        float z = 0;
        float boundingRadius = 0;
        // The radius of the lone circle over the root that is the unit's body, as nearly every unit's is, and 0 where
        // its radius is ignored: then the circle stands at the root on the ground, and a scan measures it from the
        // spot without visiting the unit's body. Below zero for any other body.
        float rootCircleRadius = -1;
        // The unit's flags and id, kept current as they change, so that a scan learns whether it may take the unit
        // without a visit to it. An empty slot has no id.
        UnitFlag flags;
        UnitId* id = nullptr;

        bool HasRootCircle() const { return rootCircleRadius >= 0; }
    };
    static_assert(sizeof(Spot) == 32);
    // What a scan reads of a slot only where it takes the unit or its body is not a circle over the root. What holds
    // for as long as the slot keeps its unit is taken when it is first seen there: the body when it is a lone circle,
    // whether its radius is ignored, and whether it is a gold box. The circle's position is worked out by its unit as
    // usual.
    struct SpotRefs {
        float rootY = 0;
        bool zeroRadius = false;
        bool goldBox = false;
        const Unit* unit = nullptr;
        const GeoMath::HitCircle* circle = nullptr;
    };
    const std::vector<Spot>& GetSpots() const;
    // The refs of each slot, as fresh as the spots were when last asked for.
    const std::vector<SpotRefs>& GetSpotRefs() const { return _spotRefs; }
    // The root of the slot's unit as its spot and refs keep it.
    Vec3 GetSpotRootPos(int slot) const { return {_spots[slot].x, _spotRefs[slot].rootY, _spots[slot].z}; }
    // The slots whose units may come within `range` of `center`, and `extraSlot`, for a scan that tests each slot's
    // spot: those of the team's grid, filed again with the spots when a query first needs it, or every slot where the
    // grid would spare too little.
    SpotGrid::Walk SlotsNear(const Vec3& center, float range, int extraSlot) const;
    // The same, less the slots whose spots are surely beyond `range` of `center` by SpotGrid::IsSurelyBeyond.
    SpotGrid::Walk SlotsInReach(const Vec3& center, float range, int extraSlot) const;

private:
    // The team's grid, filed again with the spots where they changed since, or null where a query around `center` is
    // better off scanning every slot.
    const SpotGrid* GridFor(const Vec3& center, float range) const;

    int _worldMask;
    int _allianceId;
    int _teamId;
    std::vector<Unit*> _units{nullptr};
    std::vector<AnimatorStep*> _animatorSteps{nullptr};  // Kept with the units' slots, as is the next.
    std::vector<const UnitAnimWork*> _animWorks{nullptr};
    std::vector<UnitStepCounts*> _stepCounts{nullptr};
    std::deque<UnitId> _ids;  // One for every life so far: references to ended lives still read them.
    // One a slot. The flags and ids are kept as units join, change and leave; the rest is copied from the units when
    // first asked for after a unit joined, left or moved.
    mutable std::vector<Spot> _spots = std::vector<Spot>(1);
    mutable std::vector<SpotRefs> _spotRefs = std::vector<SpotRefs>(1);
    mutable uint64_t _spotsRootMoveCount = 0;
    mutable bool _badSpots = true;
    // The box around the spots that are numbers, and the widest body, taken with them.
    mutable Vec3 _spotsMin{};
    mutable Vec3 _spotsMax{};
    mutable float _spotsMaxBoundingRadius = 0;
    mutable SpotGrid _grid;
    mutable std::vector<SpotGrid::Entry> _gridEntries;
    mutable bool _badGrid = true;
    int _unitSpawners = 0;  // The listed units that have a spawner.
};

}  // namespace Ostrevan::Ingame::Model
