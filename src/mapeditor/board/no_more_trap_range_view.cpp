/*
 * Marks the cells covered by the pop-up unit's range, or clears those marks. Unit changes merely
 * raise flags; UpdateView later takes both flags and either redraws from the pop-up unit or hides
 * the marks. A unit in the boss room wall marks the room's blocks, while other units mark cells
 * from their on/off grid. The drawing methods rely on UpdateView having checked the board view.
 */
#include "mapeditor/board/no_more_trap_range_view.h"

#include "mapeditor/board/board_overlay_stale.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/board/use_map_boss_room_block.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/view/use_map_board_view.h"

namespace Ostrevan::Ingame::UseMap {

void NoMoreTrapRangeView::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI*, IUseMapUnitMakerUI*, bool) {
    if (StaleOverlays(changeType) & Stale_RangeSelectedUnit) SetBadSelectedUnit();
}

// Dropping the selection flag matters: if it stayed set, the next UpdateView could draw the pop-up
// unit's range again instead of hiding it.
void NoMoreTrapRangeView::HideRange() {
    _badView = true;
    _badSelectedUnit = false;
}

bool NoMoreTrapRangeView::PopBadView() {
    return PopStale(_badView);
}

bool NoMoreTrapRangeView::PopBadSelectedUnit() {
    return PopStale(_badSelectedUnit);
}

NoMoreTrapRangeViewImpl::NoMoreTrapRangeViewImpl(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr,
                                                 NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapBossRoom* bossRoom,
                                                 UseMapBoardView* boardView)
    : _unitMngr(unitMngr),
      _blockArr(blockArr),
      _noMoreTrapChecker(noMoreTrapChecker),
      _bossRoom(bossRoom),
      _boardView(boardView) {}

void NoMoreTrapRangeViewImpl::UpdateView() {
    if (!_boardView) return;
    // Both flags are taken before the branch, so a redraw also uses up a pending hide, which would
    // otherwise wipe the new marks in the next update.
    bool badView = PopBadView();
    bool badSelectedUnit = PopBadSelectedUnit();
    // A dragged unit shows no range: the marks come back when it is dropped and its pop-up opens again.
    if (badSelectedUnit && _unitMngr && !_unitMngr->GetDraggingUnit()) {
        ShowNoMoreTrapRange(_unitMngr->GetPopupUnit());
    } else if (badView || badSelectedUnit) {
        _boardView->HideNoMoreTrapRange();
    }
}

void NoMoreTrapRangeViewImpl::ShowNoMoreTrapRange(const UseMapUnit* unit) {
    // Old marks go first, so a null unit, an empty board or a unit without a usable range ends
    // with nothing marked.
    _boardView->HideNoMoreTrapRange();
    if (!unit || !_blockArr || !_blockArr->HasBlocks()) return;
    if (unit->IsInBossRoomWall()) {
        ShowNoMoreTrapRangeInBossRoom();
        return;
    }
    const NoMoreTrapRange* range = unit->GetNoMoreTrapRange();
    if (!range || range->GetLenX() <= 0 || range->GetLenZ() <= 0 || !_noMoreTrapChecker) return;
    int minX = 0, maxX = 0, offsetX = 0, minZ = 0, maxZ = 0, offsetZ = 0;
    _noMoreTrapChecker->GetNoMoreTrapOnOffArrIndexs(true, unit->GetBlockX(), range, minX, maxX, offsetX);
    _noMoreTrapChecker->GetNoMoreTrapOnOffArrIndexs(false, unit->GetBlockZ(), range, minZ, maxZ, offsetZ);
    // The indexes count inside the range's grid and the offsets move them onto the board: with
    // offsetX 4 and indexes 0 to 2, columns 4 to 6 are looked up. Cells past the board's edge come
    // back as null and are skipped.
    for (int i = maxX; i >= minX; --i) {
        for (int j = maxZ; j >= minZ; --j) {
            if (!range->GetOnOff(i, j)) continue;
            UseMapBlock* block = _blockArr->GetBlock(offsetX + i, offsetZ + j);
            if (block && block->GetView()) block->GetView()->ShowNoMoreTrapRange();
        }
    }
}

void NoMoreTrapRangeViewImpl::ShowNoMoreTrapRangeInBossRoom() {
    if (!_bossRoom) return;
    const std::vector<std::unique_ptr<UseMapBossRoomBlock>>& roomBlocks = _bossRoom->GetRoomBlocks();
    // The smaller count keeps the index inside the vector and leaves out entries past the room's
    // own count.
    int count = std::min(_bossRoom->GetRoomBlockCount(), static_cast<int>(roomBlocks.size()));
    for (int i = 0; i < count; ++i) {
        UseMapBlock* block = roomBlocks[static_cast<size_t>(i)]->GetBlock();
        if (block && block->GetView()) block->GetView()->ShowNoMoreTrapRange();
    }
}

}  // namespace Ostrevan::Ingame::UseMap
