/*
 * Moves a map's blocks between live nodes and two compact forms. The byte form holds the initial
 * state of the whole grid, and making it destroys the block nodes; restoring uses the bytes up and
 * can be spread over time with a timer. The text form holds the current types, traps, floors and
 * slopes relative to a pivot block, with a Get and an Apply method for each. Restoring checks the
 * grid size first, then makes the blocks, and only then applies the slopes.
 */
#include "battle/setup/records/map_setting.h"

#include <ranges>

#include "core/block_text.h"
#include "core/coroutine_timer.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::Setting {
namespace {

// Calls `apply` with every block of a block-position text that parses.
template <class Apply>
void ReadBlocks(std::string_view text, int pivotBlockX, int pivotBlockZ, Apply apply) {
    BlockPosReader reader(text, pivotBlockX, pivotBlockZ);
    int x, z;
    // `TryReadNext` also sets `more`, and that is what ends the loop. An entry it rejects is
    // skipped and reading goes on, while empty text makes no call.
    for (bool more = reader.HasData(); more;) {
        if (reader.TryReadNext(x, z, more)) apply(x, z);
    }
}

// Stores a column without its leading and trailing zeros. Floors 0, 0, 2, 0, 1 become start index
// 2 and the values 2, 0, 1. Calls must come with rising z, because the resize fills the gap since
// the last floor and would cut off values if z went back. A floor has one byte, so it may be 255
// at most.
void AppendFloor(MapSetting::BlockByteArr& column, int z, int floor) {
    if (floor <= 0) return;
    if (column.nonZeroFloors.empty()) column.nonZeroFloorStartIndex = z;
    column.nonZeroFloors.resize(z - column.nonZeroFloorStartIndex, 0);
    column.nonZeroFloors.push_back(static_cast<uint8_t>(floor));
}

// Gives 0 for each z outside the stored stretch, thus also for an empty column. In a column that
// starts at 2 with the values 2, 0, 1, z 4 reads index 2 and gives 1, while z 1 gives index -1 and
// so 0.
int ReadFloor(const MapSetting::BlockByteArr& column, int z) {
    const int index = z - column.nonZeroFloorStartIndex;
    return index >= 0 && index < std::ssize(column.nonZeroFloors) ? column.nonZeroFloors[index] : 0;
}

}  // namespace

// An empty cell is stored as a wall.
void MapSetting::ConvertBlocksToBytes() {
    // Cleared before the grid is tested, so a map without a grid ends up with no stored blocks
    // instead of old ones.
    _blockByteArrs.clear();
    _slopeBytes.clear();
    if (!GetBlockArr()) return;

    for (int x = 0; x < blockCount_x; ++x) {
        BlockByteArr& column = _blockByteArrs.emplace_back();
        for (int z = 0; z < blockCount_z; ++z) {
            const MapBlockSetting* block = GetBlock(x, z);
            column.bytes.push_back(block ? block->ConvertToByte() : 0);
            // Taken from the initial info, so floor and slope changes made since then are not
            // kept.
            const FloorInfo info = block ? block->_initFloorInfo : FloorInfo{};
            AppendFloor(column, z, info.floor);
            // Slopes go into a list of their own with coordinates, so blocks without slope values
            // take no room there.
            if (!info.HasSlopeValues()) continue;
            _slopeBytes.push_back({x, z, static_cast<uint8_t>(info.maxSlopePieceNumber),
                                   static_cast<uint8_t>(info.slopePieceNumber), static_cast<uint8_t>(info.slopeDir)});
        }
    }

    // Takes the blocks from the node tree and not from the grid, which also removes any that the
    // grid does not point to.
    const std::vector<MapBlockSetting*> blocks = node()->GetComponentsInChildren<MapBlockSetting>(true);
    for (MapBlockSetting* block : std::views::reverse(blocks)) Destroy(block->node());
    // The blocks are gone, and a pointer left here would lead to a destroyed one. Null also tells
    // `RestoreBlock` to make a new block.
    _blockArr.Fill(nullptr);
}

