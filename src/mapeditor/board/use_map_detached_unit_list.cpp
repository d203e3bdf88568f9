/*
 * Keeps the list of loose units in step with a flag on each board cell that tells whether one of
 * them stands there. Add raises the flag of the block it is handed, and Pop lowers it once the
 * cell's last listed unit has gone. A listed unit that changes cell leaves the flags as they were
 * until UpdateHasDetachedUnits rebuilds them from the units' present cells.
 */
#include "mapeditor/board/use_map_detached_unit_list.h"

#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"

namespace Ostrevan::Ingame::UseMap {

UseMapDetachedUnitList::UseMapDetachedUnitList(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr)
    : UseMapUnitList(unitMngr), _blockArr(blockArr) {}

void UseMapDetachedUnitList::Add(UseMapUnit* unit, UseMapBlock* block) {
    if (!unit) return;
    UseMapUnitList::Add(unit);
    if (block) block->SetHasDetachedUnits(true);
}

bool UseMapDetachedUnitList::Pop(UseMapUnit* unit) {
    if (!unit || unit->IsAttached()) return false;
    if (!UseMapUnitList::Pop(unit)) return false;
    UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr;
    if (!block) return true;
    // The unit has already left the list, so a match is another unit on its cell. With a trap and
    // a ground piece on one cell, popping the first keeps the flag and popping the second lowers
    // it.
    for (UseMapUnit* other = GetNext(nullptr); other; other = GetNext(other)) {
        if (other->GetBlockX() == unit->GetBlockX() && other->GetBlockZ() == unit->GetBlockZ()) return true;
    }
    block->SetHasDetachedUnits(false);
    return true;
}

void UseMapDetachedUnitList::ClearAllHasDetachedUnits() {
    if (!_blockArr) return;
    for (const std::unique_ptr<UseMapBlock>& block : _blockArr->GetBlocks()) {
        if (block) block->SetHasDetachedUnits(false);
    }
}

void UseMapDetachedUnitList::PopUnitsInBossRoomWall() {
    // Flags start lowered and are raised again only for units that stay, so a cell that loses all
    // its units ends up lowered.
    ClearAllHasDetachedUnits();
    UseMapUnit* prev = nullptr;
    while (UseMapUnit* unit = GetNext(prev)) {
        if (unit->IsInBossRoomWall()) {
            // prev stays where it is, because its successor is now the unit behind the removed
            // one.
            PopNext(prev);
            continue;
        }
        if (UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr) block->SetHasDetachedUnits(true);
        prev = unit;
    }
}

void UseMapDetachedUnitList::UpdateHasDetachedUnits() {
    ClearAllHasDetachedUnits();
    for (UseMapUnit* unit = GetNext(nullptr); unit; unit = GetNext(unit)) {
        if (UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr) block->SetHasDetachedUnits(true);
    }
}

void UseMapDetachedUnitList::GetTouchedUnit(const Ray& ray, UseMapUnit*& minDistUnit, float& minDist) {
    bool found = false;
    for (UseMapUnit* unit = GetNext(nullptr); unit; unit = GetNext(unit)) {
        float dist = 0;
        // With no unit passed in, the first hit counts whatever minDist holds.
        if (unit->IntersectRay(ray, dist) && (!minDistUnit || dist < minDist)) {
            minDistUnit = unit;
            minDist = dist;
            found = true;
        }
    }
    if (!found || !minDistUnit->IsUnitType(UseMapUnitMaker::TypeMask_Terrain)) return;
    // A trap carried over a lifted ground piece is what the finger means, even when the ground piece is nearer.
    for (UseMapUnit* unit = GetNext(nullptr); unit; unit = GetNext(unit)) {
        if (unit->IsUnitType(UseMapUnitMaker::TypeMask_Terrain)) continue;
        if (unit->GetBlockX() != minDistUnit->GetBlockX() || unit->GetBlockZ() != minDistUnit->GetBlockZ()) continue;
        // minDist keeps the ground piece's distance, not the trap's.
        minDistUnit = unit;
        return;
    }
}

}  // namespace Ostrevan::Ingame::UseMap
