/*
 * Finds blocks by id or position and changes their types, traps, locks, floors and slopes. A
 * position becomes a pair of ids, and these pick a cell of the grid that GetBlockArr gathers on
 * first use. Edits write to the block's initial and final state or to the final one alone, and
 * ClearAllBlockChanges later copies the initial state back over the final one.
 */
#include "battle/setup/records/map_setting.h"

#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {

void MapSetting::Check(std::vector<std::string>& problems) const {
    // GetBlockIdForPos divides by the block length, which is the product of these two.
    if (tileLen_x <= 0.0f || tileLen_z <= 0.0f || tileCountPerBlock_x < 1 || tileCountPerBlock_z < 1) {
        problems.push_back("tiles need a length, and blocks at least one tile");
    }
    // An empty form is no problem, as a stage that is not baked has none.
    if (!_blockByteArrs.empty() && !FitsGrid(_blockByteArrs))
        problems.push_back("the stored blocks do not match the block counts");
}

int MapSetting::GetBlockIdForPos(bool forIdX, float pos) const {
    constexpr float kMaxId = 2e9f;
    const float offset = pos - (forIdX ? GetMinPos_x() : GetMinPos_z());
    const float id = offset / (forIdX ? GetBlockLen_x() : GetBlockLen_z());
    // The limit stays below the largest int, about 2.147e9, because converting a larger float is
    // undefined. No cell has the id -1, so a lookup with it ends in null.
    if (!std::isfinite(id) || std::abs(id) > kMaxId) return -1;
    // The conversion drops the fraction towards 0, so ids before the grid need one less. With 4
    // blocks of length 2 the grid starts at -4: position 0.5 gives 4.5 / 2 = 2.25, block 2, while
    // -4.5 gives -0.25, which becomes 0 and then -1.
    return ToInt(id) - (offset < 0.0f ? 1 : 0);
}

const MapSetting::BlockGrid* MapSetting::GetBlockArr(bool) {
    // Gathering runs once, with the block counts of that moment, so set them before the first
    // lookup.
    if (!std::exchange(_hasBlockArr, true)) {
        _blockArr = BlockGrid(blockCount_x, blockCount_z);
        for (MapBlockSetting* block : node()->GetComponentsInChildren<MapBlockSetting>(true)) {
            // The first block to claim a cell keeps it. A later one with the same ids, or one
            // outside the grid, is destroyed with its node.
            if (_blockArr.Contains(block->_id_x, block->_id_z) && !_blockArr(block->_id_x, block->_id_z)) {
                _blockArr(block->_id_x, block->_id_z) = block;
            } else {
                Destroy(block->node());
            }
        }
    }
    return _blockArr.empty() ? nullptr : &_blockArr;
}

MapBlockSetting* MapSetting::GetBlock(int blockId_x, int blockId_z) {
    return GetBlockArr() && _blockArr.Contains(blockId_x, blockId_z) ? _blockArr(blockId_x, blockId_z) : nullptr;
}

MapBlockSetting* MapSetting::GetBlock(const Vec3& pos) {
    return GetBlock(GetBlockIdForPos(true, pos.x), GetBlockIdForPos(false, pos.z));
}

MapBlockSetting* MapSetting::GetBlockData(const Vec3& pos, int floorMin, int floorMax) {
    MapBlockSetting* block = GetBlock(pos);
    return block && floorMin <= block->GetFloor() && block->GetFloor() <= floorMax ? block : nullptr;
}

// The maxima can start at 0 because ids in the grid are not negative, but a minimum started at 0
// would stay there, so the first match sets it. Matches at 3 and 5 give 3 to 5; no match gives
// false and zeros.
bool MapSetting::TryGetBlockRange(bool (*counts)(const MapBlockSetting&), int& min_x, int& max_x, int& min_z,
                                  int& max_z) {
    min_x = max_x = min_z = max_z = 0;
    bool found = false;
    ForEachBlock([&](const MapBlockSetting& block) {
        if (!counts(block)) return;
        min_x = found ? std::min(min_x, block._id_x) : block._id_x;
        min_z = found ? std::min(min_z, block._id_z) : block._id_z;
        max_x = std::max(max_x, block._id_x);
        max_z = std::max(max_z, block._id_z);
        found = true;
    });
    return found;
}

bool MapSetting::TryGetGroundRange(float& posMin_x, float& posMax_x, float& posMin_z, float& posMax_z) {
    posMin_x = posMax_x = posMin_z = posMax_z = 0.0f;
    const auto isGround = [](const MapBlockSetting& block) { return block._finalType == BlockType::Ground; };
    int min_x, max_x, min_z, max_z;
    if (!TryGetBlockRange(isGround, min_x, max_x, min_z, max_z)) return false;
    posMin_x = GetBlockStart_x(min_x);
    // The far edge is the start of the next block. With blocks of length 2 and a grid from -4,
    // ground in ids 1 to 2 spans -2 to 2.
    posMax_x = GetBlockStart_x(max_x + 1);
    posMin_z = GetBlockStart_z(min_z);
    posMax_z = GetBlockStart_z(max_z + 1);
    return true;
}