void MapSetting::ConvertBytesToBlocks() {
    // Shares the code of the spread-out version by running it to its end in one go.
    RunToEnd(ConvertBytesToBlocksAsync(nullptr));
}

Task MapSetting::ConvertBytesToBlocksAsync(CoroutineTimer* timer) {
    // Lives as long as the coroutine does, so it can stand in for a missing timer across the
    // waits.
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    // Both lists are moved out before the first wait, so nothing that runs in between can change
    // them or restore them a second time. They are used up even when the restore stops early.
    const std::vector<BlockByteArr> columns = std::exchange(_blockByteArrs, {});
    const std::vector<SlopeByte> slopes = std::exchange(_slopeBytes, {});
    co_await timer->YieldIfTimeOver();
    if (columns.empty() || !GetBlockArr()) co_return;
    // Has to pass before the loops, which index the columns and their bytes by grid coordinates
    // without further checks.
    if (!FitsGrid(columns)) {
        Log::Error("The stored blocks of {} do not fill its grid of {} x {}", node()->Path(), blockCount_x,
                   blockCount_z);
        co_return;
    }

    bool madeBlocks = false;
    for (int x = 0; x < blockCount_x; ++x) {
        for (int z = 0; z < blockCount_z; ++z) {
            co_await timer->YieldIfTimeOver();
            madeBlocks |= RestoreBlock(x, z, columns[x]);
        }
    }
    // `RestoreBlock` writes floors straight into the blocks, past the notes that keep the summary,
    // so it is recounted here.
    UpdateFloors();
    // Slopes are addressed by coordinates and therefore wait until the blocks are in the grid.
    RestoreSlopes(slopes);
    // The order of the child nodes needs care only when nodes were added.
    if (!madeBlocks) co_return;
    co_await timer->YieldIfTimeOver();
    UpdateBlockSiblingIndex();
}

bool MapSetting::FitsGrid(const std::vector<BlockByteArr>& columns) const {
    return std::ssize(columns) == blockCount_x && std::ranges::all_of(columns, [this](const BlockByteArr& column) {
               return std::ssize(column.bytes) == blockCount_z;
           });
}

// True when the cell was empty and got a new block.
bool MapSetting::RestoreBlock(int x, int z, const BlockByteArr& column) {
    // A reference to the grid cell, so assigning a new block below also enters it in the grid.
    MapBlockSetting*& block = _blockArr(x, z);
    const bool isNew = !block;
    if (isNew) block = Node::Create("Block", node())->AddComponent<MapBlockSetting>();
    block->InitFromByte(x, z, column.bytes[z]);
    // Sets the floor alone and leaves the slope values at their defaults for `RestoreSlopes` to
    // fill in. It comes before `UpdateBlockTr`, which takes the block's height from the final
    // floor.
    block->_initFloorInfo = block->_finalFloorInfo = {.floor = ReadFloor(column, z)};
    UpdateBlockTr(block);
    return isNew;
}

void MapSetting::RestoreSlopes(const std::vector<SlopeByte>& slopes) {
    for (const SlopeByte& slope : std::views::reverse(slopes)) {
        ChangeBlockSlopeData(slope.idX, slope.idZ, slope.maxSlopePieceNumber, slope.slopePieceNumber, slope.slopeDir);
    }
    UpdateSlope();
}

std::string MapSetting::GetBlockTypeString(BlockType blockType, int pivotBlockX, int pivotBlockZ) {
    BlockPosWriter writer(pivotBlockX, pivotBlockZ);
    ForEachBlock([&](const MapBlockSetting& block) {
        // Blocks marked as unsaved, such as those of the boss room, are left out here, and so are
        // those whose type is fixed.
        if (block._canChangeType && !block.IsNoSaveBlockType() && block._finalType == blockType)
            writer.Write(block._id_x, block._id_z);
    });
    return writer.ToString();
}

