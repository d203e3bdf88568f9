/*
 * Brings what is seen of the blocks in line with their data: position, the ground underneath, and
 * the border pieces from `mapBlockMaker`. `UpdateBlockView` does this for one block, and the other
 * updates call it for the whole map at once, spread over time, or for the surroundings of a
 * change. Wall and drop borders depend on the eight neighbours, so a change to one block can alter
 * the look of those around it.
 */
#include "battle/setup/records/map_setting.h"

#include "core/coroutine_timer.h"
#include "engine/render/static_batch.h"

namespace Ostrevan::Ingame::Setting {
namespace {

using BlockType = MapBlockSetting::BlockType;
using MainType = MapBlockMaker::PrefabMainType;
using SlopeType = MapBlockMaker::SlopeType;

// Beyond the grid, whatever is at the edge goes on.
bool LooksLike(const MapBlockSetting* block, BlockType type) {
    // A block with a changed trap matches no type, so walls and drops next to it show an edge
    // there.
    return !block || (!block->_hasTrapChanged && block->_finalType == type);
}

}  // namespace

void MapSetting::UpdateBlockTr(MapBlockSetting* block) const {
    if (!block) return;
    block->SetPos({GetBlockCenter_x(block->_id_x), GetBlockPosY(block), GetBlockCenter_z(block->_id_z)});
    // Blocks are stretched to the grid's cell size in x and z alone; height comes from the
    // position and the pieces underneath.
    block->SetScale({GetBlockLen_x(), 1.0f, GetBlockLen_z()});
}

void MapSetting::UpdateBlockView(MapBlockSetting* block) {
    if (!block) return;
    UpdateBlockTr(block);
    const FloorInfo& info = block->_finalFloorInfo;
    // Only ground is built up from below, and the other types pass 0 floors. This runs ahead of
    // the early return, so a block with a trap still gets it.
    block->UpdateUnderneath(mapBlockMaker, block->_finalType == BlockType::Ground ? info.floor : 0, blockLen_y);

    // A trap brings its own ground.
    if (!mapBlockMaker || block->_hasTrapChanged || block->_hasFloatingTrapChanged)
        return block->DestroyBorder(mapBlockMaker);

    const auto show = [&](MainType mainType, int borderType, SlopeType slopeType = SlopeType::None, int slopeDir = 0) {
        block->MakeBorder(info.floor, mapBlockMaker, mainType, borderType, slopeType, slopeDir);
    };
    // Slopes matter to ground blocks only; walls and drops ignore this value and choose their
    // piece by the neighbours.
    const SlopeType slopeType = MapBlockMaker::GetSlopeType(info.maxSlopePieceNumber, info.slopePieceNumber);
    switch (block->_finalType) {
        case BlockType::Wall: return show(MainType::Wall, GetWallBorderType(block));
        case BlockType::DeathFall: return show(MainType::Ground_Drop, GetGroundDropBorderType(block));
        case BlockType::Ground:
            if (slopeType == SlopeType::None) return show(MainType::Ground_Normal, 0);
            return show(MainType::Ground_Normal_Slope, 0, slopeType, info.slopeDir);
        default: return block->DestroyBorder(mapBlockMaker);
    }
}

bool MapSetting::IsNeighborWallView(const MapBlockSetting* neighborBlock) {
    return LooksLike(neighborBlock, BlockType::Wall);
}

bool MapSetting::IsNeighborGroundDropView(const MapBlockSetting* neighborBlock) {
    return LooksLike(neighborBlock, BlockType::DeathFall);
}

int MapSetting::GetWallBorderType(const MapBlockSetting* block) {
    return GetBorderType(block, IsNeighborWallView);
}

int MapSetting::GetGroundDropBorderType(const MapBlockSetting* block) {
    return GetBorderType(block, IsNeighborGroundDropView);
}

// The comparison is a plain function pointer, so one walk serves both walls and drops. Without a
// block or a maker there is no border to choose.
int MapSetting::GetBorderType(const MapBlockSetting* block, bool (*looksSame)(const MapBlockSetting*)) {
    if (!block || !mapBlockMaker) return BorderDir::None;
    const auto same = [&](int dx, int dz) { return looksSame(GetBlock(block->_id_x + dx, block->_id_z + dz)); };
    // The order is fixed by the callee: the row at z + 1 from low to high x, then the left and
    // right neighbours, then the row at z - 1.
    return MapBlockMaker::GetBorderType(same(-1, 1), same(0, 1), same(1, 1), same(-1, 0), same(1, 0), same(-1, -1),
                                        same(0, -1), same(1, -1));
}

void MapSetting::UpdateAllBlockViews() {
    ForEachBlock([this](MapBlockSetting& block) { UpdateBlockView(&block); });
}

void MapSetting::ResetAllBlockViews() {
    ClearAllBlockChanges();
    UpdateAllBlockViews();
}

Task MapSetting::UpdateAllBlockViewsAsync(CoroutineTimer* timer) {
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    for (int x = blockCount_x - 1; x >= 0; --x) {
        for (int z = blockCount_z - 1; z >= 0; --z) {
            co_await timer->YieldIfTimeOver();
            // The block is looked up after the wait, as the grid may have changed meanwhile, and
            // an empty cell is skipped by `UpdateBlockView`.
            UpdateBlockView(GetBlock(x, z));
        }
    }
}

Task MapSetting::ResetAllBlockViewsAsync(CoroutineTimer* timer) {
    // This method is no coroutine itself, so the changes are cleared at once in the call and only
    // the view updates are spread over time.
    ClearAllBlockChanges();
    return UpdateAllBlockViewsAsync(timer);
}

void MapSetting::ApplyBlockChangeToView(int blockId_x, int blockId_z) {
    const MapBlockSetting* block = GetBlock(blockId_x, blockId_z);
    if (!block || block->IsViewChangeOff()) return;
    // Covers the block and its eight neighbours, the same ones that `GetBorderType` compares.
    // Cells without a block are skipped.
    for (int z = blockId_z + 1; z >= blockId_z - 1; --z) {
        for (int x = blockId_x - 1; x <= blockId_x + 1; ++x) UpdateBlockView(GetBlock(x, z));
    }
}

void MapSetting::CombineMeshes() {
    // The blocks are told before their meshes are combined under the map's node.
    ForEachBlock([](MapBlockSetting& block) { block.SetBatched(); });
    StaticBatch::Combine(node());
}

// Swaps the source of the pieces and does nothing when the maker stays the same. Without `instant`
// the blocks stand bare until their views are next updated.
void MapSetting::ChangeMapBlockMaker(MapBlockMaker* newMaker, bool instant) {
    MapBlockMaker* oldMaker = mapBlockMaker;
    if (newMaker == oldMaker) return;
    // Set before the loop because `UpdateBlockView` reads the member; the old pieces are removed
    // through the pointer saved above.
    mapBlockMaker = newMaker;
    ForEachBlock([&](MapBlockSetting& block) {
        block.DestroyUnderneath(oldMaker, 0);
        block.DestroyBorder(oldMaker);
        if (instant) UpdateBlockView(&block);
    });
}

}  // namespace Ostrevan::Ingame::Setting