void MapSetting::UpdateBlockSiblingIndex() {
    int index = 0;
    for (int x = 0; x < blockCount_x; ++x) {
        for (int z = 0; z < blockCount_z; ++z) {
            // Empty cells use up no index, so the numbering has no gaps.
            if (MapBlockSetting* block = GetBlock(x, z)) block->node()->SetSiblingIndex(index++);
        }
    }
}

// The new type outlives ClearAllBlockChanges, as the initial one changes too. A block with a
// locked type is left alone.
void MapSetting::ChangeBlockTypeData(int blockId_x, int blockId_z, BlockType blockType) {
    MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    if (block && block->_canChangeType) block->_initType = block->_finalType = blockType;
}

void MapSetting::ChangeBlockType(int blockId_x, int blockId_z, BlockType blockType) {
    MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    if (block && block->_canChangeType) block->_finalType = blockType;
}

void MapSetting::ChangeTrapOnOffData(int blockId_x, int blockId_z, bool onOff) {
    if (MapBlockSetting* block = GetBlock(blockId_x, blockId_z)) block->_hasTrap = block->_hasTrapChanged = onOff;
}

void MapSetting::ChangeTrapOnOffData(const Vec3& pos, bool onOff) {
    if (MapBlockSetting* block = GetBlock(pos)) block->_hasTrap = block->_hasTrapChanged = onOff;
}

// _hasTrap keeps the old value, from which ClearAllBlockChanges can restore the mark.
void MapSetting::ChangeTrapOnOff(int blockId_x, int blockId_z, bool onOff) {
    if (MapBlockSetting* block = GetBlock(blockId_x, blockId_z)) block->_hasTrapChanged = onOff;
}

void MapSetting::ChangeTrapOnOff(const Vec3& pos, bool onOff) {
    MapBlockSetting* block = GetBlock(pos);
    if (!block) return;
    block->_hasTrapChanged = onOff;
    ApplyBlockChangeToView(block->_id_x, block->_id_z);
}

void MapSetting::ChangeFloatingTrapOnOff(int blockId_x, int blockId_z, bool onOff) {
    if (MapBlockSetting* block = GetBlock(blockId_x, blockId_z)) block->_hasFloatingTrapChanged = onOff;
}

void MapSetting::SetNoChangeByUser(bool onOff) {
    ForEachBlock([onOff](MapBlockSetting& block) { block.SetNoChangeByUser(onOff); });
}

void MapSetting::SetNoTrapByUser(bool onOff) {
    ForEachBlock([onOff](MapBlockSetting& block) { block.SetNoTrapByUser(onOff); });
}

void MapSetting::SetNoTrapByUser(int blockId_x, int blockId_z, bool onOff) {
    if (MapBlockSetting* block = GetBlock(blockId_x, blockId_z)) block->SetNoTrapByUser(onOff);
}

bool MapSetting::CanUserTrap(int blockId_x, int blockId_z) {
    const MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    return block && block->CanUserTrap();
}

void MapSetting::ChangeBlockFloorData(int blockId_x, int blockId_z, int floor) {
    if (MapBlockSetting* block = GetBlock(blockId_x, blockId_z))
        block->_initFloorInfo.floor = block->_finalFloorInfo.floor = floor;
}

void MapSetting::ChangeBlockSlopeData(int blockId_x, int blockId_z, int maxSlopePieceNumber, int slopePieceNumber,
                                      int slopeDir) {
    MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    if (!block) return;
    block->_initFloorInfo.SetSlope(maxSlopePieceNumber, slopePieceNumber, slopeDir);
    block->_finalFloorInfo.SetSlope(maxSlopePieceNumber, slopePieceNumber, slopeDir);
}

void MapSetting::ResetAllBlockData() {
    ForEachBlock([](MapBlockSetting& block) {
        // A block with a locked type keeps it, yet still loses its trap, floor and slope below.
        if (block._canChangeType) block._initType = block._finalType = BlockType::Wall;
        block._hasTrap = block._hasTrapChanged = false;
        block._initFloorInfo = block._finalFloorInfo = {};
    });
}

void MapSetting::ClearAllBlockChanges() {
    ForEachBlock([](MapBlockSetting& block) {
        block._finalType = block._initType;
        block._hasTrapChanged = block._hasTrap;
        // Floating traps have no initial mark to return to, so they go off.
        block._hasFloatingTrapChanged = false;
        block._finalFloorInfo = block._initFloorInfo;
    });
}

}  // namespace Ostrevan::Ingame::Setting
