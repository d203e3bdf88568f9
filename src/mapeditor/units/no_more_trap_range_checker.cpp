#include "mapeditor/units/no_more_trap_range_checker.h"

#include <algorithm>

#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

bool NoMoreTrapRangeChecker::HasBlocks() const {
    return _blockArr && _blockArr->HasBlocks();
}

void NoMoreTrapRangeChecker::InitNoMoreTrapCount() {
    if (!_badNoMoreTrapCount || !HasBlocks()) return;
    _badNoMoreTrapCount = false;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr ? _unitMngr->GetUnitMakerMngr() : nullptr;
    const int makerCount = makerMngr ? makerMngr->GetUnitMakerCount() : 0;
    for (int x = 0; x < _blockArr->GetBlockCount_x(); ++x)
        for (int z = 0; z < _blockArr->GetBlockCount_z(); ++z)
            if (UseMapBlock* block = _blockArr->GetBlock(x, z)) block->ResetNoMoreTrapCount(makerCount);
    for (int x = _blockArr->GetBlockCount_x() - 1; x >= 0; --x)
        for (int z = _blockArr->GetBlockCount_z() - 1; z >= 0; --z) {
            const UseMapBlock* block = _blockArr->GetBlock(x, z);
            if (block && block->GetAttachedUnit()) AddNoMoreTrapCount(block->GetAttachedUnit(), 1);
        }
}

void NoMoreTrapRangeChecker::GetNoMoreTrapOnOffArrIndexs(bool forIdX, int blockId, const NoMoreTrapRange* range,
                                                         int& min, int& max, int& offsetToBlockId) const {
    const int len = forIdX ? range->GetLenX() : range->GetLenZ();
    const int boardSize = forIdX ? _blockArr->GetBlockCount_x() : _blockArr->GetBlockCount_z();
    offsetToBlockId = blockId + (forIdX ? range->GetCenterToMinX() : range->GetCenterToMinZ());
    min = 0;
    max = len - 1;
    if (offsetToBlockId < 0) min = -offsetToBlockId;
    if (offsetToBlockId + max > boardSize - 1) max = boardSize - offsetToBlockId - 1;
}

void NoMoreTrapRangeChecker::AddNoMoreTrapCount(const UseMapUnit* unit, int value) {
    if (!unit || !HasBlocks()) return;
    const NoMoreTrapRange* range = unit->GetNoMoreTrapRange();
    if (!range || range->GetLenX() <= 0 || range->GetLenZ() <= 0) return;
    const int unitX = unit->GetBlockX();
    const int unitZ = unit->GetBlockZ();
    int minX = 0, maxX = 0, offsetX = 0, minZ = 0, maxZ = 0, offsetZ = 0;
    GetNoMoreTrapOnOffArrIndexs(true, unitX, range, minX, maxX, offsetX);
    GetNoMoreTrapOnOffArrIndexs(false, unitZ, range, minZ, maxZ, offsetZ);
    for (int i = maxX; i >= minX; --i)
        for (int j = maxZ; j >= minZ; --j) {
            if (!range->GetOnOff(i, j)) continue;
            const int x = offsetX + i;
            const int z = offsetZ + j;
            if (x == unitX && z == unitZ) continue;
            if (UseMapBlock* block = _blockArr->GetBlock(x, z))
                block->AddNoMoreTrapCount(unit->GetMaker(), value, unitX, unitZ);
        }
}

bool NoMoreTrapRangeChecker::TryFindTrapsInNoMoreRange(const UseMapUnitMaker* unitMaker, int rotationCount,
                                                       const UseMapBlock* block, bool showNoMoreWarning) const {
    if (!unitMaker || !block || !HasBlocks()) return false;
    const NoMoreTrapRange* range = unitMaker->GetNoMoreTrapRange(rotationCount);
    if (!range || range->GetLenX() <= 0 || range->GetLenZ() <= 0) return false;
    int minX = 0, maxX = 0, offsetX = 0, minZ = 0, maxZ = 0, offsetZ = 0;
    GetNoMoreTrapOnOffArrIndexs(true, block->GetX(), range, minX, maxX, offsetX);
    GetNoMoreTrapOnOffArrIndexs(false, block->GetZ(), range, minZ, maxZ, offsetZ);
    bool found = false;
    for (int i = maxX; i >= minX; --i)
        for (int j = maxZ; j >= minZ; --j) {
            if (!range->GetOnOff(i, j)) continue;
            const UseMapBlock* other = _blockArr->GetBlock(offsetX + i, offsetZ + j);
            if (!other || other == block || !other->GetAttachedUnit()) continue;
            UseMapUnit* unit = other->GetAttachedUnit();
            if (!UseMapBlock::NeedCheckNoMoreTrapLimit(unit->GetMaker(), unitMaker)) continue;
            if (!showNoMoreWarning) return true;
            found = true;
            if (UseMapUnit::UnitHandle* view = unit->GetView()) view->ShowNoMoreTrapWarning();
        }
    return found;
}

void NoMoreTrapRangeChecker::UpdateNoMoreTrapCounter(UseMapBlock* block, const UseMapUnitMaker* unitMaker,
                                                     bool showNoMoreWarning) const {
    if (!block || !HasBlocks()) return;
    NoMoreTrapCount* counter = block->GetNoMoreTrapCount(unitMaker, false);
    if (!counter || !counter->valid || counter->count <= 0) return;
    const int oldMinX = counter->min_x, oldMaxX = counter->max_x;
    const int oldMinZ = counter->min_z, oldMaxZ = counter->max_z;
    counter->SetRange(block->GetX(), block->GetX(), block->GetZ(), block->GetZ());
    const int fromX = std::max(oldMinX, 0), toX = std::min(oldMaxX, _blockArr->GetBlockCount_x() - 1);
    const int fromZ = std::max(oldMinZ, 0), toZ = std::min(oldMaxZ, _blockArr->GetBlockCount_z() - 1);
    for (int x = toX; x >= fromX; --x)
        for (int z = toZ; z >= fromZ; --z) {
            const UseMapBlock* other = _blockArr->GetBlock(x, z);
            if (!other || other == block || !other->GetAttachedUnit()) continue;
            UseMapUnit* unit = other->GetAttachedUnit();
            if (block->GetNoMoreTrapCount(unit->GetMaker(), false) != counter) continue;
            if (!unit->IsNoMoreTrapBlock(block->GetX(), block->GetZ())) continue;
            counter->AddRange(x, z);
            if (!showNoMoreWarning) continue;
            if (UseMapUnit::UnitHandle* view = unit->GetView()) view->ShowNoMoreTrapWarning();
        }
}

}  // namespace Ostrevan::Ingame::UseMap
