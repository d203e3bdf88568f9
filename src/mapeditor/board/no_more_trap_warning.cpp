/*
 * Decides which units carry a warning mark and redraws the marks when the stored warning changes.
 * A selection change raises a flag, and UpdateView turns the dragged or pop-up unit into a stored
 * warning; SetWarning can also be called directly. If the redraw flag is then set, the marks are
 * cleared, units cut off from the ground are marked again, and the stored warning is drawn last.
 */
#include "mapeditor/board/no_more_trap_warning.h"

#include "mapeditor/board/board_overlay_stale.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/io/use_map_cost_warning.h"
#include "mapeditor/ui/use_map_warning_timer.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/view/use_map_unit_view.h"

namespace Ostrevan::Ingame::UseMap {

void NoMoreTrapWarning::HandleUnitChange(UseMapUnitChange changeType, IUseMapUnitUI*, IUseMapUnitMakerUI*, bool) {
    const int stale = StaleOverlays(changeType);
    if (stale & Stale_WarningSelectedUnit) SetBadSelectedUnit();
    if (stale & Stale_Warning) SetBadWarning();
}

// The pending selection change is dropped too, or the next UpdateView would build a warning from
// the selected unit again.
void NoMoreTrapWarning::HideWarning() {
    _badSelectedUnit = false;
    if (NeedHideWarning()) _badWarning = true;
}

void NoMoreTrapWarning::SetBadSelectedUnit() {
    _badSelectedUnit = true;
    if (warningTimer) warningTimer->StopTimer();
    if (costWarning) costWarning->HideCostWarning();
}

bool NoMoreTrapWarning::PopBadWarning() {
    return PopStale(_badWarning);
}

bool NoMoreTrapWarning::PopBadSelectedUnit() {
    return PopStale(_badSelectedUnit);
}

NoMoreTrapWarningImpl::NoMoreTrapWarningImpl(UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr,
                                             NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapBossRoom* bossRoom,
                                             UseMapUnitView* unitView)
    : _unitMngr(unitMngr),
      _blockArr(blockArr),
      _noMoreTrapChecker(noMoreTrapChecker),
      _bossRoom(bossRoom),
      _unitView(unitView) {}

void NoMoreTrapWarningImpl::SetWarning(const UseMapUnitMaker* unitMaker, int unitRotationCount, UseMapBlock* block,
                                       bool showTrapsInRange, bool showTrapsCoveringBlock, bool showTrapsInBossRoom) {
    // A boss-room warning counts without a maker or a block, since it is drawn from the room
    // itself.
    if ((unitMaker && block) || showTrapsInBossRoom) {
        // An equal request returns before the redraw flag is set, so repeating it costs no redraw.
        if (unitMaker == _unitMaker && unitRotationCount == _unitRotationCount && block == _block &&
            showTrapsInRange == _showTrapsInRange && showTrapsCoveringBlock == _showTrapsCoveringBlock &&
            showTrapsInBossRoom == _showTrapsInBossRoom) {
            return;
        }
        _unitMaker = unitMaker;
        _unitRotationCount = unitRotationCount;
        _block = block;
        _showTrapsInRange = showTrapsInRange;
        _showTrapsCoveringBlock = showTrapsCoveringBlock;
        _showTrapsInBossRoom = showTrapsInBossRoom;
        SetBadWarning();
        // This warning takes the place of the one that a pending selection change would have
        // produced.
        ClearBadSelectedUnit();
        return;
    }
    ClearBadSelectedUnit();
    if (NeedHideWarning()) SetBadWarning();
}

// Clearing these three is enough: the rotation and the other two flags have no effect without
// them, and a later request equal to the forgotten one still differs from the cleared state, so it
// is drawn.
bool NoMoreTrapWarningImpl::NeedHideWarning() {
    bool stored = (_unitMaker && _block) || _showTrapsInBossRoom;
    _unitMaker = nullptr;
    _block = nullptr;
    _showTrapsInBossRoom = false;
    return stored;
}

void NoMoreTrapWarningImpl::UpdateWithSelectedUnit() {
    if (!PopBadSelectedUnit()) return;
    UseMapUnit* unit = nullptr;
    // A dragged unit takes precedence over the pop-up one.
    if (_unitMngr) unit = _unitMngr->GetDraggingUnit() ? _unitMngr->GetDraggingUnit() : _unitMngr->GetPopupUnit();
    if (!unit) {
        SetWarning(nullptr, 0, nullptr, false, false, false);
        return;
    }
    // A unit positioned off the grid has no block; unless it is in the boss room wall, SetWarning
    // then clears the stored warning.
    UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr;
    SetWarning(unit->GetMaker(), unit->GetRotationCount(), block, true, true, unit->IsInBossRoomWall());
}

// Clears the marks first and then puts the standing ones back; the other order would wipe those as
// well.
void NoMoreTrapWarningImpl::HideWarningFx() {
    _unitView->HideNoMoreTrapWarning();
    if (_blockArr) {
        for (const std::unique_ptr<UseMapBlock>& block : _blockArr->GetBlocks()) {
            if (!block || block->IsConnectedToGround()) continue;
            UseMapUnit* unit = block->GetUnit();
            if (unit && !unit->IsInBossRoomWall() && unit->GetView()) unit->GetView()->ShowNoMoreTrapWarning();
        }
    }
    // The wave base gets its own test: with no block under it, it counts as cut off, a case the
    // loop over blocks cannot find.
    UseMapUnit* waveBase = _unitMngr ? _unitMngr->GetWaveBase() : nullptr;
    if (!waveBase || !waveBase->IsAttached() || !waveBase->GetView()) return;
    const UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(waveBase) : nullptr;
    if (!block || !block->IsConnectedToGround()) waveBase->GetView()->ShowNoMoreTrapWarning();
}

void NoMoreTrapWarningImpl::UpdateView() {
    if (!_unitView) return;
    // Must run before the redraw flag is popped, because SetWarning may raise that flag; otherwise
    // the new warning would wait for another update.
    UpdateWithSelectedUnit();
    if (!PopBadWarning()) return;
    HideWarningFx();
    if (_showTrapsInBossRoom) {
        // The answer is not used; the call stands here for its marks, like the checker calls
        // below.
        if (_bossRoom) _bossRoom->CanAttach(true);
        return;
    }
    if (!_unitMaker || !_block || !_noMoreTrapChecker) return;
    if (_showTrapsInRange) _noMoreTrapChecker->TryFindTrapsInNoMoreRange(_unitMaker, _unitRotationCount, _block, true);
    if (_showTrapsCoveringBlock) _noMoreTrapChecker->UpdateNoMoreTrapCounter(_block, _unitMaker, true);
}

}  // namespace Ostrevan::Ingame::UseMap
