/*
 * Lists each occupied cell once and, while looking for the unit nearest along a ray, weeds out the
 * cells that have lost theirs.
 */
#include "mapeditor/board/use_map_block_list.h"

#include "mapeditor/board/use_map_block.h"
#include "mapeditor/units/use_map_unit.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapBlockList::AddBlock(UseMapBlock* block) {
    if (!block || block->IsOnUnitAttachedBlockList()) return;
    block->SetOnUnitAttachedBlockList(true);
    Add(block);
}

void UseMapBlockList::GetTouchedUnit(const Ray& ray, UseMapUnit*& minDistUnit, float& minDist) {
    UseMapBlock* prev = nullptr;
    while (UseMapBlock* block = GetNext(prev)) {
        UseMapUnit* unit = block->GetAttachedUnit();
        if (!unit) {
            // Clearing the flag lets AddBlock list the cell again later. prev stays where it is,
            // because the entry after the dropped one now follows it.
            block->SetOnUnitAttachedBlockList(false);
            PopNext(prev);
            continue;
        }
        float dist = 0;
        if (unit->IntersectRay(ray, dist) && (!minDistUnit || dist < minDist)) {
            minDistUnit = unit;
            minDist = dist;
        }
        prev = block;
    }
}

}  // namespace Ostrevan::Ingame::UseMap
