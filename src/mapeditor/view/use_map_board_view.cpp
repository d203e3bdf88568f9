/*
 * Builds the marks on the grid's blocks and carries changes to them in two stages. A BlockHandle
 * writes terrain into the MapSetting at once, or a wanted mark into the block's _flag, then puts
 * the block on the dirty list; UpdateBlocks later empties that list and touches the nodes. Blocks
 * showing a range mark are also on a second list, so they can be cleared without walking the grid.
 * The blocks must be built before handles are made, because a handle looks up its block once.
 */
#include "mapeditor/view/use_map_board_view.h"

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "core/coroutine_timer.h"
#include "engine/scene/templates.h"

namespace Ostrevan::Ingame::UseMap {
namespace {

using Setting::MapBlockSetting;
using Setting::MapSetting;
using Setting::UseMapSettingData;

// A mark is a copy of its template under the block, where the block stands, switched off.
Handle<Node> MakeFx(Node* prefab, Node* blockTr) {
    if (!prefab || !blockTr) return nullptr;
    Node* fx = Instantiate(prefab, blockTr);
    if (!fx) return nullptr;
    fx->SetActive(false);
    fx->SetLocalPosition(Vec3(0));
    return fx;
}

void SetFxActive(Node* fx, bool onOff) {
    if (fx) fx->SetActive(onOff);
}

// Takes the handle by reference so that the block's own field is emptied too, and a later
// SetFxActive or a second destroy finds nothing to act on.
void DestroyFxNode(Handle<Node>& fx) {
    if (Node* node = fx.get()) Destroy(node);
    fx = nullptr;
}

}  // namespace

UseMapBoardView::Block::Block(int idX, int idZ, const UseMapSettingData* settingData, MapBlockSetting* blockData)
    : _idX(idX), _idZ(idZ) {
    // A block that may not carry marks still gets its indices, so terrain changes work on it while
    // its mark handles stay empty.
    if (!settingData || !blockData || !blockData->_canBlockFx) return;
    Node* blockTr = blockData->GetTr();
    _defaultBlockFx = MakeFx(settingData->defaultBlockFxPrefab, blockTr);
    _deployableBlockFx = MakeFx(settingData->deployableBlockFxPrefab, blockTr);
    _undeployableBlockFx = MakeFx(settingData->undeployableBlockFxPrefab, blockTr);
    _noMoreTrapRangeFx = MakeFx(settingData->noMoreTrapRangeFxPrefab, blockTr);
    // The default mark has no bit in _flag and simply stays on; the other three start off, which
    // matches a _flag of 0.
    SetFxActive(_defaultBlockFx, true);
}

bool UseMapBoardView::Block::HasMarks() const {
    return _defaultBlockFx || _deployableBlockFx || _undeployableBlockFx || _noMoreTrapRangeFx;
}

bool UseMapBoardView::Block::SetDirty(int bits) {
    const int before = _dirty;
    _dirty |= bits;
    return _dirty != before;
}

bool UseMapBoardView::Block::SetFlag(int bit, bool onOff) {
    // Asking for the state already wanted returns false and leaves the block unlisted, so
    // repeating a request every frame costs no refresh.
    if (((_flag & bit) != 0) == onOff) return false;
    _flag = onOff ? _flag | bit : _flag & ~bit;
    _dirty |= bit;
    return true;
}

void UseMapBoardView::Block::UpdateView(MapSetting* mapSetting) {
    if (_dirty == 0) return;
    // The bits are taken and cleared before the work, so a change made during the refresh would be
    // kept for the next one. Only the final _flag counts: a mark switched on and off again within
    // one frame leaves its dirty bit set and is simply written as off.
    const int dirty = _dirty;
    _dirty = 0;
    if ((dirty & Bit_BlockView) && mapSetting) mapSetting->ApplyBlockChangeToView(_idX, _idZ);
    // Either bit refreshes both marks, so going from deployable to undeployable (_flag 2 to 4)
    // puts one out and lights the other in the same pass.
    if (dirty & (Bit_Deployable | Bit_Undeployable)) {
        SetFxActive(_deployableBlockFx, (_flag & Bit_Deployable) != 0);
        SetFxActive(_undeployableBlockFx, (_flag & Bit_Undeployable) != 0);
    }
    if (dirty & Bit_NoMoreTrapRange) SetFxActive(_noMoreTrapRangeFx, (_flag & Bit_NoMoreTrapRange) != 0);
}

void UseMapBoardView::Block::DestroyFx() {
    DestroyFxNode(_defaultBlockFx);
    DestroyFxNode(_deployableBlockFx);
    DestroyFxNode(_undeployableBlockFx);
    DestroyFxNode(_noMoreTrapRangeFx);
}

UseMapBoardView::BlockArr::BlockArr(MapSetting* mapSetting) : _mapSetting(mapSetting) {}

bool UseMapBoardView::BlockArr::CanMakeBlocks(const UseMapSettingData* settingData) {
    if (!settingData || !_mapSetting) return false;
    const MapSetting::BlockGrid* grid = _mapSetting->GetBlockArr();
    return grid && grid->sizeX() > 0 && grid->sizeZ() > 0;
}

void UseMapBoardView::BlockArr::MakeColumn(const UseMapSettingData* settingData, int x) {
    const MapSetting::BlockGrid& grid = *_mapSetting->GetBlockArr();
    for (int z = _blockCount_z - 1; z >= 0; --z) {
        // Column x starts at x * _blockCount_z: with 10 rows, cell (2, 3) is slot 23. The
        // assignment replaces the whole slot, flags and list links included, so a block must not
        // be listed before its column is built.
        _blocks[static_cast<size_t>(x) * _blockCount_z + z] = Block(x, z, settingData, grid(x, z));
    }
}

Task UseMapBoardView::BlockArr::MakeBlocksAsync(const UseMapSettingData* settingData, CoroutineTimer* timer) {
    if (!CanMakeBlocks(settingData)) co_return;
    // A raw pointer could not tell after a wait that the data has gone; the handle can, and it is
    // tested before each column.
    const Handle<const UseMapSettingData> data = settingData;
    const MapSetting::BlockGrid& grid = *_mapSetting->GetBlockArr();
    // Copied because the loop goes on after waits, when the grid reference may no longer be valid.
    // MakeColumn fetches the grid afresh.
    const int countX = grid.sizeX();
    _blockCount_z = grid.sizeZ();
    // Lives in the coroutine's frame, so the pointer to it stays valid across the waits.
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    // All slots are made at once so that none moves while the columns are filled. HasBlocks is
    // true from here on, although a column not yet reached holds default blocks with indices (0,
    // 0) and no marks.
    _blocks.assign(static_cast<size_t>(countX) * _blockCount_z, Block());
    co_await timer->YieldIfTimeOver();
    for (int x = countX - 1; x >= 0; --x) {
        // The grid or its data may go with the scene while this waits for a frame.
        if (!_mapSetting || !data) co_return;
        MakeColumn(data, x);
        co_await timer->YieldIfTimeOver();
    }
}

void UseMapBoardView::BlockArr::MakeBlocks(const UseMapSettingData* settingData) {
    if (!CanMakeBlocks(settingData)) return;
    const MapSetting::BlockGrid& grid = *_mapSetting->GetBlockArr();
    _blockCount_z = grid.sizeZ();
    _blocks.assign(static_cast<size_t>(grid.sizeX()) * _blockCount_z, Block());
    for (int x = grid.sizeX() - 1; x >= 0; --x) MakeColumn(settingData, x);
}

UseMapBoardView::Block* UseMapBoardView::BlockArr::GetBlock(int x, int z) {
    // z needs its own upper bound, because a row too large would land in another column: with 10
    // rows, (2, 12) gives slot 32, which is cell (3, 2). An x too large is caught by the size
    // check below.
    if (_blocks.empty() || _blockCount_z <= 0 || x < 0 || z < 0 || z >= _blockCount_z) return nullptr;
    const size_t index = static_cast<size_t>(x) * _blockCount_z + z;
    return index < _blocks.size() ? &_blocks[index] : nullptr;
}

void UseMapBoardView::BlockArr::AddDirtyBlock(Block* block) {
    // The flag is needed because a null link does not mean unlisted: the last block of the list
    // has one too. Adding a block twice would overwrite its link and could close the list into a
    // loop.
    if (!block || block->_onDirtyList) return;
    block->_onDirtyList = true;
    block->_nextDirtyBlock = _dirtyBlocks;
    _dirtyBlocks = block;
}

void UseMapBoardView::BlockArr::AddNoMoreTrapRangeBlock(Block* block) {
    if (!block || block->_onNoMoreTrapRangeList) return;
    block->_onNoMoreTrapRangeList = true;
    block->_nextNoMoreTrapRangeBlock = _noMoreTrapRangeBlocks;
    _noMoreTrapRangeBlocks = block;
}

void UseMapBoardView::BlockArr::UpdateBlocks() {
    while (Block* block = _dirtyBlocks) {
        // The block is unlinked before its refresh, so it can be listed again from then on.
        _dirtyBlocks = block->_nextDirtyBlock;
        block->_nextDirtyBlock = nullptr;
        block->_onDirtyList = false;
        block->UpdateView(_mapSetting);
    }
}

void UseMapBoardView::BlockArr::HideNoMoreTrapRange() {
    while (Block* block = _noMoreTrapRangeBlocks) {
        _noMoreTrapRangeBlocks = block->_nextNoMoreTrapRangeBlock;
        block->_nextNoMoreTrapRangeBlock = nullptr;
        block->_onNoMoreTrapRangeList = false;
        // Only the flag changes here; the node goes dark at the next UpdateBlocks. A range hidden
        // and shown again before that ends with its flag set, so the mark does not flicker.
        if (block->SetFlag(Bit_NoMoreTrapRange, false)) AddDirtyBlock(block);
    }
}

void UseMapBoardView::BlockArr::Reset(bool destroyFx) {
    for (int i = static_cast<int>(_blocks.size()) - 1; i >= 0; --i) {
        Block& block = _blocks[static_cast<size_t>(i)];
        // Destroying leaves flags and lists as they are; a block still listed as dirty then has no
        // mark nodes to switch.
        if (destroyFx) {
            block.DestroyFx();
            continue;
        }
        // Both results are stored first, since || on the calls themselves would skip the second
        // once the first returned true.
        const bool deployable = block.SetFlag(Bit_Deployable, false);
        const bool undeployable = block.SetFlag(Bit_Undeployable, false);
        if (deployable || undeployable) AddDirtyBlock(&block);
    }
    if (!destroyFx) HideNoMoreTrapRange();
}

UseMapBoardView::BlockHandle::BlockHandle(BlockArr* arr, int x, int z)
    : _arr(arr), _block(arr ? arr->GetBlock(x, z) : nullptr) {}

MapSetting* UseMapBoardView::BlockHandle::TerrainTarget() const {
    // A non-null result also proves that _block and _arr are set, which BlockViewChanged relies on
    // without checking.
    return _block ? _arr->GetMapSetting() : nullptr;
}

void UseMapBoardView::BlockHandle::BlockViewChanged() {
    _block->SetDirty(Bit_BlockView);
    _arr->AddDirtyBlock(_block);
}

void UseMapBoardView::BlockHandle::FlagChanged(bool changed) {
    if (changed) _arr->AddDirtyBlock(_block);
}

void UseMapBoardView::BlockHandle::SetTrapOnOff(bool onOff) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->ChangeTrapOnOff(_block->_idX, _block->_idZ, onOff);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::SetFloatingTrapOnOff(bool onOff) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->ChangeFloatingTrapOnOff(_block->_idX, _block->_idZ, onOff);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::ChangeBlockType(BlockType blockType) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->ChangeTrapOnOff(_block->_idX, _block->_idZ, false);
    mapSetting->ChangeBlockType(_block->_idX, _block->_idZ, blockType);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::FloorUp() {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->FloorUp(_block->_idX, _block->_idZ);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::FloorDown() {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->FloorDown(_block->_idX, _block->_idZ);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::SlopeUp(int maxSlopePieceNumber, int slopeDir) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->SlopeUp(_block->_idX, _block->_idZ, maxSlopePieceNumber, slopeDir);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::SlopeDown(int maxSlopePieceNumber, int slopeDir) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->SlopeDown(_block->_idX, _block->_idZ, maxSlopePieceNumber, slopeDir);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::ChangeSlopeDir(int slopeDir) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->ChangeSlopeDir(_block->_idX, _block->_idZ, slopeDir);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::ClearFloorSlope() {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->ClearFloorSlope(_block->_idX, _block->_idZ);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::SetFloorSlope(const FloorInfo* floorInfo) {
    MapSetting* mapSetting = TerrainTarget();
    if (!mapSetting) return;
    mapSetting->SetFloorSlope(_block->_idX, _block->_idZ, floorInfo);
    BlockViewChanged();
}

void UseMapBoardView::BlockHandle::ShowDeployable(bool onOff, bool canAttach) {
    if (!_block) return;
    // At most one of the two bits ends up set: (true, false) clears Deployable and sets
    // Undeployable, and onOff false clears both.
    const bool deployable = _block->SetFlag(Bit_Deployable, onOff && canAttach);
    const bool undeployable = _block->SetFlag(Bit_Undeployable, onOff && !canAttach);
    FlagChanged(deployable || undeployable);
}

void UseMapBoardView::BlockHandle::ShowNoMoreTrapRange() {
    if (!_block) return;
    // The block goes on two lists: the dirty one to light the mark, the range one so that
    // HideNoMoreTrapRange can find it later.
    FlagChanged(_block->SetFlag(Bit_NoMoreTrapRange, true));
    _arr->AddNoMoreTrapRangeBlock(_block);
}

UseMapBoardView::UseMapBoardView(MapSetting* mapSetting, const UseMapSettingData* settingData)
    : _settingData(settingData), _arr(mapSetting) {}

std::unique_ptr<UseMapBoardView::BlockHandle> UseMapBoardView::MakeBlockHandle(int x, int z) {
    return std::make_unique<BlockHandle>(&_arr, x, z);
}

bool UseMapBoardView::HasDeployableBlockFx() const {
    return _settingData && (_settingData->deployableBlockFxPrefab || _settingData->undeployableBlockFxPrefab);
}

}  // namespace Ostrevan::Ingame::UseMap
