/*
 * Lays out and clears the boss room, a rectangle of blocks with a ring of wall around it. One
 * shared walk over the rectangle takes handlers for the ring, the inside and the wave base block,
 * and it runs in two flavours. The data flavour writes block types, trap flags and the `_bossRoom`
 * mark, while the other only switches the mark that keeps a block out of saving.
 * `TryGetBossRoomWallRange` finds the rectangle again from the `_bossRoom` marks, so it depends on
 * the data flavour having run before.
 */
#include "battle/setup/records/map_setting.h"

#include "engine/base/log.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using BlockType = MapBlockSetting::BlockType;

// Leaves `_bossRoom` as it is, so a wave base inside the room still counts as part of it after
// this handler has run last.
void SetWaveBaseBlockData(MapBlockSetting* block) {
    if (!block) return;
    block->_initType = block->_finalType = BlockType::Ground;
    block->_hasTrap = block->_hasTrapChanged = false;
}

void SetBossRoomBlockData(MapBlockSetting* block) {
    SetWaveBaseBlockData(block);
    if (block) block->_bossRoom = true;
}

// Serves both as the ring's handler and as the eraser of a whole room. Dropping `_bossRoom` keeps
// the ring out of the range search, which would otherwise grow by one block each time it was
// repeated.
void ClearBossRoomWallBlockData(MapBlockSetting* block) {
    if (!block) return;
    block->_initType = block->_finalType = BlockType::Wall;
    block->_bossRoom = block->_hasTrap = block->_hasTrapChanged = false;
}

// The room is made anew from the wave base whenever a map is loaded, so its blocks are not saved.
void SetBossRoomBlock(MapBlockSetting* block) {
    if (block) block->SetNoSaveBlockType(true);
}

void ClearBossRoomWallBlock(MapBlockSetting* block) {
    if (block) block->SetNoSaveBlockType(false);
}

}  // namespace

// The marks cover just the inside, so the range is widened by one block on each side to take in
// the ring. Marks at x 3 to 6 give 2 to 7, and marks that begin at x 0 still give 0, because the
// result is held within the grid.
bool MapSetting::TryGetBossRoomWallRange(int& blockIdMin_x, int& blockIdMax_x, int& blockIdMin_z, int& blockIdMax_z) {
    const auto isBossRoom = [](const MapBlockSetting& block) { return block._bossRoom; };
    if (!TryGetBlockRange(isBossRoom, blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z)) return false;
    blockIdMin_x = std::max(blockIdMin_x - 1, 0);
    blockIdMin_z = std::max(blockIdMin_z - 1, 0);
    blockIdMax_x = std::min(blockIdMax_x + 1, _blockArr.sizeX() - 1);
    blockIdMax_z = std::min(blockIdMax_z + 1, _blockArr.sizeZ() - 1);
    return true;
}

// Both bounds are inclusive and are clamped to the grid, and a minimum above its maximum makes no
// calls. The handler gets the cell's pointer as it stands, null for an empty cell, which is why
// the block handlers test it.
void MapSetting::ForEachCell(int min_x, int max_x, int min_z, int max_z, const BlockHandler& handler) {
    if (!GetBlockArr()) return;
    for (int x = std::min(max_x, _blockArr.sizeX() - 1); x >= std::max(min_x, 0); --x) {
        for (int z = std::min(max_z, _blockArr.sizeZ() - 1); z >= std::max(min_z, 0); --z) handler(_blockArr(x, z));
    }
}

void MapSetting::SetBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                                 int waveBaseBlockId_x, int waveBaseBlockId_z, const BlockHandler& outerBlockHandler,
                                 const BlockHandler& innerBlockHandler, const BlockHandler& waveBaseBlockHandler) {
    // The corners belong to two sides and are handled twice, so an outer handler must give the
    // same result when repeated. For x 2 to 6 and z 1 to 5 the ring has 16 cells and gets 20
    // calls, and the inside is x 3 to 5 and z 2 to 4.
    for (const int x : {blockIdMin_x, blockIdMax_x}) ForEachCell(x, x, blockIdMin_z, blockIdMax_z, outerBlockHandler);
    for (const int z : {blockIdMin_z, blockIdMax_z}) ForEachCell(blockIdMin_x, blockIdMax_x, z, z, outerBlockHandler);
    ForEachCell(blockIdMin_x + 1, blockIdMax_x - 1, blockIdMin_z + 1, blockIdMax_z - 1, innerBlockHandler);
    // Comes last so that the wave base wins over whatever the ring or the inside wrote to the same
    // block.
    waveBaseBlockHandler(GetBlock(waveBaseBlockId_x, waveBaseBlockId_z));
}

void MapSetting::SetBossRoomWallData(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                                     int waveBaseBlockId_x, int waveBaseBlockId_z) {
    SetBossRoomWall(blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z, waveBaseBlockId_x, waveBaseBlockId_z,
                    ClearBossRoomWallBlockData, SetBossRoomBlockData, SetWaveBaseBlockData);
}

// Changes no type or trap. The inside and the wave base become unsaved while the ring is saved
// again, and `GetBlockTypeString` goes by that mark.
void MapSetting::SetBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                                 int waveBaseBlockId_x, int waveBaseBlockId_z) {
    SetBossRoomWall(blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z, waveBaseBlockId_x, waveBaseBlockId_z,
                    ClearBossRoomWallBlock, SetBossRoomBlock, SetBossRoomBlock);
}

void MapSetting::ClearBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z,
                                   const BlockHandler& blockHandler) {
    ForEachCell(blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z, blockHandler);
}

void MapSetting::ClearBossRoomWall(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z) {
    ClearBossRoomWall(blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z, ClearBossRoomWallBlock);
}

// Turns the whole rectangle into wall, the former inside included, and not just the ring.
void MapSetting::ClearBossRoomWallData(int blockIdMin_x, int blockIdMax_x, int blockIdMin_z, int blockIdMax_z) {
    ClearBossRoomWall(blockIdMin_x, blockIdMax_x, blockIdMin_z, blockIdMax_z, ClearBossRoomWallBlockData);
}

// Lifts the no-save mark across the map without needing a range; block types and `_bossRoom` marks
// stay.
void MapSetting::ClearAllBossRoomWalls() {
    ForEachBlock([](MapBlockSetting& block) { ClearBossRoomWallBlock(&block); });
}

// Goes by the no-save mark and not by `_bossRoom`, so it shows the outcome of the pass that sets
// the marks.
void MapSetting::DumpBossRoomWall(std::string_view title) {
    std::string text = title.empty() ? std::string() : fmt::format("{}\n", title);
    ForEachBlock([&](const MapBlockSetting& block) {
        if (block.IsNoSaveBlockType()) text += fmt::format(" {},{}", block._id_x, block._id_z);
    });
    Log::Info("{}", text);
}

}  // namespace Ostrevan::Ingame::Setting