void MapSetting::ApplyBlockTypeString(BlockType blockType, std::string_view str, int pivotBlockX, int pivotBlockZ) {
    ReadBlocks(str, pivotBlockX, pivotBlockZ, [&](int x, int z) { ChangeBlockTypeData(x, z, blockType); });
}

std::string MapSetting::GetTrapOnOffString(int pivotBlockX, int pivotBlockZ) {
    BlockPosWriter writer(pivotBlockX, pivotBlockZ);
    ForEachBlock([&](const MapBlockSetting& block) {
        if (block._canTrap && block._hasTrapChanged) writer.Write(block._id_x, block._id_z);
    });
    return writer.ToString();
}

// The text lists just the blocks with a changed trap, so applying it switches traps on and never
// off. Blocks that it does not name keep their state.
void MapSetting::ApplyTrapOnOffString(std::string_view str, int pivotBlockX, int pivotBlockZ) {
    ReadBlocks(str, pivotBlockX, pivotBlockZ, [this](int x, int z) { ChangeTrapOnOffData(x, z, true); });
}

std::string MapSetting::GetBlockFloorString(int pivotBlockX, int pivotBlockZ) {
    int min_x, max_x, min_z, max_z;
    // The writer gets the smallest rectangle that holds the raised blocks, and a map without any
    // gives an empty text.
    if (!TryGetBlockRange([](const MapBlockSetting& block) { return block.GetFloor() > 0; }, min_x, max_x, min_z,
                          max_z))
        return {};
    Array2D<uint8_t> floors(blockCount_x, blockCount_z);
    ForEachBlock([&](const MapBlockSetting& block) {
        floors(block._id_x, block._id_z) = static_cast<uint8_t>(block.GetFloor());
    });
    return BlockFloorWriter(pivotBlockX, pivotBlockZ, floors, min_x, max_x, min_z, max_z).ToString();
}

void MapSetting::ApplyBlockFloorString(std::string_view str, int pivotBlockX, int pivotBlockZ) {
    Array2D<uint8_t> floors(blockCount_x, blockCount_z);
    BlockFloorReader(str, pivotBlockX, pivotBlockZ).Read(floors);
    // Goes over the blocks of the map and not over the entries of the text, so blocks that the
    // text does not mention are set from the array as well.
    ForEachBlock([&](const MapBlockSetting& block) {
        ChangeBlockFloorData(block._id_x, block._id_z, floors(block._id_x, block._id_z));
    });
    UpdateFloors();
}

std::string MapSetting::GetBlockSlopeString(int pivotBlockX, int pivotBlockZ) {
    BlockSlopeWriter writer(pivotBlockX, pivotBlockZ);
    ForEachBlock([&](const MapBlockSetting& block) {
        const FloorInfo& info = block._finalFloorInfo;
        if (info.HasSlopeValues())
            writer.Write(block._id_x, block._id_z, info.maxSlopePieceNumber, info.slopePieceNumber, info.slopeDir);
    });
    return writer.ToString();
}

void MapSetting::ApplyBlockSlopeString(std::string_view str, int pivotBlockX, int pivotBlockZ) {
    BlockSlopeReader reader(str, pivotBlockX, pivotBlockZ);
    // Empty text leaves slopes and flags alone; it does not clear them.
    if (!reader.HasData()) return;
    _hasSlope = _badSlope = false;
    int x, z, maxSlopePieceNumber, slopePieceNumber, slopeDir;
    for (bool more = true; more;) {
        // `more` is set by this call even when the entry is rejected, and `continue` goes on to
        // test it.
        if (!reader.TryReadNext(x, z, maxSlopePieceNumber, slopePieceNumber, slopeDir, more)) continue;
        ChangeBlockSlopeData(x, z, maxSlopePieceNumber, slopePieceNumber, slopeDir);
        _hasSlope |= slopePieceNumber > 0;
    }
}

}  // namespace Ostrevan::Ingame::Setting
