/*
 * Shows on each cell whether the current action can be done there. UpdateView runs when the flag
 * is set and picks one display: a dragged or pop-up unit comes first, then the delete, floor or
 * trap mode, and with none of these the marks are hidden. In the calls to ShowDeployable the first
 * flag turns the cell's mark on and the second tells whether the cell is free. Trap displays
 * combine the cell's own rules, its range counter and a search for traps in the new unit's range.
 */
#include "mapeditor/board/use_map_block_fx.h"

#include "battle/setup/records/map_block_setting.h"
#include "mapeditor/board/board_overlay_stale.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/ui/use_map_trap_mode.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/view/use_map_board_view.h"

namespace Ostrevan::Ingame::UseMap {

void UseMapBlockFx::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI*, IUseMapUnitMakerUI*, bool) {
    if (StaleOverlays(changeType) & Stale_BlockFx) SetBadView();
}

bool UseMapBlockFx::PopBadView() {
    return PopStale(_badView);
}

UseMapBlockFxImpl::UseMapBlockFxImpl(UseMapUnitMngr* unitMngr, UseMapTrapMode* modeCtrl, UseMapBlockArr* blockArr,
                                     NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapBossRoom* bossRoom,
                                     UseMapBoardView* boardView)
    : _unitMngr(unitMngr),
      _modeCtrl(modeCtrl),
      _blockArr(blockArr),
      _noMoreTrapChecker(noMoreTrapChecker),
      _bossRoom(bossRoom),
      _boardView(boardView) {}

namespace {

// Every cell with a view, last array index first.
template <class Visit>
void ForEachBlockView(UseMapBlockArr* blockArr, Visit visit) {
    if (!blockArr) return;
    const std::vector<std::unique_ptr<UseMapBlock>>& blocks = blockArr->GetBlocks();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        UseMapBlock* block = it->get();
        if (block && block->GetView()) visit(*block, *block->GetView());
    }
}

}  // namespace

void UseMapBlockFxImpl::UpdateView() {
    if (!PopBadView()) return;
    UseMapUnit* unit = nullptr;
    // The dragged unit takes precedence over the pop-up one, and either hides the display of the
    // current mode.
    if (_unitMngr) unit = _unitMngr->GetDraggingUnit() ? _unitMngr->GetDraggingUnit() : _unitMngr->GetPopupUnit();
    if (unit) {
        if (unit->IsInBossRoomWall()) {
            ShowBossRoomFxs();
        } else {
            ShowUnitFxs(unit);
        }
        return;
    }
    if (!_modeCtrl) {
        HideFxs();
    } else if (_modeCtrl->IsDeleteMode()) {
        ShowDeleteModeFxs();
    } else if (_modeCtrl->IsFloorMode()) {
        ShowFloorModeFxs();
    } else if (const UseMapUnitMaker* maker = _modeCtrl->GetModeMaker()) {
        ShowTrapModeFxs(maker);
    } else {
        HideFxs();
    }
}

void UseMapBlockFxImpl::HideFxs() {
    ForEachBlockView(_blockArr,
                     [](UseMapBlock&, UseMapBoardView::BlockHandle& view) { view.ShowDeployable(false, false); });
}

void UseMapBlockFxImpl::ShowDeleteModeFxs() {
    ForEachBlockView(_blockArr, [](UseMapBlock& block, UseMapBoardView::BlockHandle& view) {
        // GetUnit gives the upper unit, so a cell with an attached unit is judged by that unit and
        // not by the terrain below.
        const UseMapUnit* unit = block.GetUnit();
        bool deletable = !block.IsInBossRoomWall() && unit && unit->CanDelete();
        view.ShowDeployable(deletable, deletable);
    });
}

void UseMapBlockFxImpl::ShowFloorModeFxs() {
    ForEachBlockView(_blockArr, [](UseMapBlock& block, UseMapBoardView::BlockHandle& view) {
        const Setting::MapBlockSetting* blockData = block.GetBlockData();
        // Each cell is marked, but only Ground cells show as free.
        view.ShowDeployable(true, blockData && blockData->_finalType == Setting::MapBlockSetting::BlockType::Ground);
    });
}

// One rotation that fits is enough. A rotation without a range cannot conflict and ends the search
// at once, and without a checker the first range that is not a duplicate counts as free.
bool UseMapBlockFxImpl::HasFreeRotation(const UseMapUnitMaker* unitMaker, const UseMapBlock* block) const {
    for (int rotation = UseMapUnitMaker::RotationCount - 1; rotation >= 0; --rotation) {
        const NoMoreTrapRange* range = unitMaker->GetNoMoreTrapRange(rotation);
        if (!range) return true;
        // A range marked as duplicated is passed over to save a repeated search.
        if (range->IsDuplicated()) continue;
        if (!_noMoreTrapChecker || !_noMoreTrapChecker->TryFindTrapsInNoMoreRange(unitMaker, rotation, block, false)) {
            return true;
        }
    }
    return false;
}

void UseMapBlockFxImpl::ShowTrapModeFxs(const UseMapUnitMaker* unitMaker) {
    if (!_boardView || !_boardView->HasDeployableBlockFx() ||
        unitMaker->IsUnitType(UseMapUnitMaker::TypeMask_HideBlockFx)) {
        HideFxs();
        return;
    }
    ForEachBlockView(_blockArr, [&](UseMapBlock& block, UseMapBoardView::BlockHandle& view) {
        if (!block.CanBeAllocTo(unitMaker, false)) {
            view.ShowDeployable(false, false);
            return;
        }
        // The counter covers ranges of traps already placed, while HasFreeRotation looks for traps
        // inside the new unit's own range. The counter is tested first because it is a plain
        // lookup and spares the search.
        if (block.HasPositiveNoMoreTrapCount(unitMaker)) {
            view.ShowDeployable(true, false);
            return;
        }
        view.ShowDeployable(true, HasFreeRotation(unitMaker, &block));
    });
}

