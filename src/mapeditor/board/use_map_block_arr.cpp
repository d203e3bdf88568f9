/*
 * Builds the board's cells once from the size of the stage grid and finds them by coordinates or
 * by unit. The array keeps its size after construction, so block pointers stay valid as long as it
 * lives. A lookup outside the grid gives null, which callers must handle.
 */
#include "mapeditor/board/use_map_block_arr.h"

#include "battle/setup/records/map_setting.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/units/use_map_unit.h"

namespace Ostrevan::Ingame::UseMap {

UseMapBlockArr::UseMapBlockArr(Setting::MapSetting* mapSetting, UseMapBoardView* boardView) {
    if (!mapSetting) return;
    // A negative size counts as 0 and leaves the board empty.
    _blockCount_x = std::max(mapSetting->blockCount_x, 0);
    _blockCount_z = std::max(mapSetting->blockCount_z, 0);
    _blocks.resize(static_cast<size_t>(_blockCount_x) * static_cast<size_t>(_blockCount_z));
    for (int x = _blockCount_x - 1; x >= 0; --x) {
        for (int z = _blockCount_z - 1; z >= 0; --z) {
            _blocks[static_cast<size_t>(x) * _blockCount_z + z] =
                std::make_unique<UseMapBlock>(x, z, mapSetting, boardView);
        }
    }
}

UseMapBlockArr::~UseMapBlockArr() = default;

UseMapBlock* UseMapBlockArr::GetBlock(int x, int z) const {
    if (x < 0 || z < 0 || x >= _blockCount_x || z >= _blockCount_z || _blocks.empty()) return nullptr;
    // With 3 cells along z, cell (2, 1) sits at 2 * 3 + 1 = 7.
    return _blocks[static_cast<size_t>(x) * _blockCount_z + z].get();
}

UseMapUnit* UseMapBlockArr::GetBlockUnit(int x, int z) const {
    UseMapBlock* block = GetBlock(x, z);
    return block ? block->GetUnit() : nullptr;
}

UseMapBlock* UseMapBlockArr::GetUnitBlock(const UseMapUnit* unit) const {
    return unit ? GetBlock(unit->GetBlockX(), unit->GetBlockZ()) : nullptr;
}

}  // namespace Ostrevan::Ingame::UseMap
