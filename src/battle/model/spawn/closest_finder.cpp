/*
 * Searches a tile grid outwards from a set of start units until it meets a tile covered by a
 * target unit. Callers set the pools, make nodes, refresh them with UpdateNodePos so that they
 * hold tile bounds, and then call FindClosest. That call paints a grid of marks, seeds a first
 * front around the starts and spreads it step by step. The mark grid, the two position lists and
 * _found are the state these steps share.
 */
#include "battle/model/spawn/closest_finder.h"

#include <algorithm>

#include "battle/model/common/model_handler.h"
#include "battle/model/control/recycle.h"
#include "battle/model/control/unit_actions.h"
#include "battle/model/tilemap/tile_grid.h"
#include "battle/model/tilemap/tile_ranges.h"
#include "battle/model/units/trap.h"
#include "battle/model/units/unit.h"

namespace Ostrevan::Ingame::Model {

void ClosestFinder::Node::Set(Unit* unit) {
    _unitCache.SetUnit(unit);
    // The bounds are unknown until UpdatePos runs, so a new node takes no part in a search yet.
    valid = false;
    _alive = true;
}

void ClosestFinder::Node::Clear() {
    _unitCache.Clear();
    valid = _alive = false;
}

void ClosestFinder::Node::UpdatePos() {
    if (!_alive) return;
    const Unit* unit = GetUnit();
    // Clearing turns _alive off, which makes UpdateNodePos recycle the node in the same pass.
    if (IsDead(unit)) return Clear();
    // A unit in this state keeps its node but is skipped by searches; a later update can make it
    // valid again.
    valid = !unit->IsFlagOn(UnitFlag::State_NonAliveOrVegetable);
    if (!valid) return;

    // A trap that has a range counts by that range, which is already in tiles, and not by its
    // position and body radius.
    if (const TrapRange* range = unit->GetTrap() ? unit->GetTrap()->GetTrapRange() : nullptr) {
        min_x = range->min_x;
        max_x = range->max_x;
        min_z = range->min_z;
        max_z = range->max_z;
        return;
    }
    IModelHandler* model = ModelHandler::instance();
    const int world = unit->GetWorldMask();
    const Vec3& pos = unit->GetPhy()->GetRootPos();
    const float radius = unit->GetPhy()->GetBodyRadius();
    min_x = model->GetTileIdForPos(world, true, pos.x - radius, false);
    max_x = model->GetTileIdForPos(world, true, pos.x + radius, true);
    min_z = model->GetTileIdForPos(world, false, pos.z - radius, false);
    max_z = model->GetTileIdForPos(world, false, pos.z + radius, true);
}

void ClosestFinder::SetItemPool(LinkedListNodePool<Node>* nodePool, LinkedListNodePool<Pos>* posPool) {
    _nodePool = nodePool;
    _posPool = posPool;
}

ClosestFinder::Node* ClosestFinder::MakeNode(Unit* unit) {
    if (!_nodePool || IsDead(unit)) return nullptr;
    Node* node = _nodePool->MakeItem();
    node->Set(unit);
    return node;
}

// Uses the node pool unchecked, so SetItemPool must have been called before.
void ClosestFinder::UpdateNodePos(LinkedList<Node>& nodeList) {
    RecycleIf(nodeList, *_nodePool, [](Node& node) {
        node.UpdatePos();
        return !node.IsAlive();
    });
}

void ClosestFinder::ClearNodeList(LinkedList<Node>& nodeList) {
    RecycleAll(nodeList, *_nodePool);
}

ClosestFinder::Node* ClosestFinder::FindClosest(LinkedList<Node>& startList, LinkedList<Node>& targetList,
                                                const BoolGrid* onOff) {
    bool hasTarget = false;
    for (const Node* target : targetList) hasTarget |= target->valid;
    if (!hasTarget || !onOff || onOff->empty()) return nullptr;

    bool hasStart = false;
    for (Node* start : startList) {
        if (!start->valid) continue;
        // The bounds are cut to the grid in place, and UpdatePos sets them afresh. On a grid 40
        // wide, -2..3 becomes 0..3, while 42..45 becomes 42..39, an empty range that makes the
        // start invalid.
        start->min_x = std::max(start->min_x, 0);
        start->min_z = std::max(start->min_z, 0);
        start->max_x = std::min(start->max_x, onOff->sizeX() - 1);
        start->max_z = std::min(start->max_z, onOff->sizeZ() - 1);
        start->valid = start->min_x <= start->max_x && start->min_z <= start->max_z;
        hasStart |= start->valid;
    }
    if (!hasStart) return nullptr;

    FillMarks(*onOff, targetList);
    bool found = false;
    // Once one start touches a target the remaining ones are not seeded, so _found keeps that
    // tile.
    for (const Node* start : startList) found = found || (start->valid && Seed(*start));
    found = found || Spread();
    // A search that stops at a target can leave positions in both lists; they go back to the pool
    // here, so the next search begins with empty fronts.
    _posPool->Add(_posList1.PopAll());
    _posPool->Add(_posList2.PopAll());
    if (!found) return nullptr;

    // Where targets overlap on the found tile, the first in list order wins.
    for (Node* target : targetList) {
        const bool coversX = target->min_x <= _found.x && _found.x <= target->max_x;
        if (target->valid && coversX && target->min_z <= _found.z && _found.z <= target->max_z) return target;
    }
    return nullptr;
}

void ClosestFinder::FillMarks(const BoolGrid& onOff, const LinkedList<Node>& targetList) {
    const int sizeX = onOff.sizeX();
    const int sizeZ = onOff.sizeZ();
    if (_mark.sizeX() != sizeX || _mark.sizeZ() != sizeZ) _mark = Array2D<Mark>(sizeX, sizeZ);
    for (int x = 0; x < sizeX; ++x) {
        for (int z = 0; z < sizeZ; ++z) _mark(x, z) = onOff(x, z) ? Mark_On : Mark_Off;
    }

    // Targets are painted after the passable tiles, so a target on an impassable tile still gets
    // its mark. The bounds are cut for the loop alone and stay as they were in the node.
    for (const Node* target : targetList) {
        if (!target->valid) continue;
        for (int x = std::max(target->min_x, 0); x <= std::min(target->max_x, sizeX - 1); ++x) {
            for (int z = std::max(target->min_z, 0); z <= std::min(target->max_z, sizeZ - 1); ++z) {
                _mark(x, z) = Mark_Target;
            }
        }
    }
}

// Inner tiles are checked for a target but not queued, because a path out of the rectangle has to
// cross its rim. For bounds 2..5 on both axes, the 4 tiles at 3..4 are checked first, then the 12
// rim tiles are queued where passable. Corners are visited twice, and the second visit finds them
// already searched.
bool ClosestFinder::Seed(const Node& start) {
    for (int x = start.max_x - 1; x > start.min_x; --x) {
        for (int z = start.max_z - 1; z > start.min_z; --z) {
            if (Visit(x, z, /*spread=*/false)) return true;
        }
    }
    for (int x = start.max_x; x >= start.min_x; --x) {
        if (Visit(x, start.min_z) || Visit(x, start.max_z)) return true;
    }
    for (int z = start.max_z; z >= start.min_z; --z) {
        if (Visit(start.min_x, z) || Visit(start.max_x, z)) return true;
    }
    return false;
}

bool ClosestFinder::Spread() {
    while (_posList1.GetHead()) {
        _posList2.Add(_posList1.PopAll());
        // Visit adds to _posList1, so the list walked here does not change. One front is finished
        // before the next begins, which makes the first target met the one with the fewest steps.
        for (const Pos* pos : _posList2) {
            const int x = pos->x;
            const int z = pos->z;
            if (Visit(x - 1, z) || Visit(x + 1, z) || Visit(x, z - 1) || Visit(x, z + 1)) return true;
        }
        _posPool->Add(_posList2.PopAll());
    }
    return false;
}

bool ClosestFinder::Visit(int x, int z, bool spread) {
    if (!_mark.Contains(x, z)) return false;
    // Marking the tile as searched on the first visit keeps it from being queued twice, which also
    // bounds the search by the size of the grid.
    const Mark mark = std::exchange(_mark(x, z), Mark_Searched);
    if (mark == Mark_Target) {
        _found.x = x;
        _found.z = z;
        return true;
    }
    if (mark == Mark_On && spread) {
        Pos* pos = _posPool->MakeItem();
        pos->x = x;
        pos->z = z;
        _posList1.Add(pos);
    }
    return false;
}

}  // namespace Ostrevan::Ingame::Model