// Unlike the trap mode, which accepts any rotation, this tests only the unit's present one, so the
// marks have to be redrawn after it turns.
void UseMapBlockFxImpl::ShowUnitFxs(UseMapUnit* unit) {
    const UseMapUnitMaker* maker = unit->GetMaker();
    if (!_boardView || !_boardView->HasDeployableBlockFx() || !maker ||
        unit->IsUnitType(UseMapUnitMaker::TypeMask_HideBlockFx)) {
        HideFxs();
        return;
    }
    bool anyDeployable = false;
    int rotation = unit->GetRotationCount();
    ForEachBlockView(_blockArr, [&](UseMapBlock& block, UseMapBoardView::BlockHandle& view) {
        if (!block.CanBeAllocTo(maker, false)) {
            view.ShowDeployable(false, false);
            return;
        }
        const NoMoreTrapCount* count = block.GetNoMoreTrapCount(maker, false);
        if (count && count->count >= 1) {
            view.ShowDeployable(true, false);
            return;
        }
        bool free =
            !_noMoreTrapChecker || !_noMoreTrapChecker->TryFindTrapsInNoMoreRange(maker, rotation, &block, false);
        view.ShowDeployable(true, free);
        anyDeployable = anyDeployable || free;
    });
    // The unit learns whether the scan found any free cell; the early exit above leaves this state
    // untouched.
    unit->SetHasNoAttachableBlock(!anyDeployable);
    if (anyDeployable || !unit->CanRollback() || !_blockArr) return;
    // With nowhere to go, the unit's old cell shows where it would return.
    UseMapBlock* rollbackBlock = _blockArr->GetBlock(unit->GetRollbackBlockX(), unit->GetRollbackBlockZ());
    // Done after the scan, so it overrides the mark the scan gave this cell.
    if (rollbackBlock && rollbackBlock->GetView()) rollbackBlock->GetView()->ShowDeployable(true, true);
}

// An attached unit rules a cell out wherever it is. Otherwise the board's outermost cells are
// usable whatever the grid says, and inner cells need both user permissions. On a board 10 cells
// wide, columns 0 and 9 are outermost.
bool UseMapBlockFxImpl::IsBossRoomUsableBlock(int x, int z) const {
    const UseMapBlock* block = _blockArr->GetBlock(x, z);
    if (block && block->GetAttachedUnit()) return false;
    bool outerRing = x == 0 || z == 0 || x == _blockArr->GetBlockCount_x() - 1 || z == _blockArr->GetBlockCount_z() - 1;
    if (outerRing) return true;
    const Setting::MapBlockSetting* blockData = block ? block->GetBlockData() : nullptr;
    return blockData && blockData->CanUserChangeType() && blockData->CanUserTrap();
}

void UseMapBlockFxImpl::ShowBossRoomWindow(int x, int z, int width, int height) {
    // The window without its four corner cells: the ring's corners may stand anywhere.
    for (int i = 0; i < width; ++i) {
        bool outerColumn = i == 0 || i == width - 1;
        for (int j = 0; j < height; ++j) {
            // A window of 5 by 4 cells thus marks 20 - 4 = 16 of them.
            if (outerColumn && (j == 0 || j == height - 1)) continue;
            UseMapBlock* block = _blockArr->GetBlock(x + i, z + j);
            if (block && block->GetView()) block->GetView()->ShowDeployable(true, true);
        }
    }
}

// Finds each position where the boss room fits and marks the union of those windows. The scan only
// turns marks on, so the old ones must be hidden first.
void UseMapBlockFxImpl::ShowBossRoomFxs() {
    HideFxs();
    if (!_blockArr || !_bossRoom || !_boardView) return;
    // Both range ends belong to the room, hence the + 1: a range from -1 to 3 is 5 cells wide.
    int width = _bossRoom->GetBlockRangeMax_x() - _bossRoom->GetBlockRangeMin_x() + 1;
    int height = _bossRoom->GetBlockRangeMax_z() - _bossRoom->GetBlockRangeMin_z() + 1;
    int countX = _blockArr->GetBlockCount_x();
    int countZ = _blockArr->GetBlockCount_z();
    if (width <= 0 || height <= 0 || countX <= 0 || countZ <= 0) return;
    // One entry per z, holding how many usable cells follow one another from the current x towards
    // higher x. It starts at 0 for each scan.
    _bossRoomAttachableCount_x.assign(static_cast<size_t>(countZ), 0);
    for (int x = countX - 1; x >= 0; --x) {
        int rows = 0;
        for (int z = countZ - 1; z >= 0; --z) {
            int& count = _bossRoomAttachableCount_x[static_cast<size_t>(z)];
            count = IsBossRoomUsableBlock(x, z) ? count + 1 : 0;
            // Counts neighbouring z lines whose run is long enough. With a room of 3 by 2 on a
            // fully usable board of 5 by 4, the runs reach 3 at x = 2; z = 3 gives rows 1 and z =
            // 2 gives rows 2, so the first window starts at (2, 2) and ends at (4, 3).
            rows = count >= width ? rows + 1 : 0;
            if (rows >= height) ShowBossRoomWindow(x, z, width, height);
        }
    }
}

}  // namespace Ostrevan::Ingame::UseMap
