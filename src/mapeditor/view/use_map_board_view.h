#pragma once

#include <memory>
#include <vector>

#include "battle/setup/records/floor_info.h"
#include "battle/setup/records/map_block_setting.h"
#include "engine/scene/handle.h"
#include "engine/scene/task.h"

namespace Ostrevan::inline Tool {
class CoroutineTimer;
}  // namespace Ostrevan::inline Tool

namespace Ostrevan::Ingame::Setting {
class MapSetting;
class UseMapSettingData;
}  // namespace Ostrevan::Ingame::Setting

namespace Ostrevan::Ingame::UseMap {

// What the editor adds to the stage's block grid: four marks on each block (default, deployable, undeployable and
// no-more-trap range), and a funnel for every terrain change into the grid.
//
// The board talks to it only through one BlockHandle per cell. A handle writes the change into the grid at once, but
// only flags the block as dirty; UpdateView, once a frame, refreshes each dirty block's pieces and marks once, however
// many changes it took. Dirty blocks and the blocks that show a range mark are threaded through the blocks
// themselves, so a drag over the board allocates nothing.
class UseMapBoardView {
public:
    using BlockType = Setting::MapBlockSetting::BlockType;
    using FloorInfo = Setting::FloorInfo;

    // Bits of a block's wanted state and of what must be refreshed. The first is dirty only.
    static constexpr int Bit_BlockView = 1;
    static constexpr int Bit_Deployable = 2;
    static constexpr int Bit_Undeployable = 4;
    static constexpr int Bit_NoMoreTrapRange = 8;

    class BlockArr;

    // One cell of the grid and its marks.
    class Block {
    public:
        Block() = default;
        Block(int idX, int idZ, const Setting::UseMapSettingData* settingData, Setting::MapBlockSetting* blockData);

        int IdX() const { return _idX; }
        int IdZ() const { return _idZ; }
        int Flag() const { return _flag; }
        int Dirty() const { return _dirty; }
        bool HasMarks() const;

        // Each answers whether something changed, and so the block must be listed as dirty.
        bool SetDirty(int bits);
        bool SetFlag(int bit, bool onOff);

        void UpdateView(Setting::MapSetting* mapSetting);
        void DestroyFx();

        int _idX = 0;
        int _idZ = 0;
        Handle<Node> _defaultBlockFx;
        Handle<Node> _deployableBlockFx;
        Handle<Node> _undeployableBlockFx;
        Handle<Node> _noMoreTrapRangeFx;
        int _flag = 0;
        int _dirty = 0;
        Block* _nextDirtyBlock = nullptr;
        bool _onDirtyList = false;
        Block* _nextNoMoreTrapRangeBlock = nullptr;
        bool _onNoMoreTrapRangeList = false;
    };

    // The blocks, one a grid cell, and the two lists threaded through them.
    class BlockArr {
    public:
        explicit BlockArr(Setting::MapSetting* mapSetting);

        // Builds every block, a column at a time, giving up the frame between columns when the slice is spent.
        // Without a timer it uses one of its own.
        Task MakeBlocksAsync(const Setting::UseMapSettingData* settingData, CoroutineTimer* timer);
        void MakeBlocks(const Setting::UseMapSettingData* settingData);

        // None outside the grid, or before the blocks are built.
        Block* GetBlock(int x, int z);
        bool HasBlocks() const { return !_blocks.empty(); }
        Setting::MapSetting* GetMapSetting() const { return _mapSetting; }

        void AddDirtyBlock(Block* block);
        void AddNoMoreTrapRangeBlock(Block* block);
        void UpdateBlocks();
        void HideNoMoreTrapRange();
        void Reset(bool destroyFx);

    private:
        bool CanMakeBlocks(const Setting::UseMapSettingData* settingData);
        void MakeColumn(const Setting::UseMapSettingData* settingData, int x);

        Handle<Setting::MapSetting> _mapSetting;
        std::vector<Block> _blocks;  // x * _blockCount_z + z; never resized once built, so links stay valid
        int _blockCount_z = 0;
        Block* _dirtyBlocks = nullptr;
        Block* _noMoreTrapRangeBlocks = nullptr;
    };

    // A stable reference from one editor cell to its block. Everything does nothing without a block, and the terrain
    // operations nothing without a grid.
    class BlockHandle {
    public:
        BlockHandle(BlockArr* arr, int x, int z);

        bool HasBlock() const { return _block != nullptr; }

        void SetTrapOnOff(bool onOff);
        void SetFloatingTrapOnOff(bool onOff);
        // Clears the cell's trap look first, even where the type may not change.
        void ChangeBlockType(BlockType blockType);
        void FloorUp();
        void FloorDown();
        void SlopeUp(int maxSlopePieceNumber, int slopeDir);
        void SlopeDown(int maxSlopePieceNumber, int slopeDir);
        void ChangeSlopeDir(int slopeDir);
        void ClearFloorSlope();
        // None clears the floor and slope.
        void SetFloorSlope(const FloorInfo* floorInfo);

        void ShowDeployable(bool onOff, bool canAttach);
        // Until the next UseMapBoardView::HideNoMoreTrapRange.
        void ShowNoMoreTrapRange();

    private:
        // The grid that takes a terrain change, or none when there is nothing to change.
        Setting::MapSetting* TerrainTarget() const;
        void BlockViewChanged();
        void FlagChanged(bool changed);

        BlockArr* _arr = nullptr;
        Block* _block = nullptr;
    };

    // Either may be absent.
    UseMapBoardView(Setting::MapSetting* mapSetting, const Setting::UseMapSettingData* settingData);
    UseMapBoardView(const UseMapBoardView&) = delete;
    UseMapBoardView& operator=(const UseMapBoardView&) = delete;

    BlockArr* GetBlockArr() { return &_arr; }
    // Call once the blocks are built; a handle made earlier has no block.
    std::unique_ptr<BlockHandle> MakeBlockHandle(int x, int z);

    void UpdateView() { _arr.UpdateBlocks(); }
    void HideNoMoreTrapRange() { _arr.HideNoMoreTrapRange(); }
    // Without destroyFx the marks stay and only the placement and range marks go out; with it they are destroyed.
    void Reset(bool destroyFx) { _arr.Reset(destroyFx); }
    bool HasDeployableBlockFx() const;

private:
    Handle<const Setting::UseMapSettingData> _settingData;
    BlockArr _arr;
};

}  // namespace Ostrevan::Ingame::UseMap
