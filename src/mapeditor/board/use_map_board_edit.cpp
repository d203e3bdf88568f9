// The editing gestures of the board: touching, selecting, dragging, confirming and abandoning a unit, and turning,
// swapping and deleting it.
#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/ui/use_map_trap_mode.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/units/use_map_unit_to_block.h"

namespace Ostrevan::Ingame::UseMap {

// Asks the binder which unit lies under the touched pixel. It changes no state, unlike
// SetTouchedUnit, which records a unit and may end a drag.
UseMapUnit* UseMapBoard::GetTouchedUnit(const Camera* cam, const Vec2& touchPixel) const {
    return _unitToBlock->GetTouchedUnit(cam, touchPixel);
}

void UseMapBoard::SetTouchedUnit(UseMapUnit* unit) {
    _unitMngr->SetTouchedUnit(unit);
    // A touch can arrive while another unit is still being dragged. If A was picked up from cell
    // (3, 4) and the new touch is on B or on nothing, A is taken out of the drag and returned to
    // (3, 4). Touching A itself leaves the drag running.
    UseMapUnit* dragging = _unitMngr->GetDraggingUnit();
    if (!dragging) return;
    if (dragging->IsInBossRoomWall()) {
        if (!unit || !unit->IsInBossRoomWall()) _bossRoom->Rollback();
        return;
    }
    if (dragging == unit) return;
    // A drag cut short by a new touch is abandoned like any pick-up: a unit that had a cell goes back to it, and only
    // a new one that never had a cell goes away.
    _unitMngr->SetDraggingUnit(nullptr);
    RollbackUnit(dragging);
}

void UseMapBoard::ClearTouchedUnit() {
    _unitMngr->SetTouchedUnit(nullptr);
}

// Returns true when the unit is now the one with the pop-up. An immovable unit gets the pop-up
// too, but MoveUnit leaves it attached.
bool UseMapBoard::ClickUnit(UseMapUnit* unit) {
    if (!unit) return false;
    UseMapUnit* popup = _unitMngr->GetPopupUnit();
    // An open pop-up blocks a new selection, even of the same unit, until it is confirmed or
    // abandoned. The exception is going from one boss-room piece to another, since both stand for
    // the same room.
    if (popup && !(popup->IsInBossRoomWall() && unit->IsInBossRoomWall())) return false;
    // The mode switch is tried only when the current mode refuses the unit, so a unit that can
    // already be selected never changes the mode.
    if (!_modeCtrl->CanSelectUnit(unit) && !_modeCtrl->TryChangeTrapMode(unit)) return false;
    // Moving a unit onto its own cell picks it up; for the boss room it lifts the room.
    MoveUnit(unit, unit->GetBlockX(), unit->GetBlockZ(), false);
    ChangePopupUnit(unit);
    return true;
}

void UseMapBoard::StartDragUnit() {
    UseMapUnit* popup = _unitMngr->GetPopupUnit();
    UseMapUnit* touched = _unitMngr->GetTouchedUnit();
    if (!popup || !touched) return;
    if (popup->IsInBossRoomWall()) {
        // Any piece of the room can start the drag, not just the one with the pop-up. That is why
        // the touched unit, and not the pop-up's, becomes the dragged one below.
        if (!touched->IsInBossRoomWall()) return;
    } else {
        if (touched != popup || touched->IsUnitType(UseMapUnitMaker::TypeMask_CanNotMove)) return;
        if (!_modeCtrl->CanSelectUnit(touched) && !_modeCtrl->TryChangeTrapMode(touched)) return;
    }
    // The pop-up is taken straight from the manager and not through ChangePopupUnit(nullptr),
    // which would treat the loose unit as abandoned and roll it back just as its drag begins.
    _unitMngr->PopPopupUnit();
    _unitMngr->SetDraggingUnit(touched);
}

// Ends the drag and gives the unit its pop-up back, still loose over its current cell. Returns
// false when nothing was being dragged.
bool UseMapBoard::StopDragUnit() {
    UseMapUnit* dragging = _unitMngr->GetDraggingUnit();
    if (!dragging) return false;
    _unitMngr->SetDraggingUnit(nullptr);
    ChangePopupUnit(dragging);
    return true;
}

void UseMapBoard::MoveUnit(UseMapUnit* unit, int blockX, int blockZ, bool toRollback) {
    if (!unit) return;
    if (unit->IsInBossRoomWall()) {
        _bossRoom->Move(unit, blockX, blockZ);
        return;
    }
    MoveUnit(unit, _geo->GetBlockCenterPos(blockX, blockZ), blockX, blockZ, toRollback);
}

// Moves one ordinary unit and leaves it loose over the target. Immovable units and boss-room
// pieces are refused without a notification. With toRollback set, the move makes no sound.
void UseMapBoard::MoveUnit(UseMapUnit* unit, const Vec3& pos, int blockX, int blockZ, bool toRollback) {
    if (!unit || unit->IsUnitType(UseMapUnitMaker::TypeMask_CanNotMove) || unit->IsInBossRoomWall()) return;
    bool sameCell = blockX == unit->GetBlockX() && blockZ == unit->GetBlockZ();
    if (!toRollback && !sameCell) unit->MoveSound();
    UseMapBlock* toBlock = _blockArr->GetBlock(blockX, blockZ);
    UseMapBlock* fromBlock = _blockArr->GetUnitBlock(unit);
    // Three cases follow. A change of block, including onto or off the grid, unbinds the unit,
    // moves it and binds it loose to the new block. With no block before or after, only position
    // and cell change. On the same block, an attached unit is made loose in place, and one already
    // loose stays as it is.
    if (toBlock != fromBlock) {
        _unitToBlock->PopUnitFromBlock(unit);
        unit->SetPos(pos);
        unit->SetBlock(blockX, blockZ);
        _unitToBlock->AddDetachedUnitToBlock(unit, toBlock);
    } else if (!toBlock) {
        unit->SetPos(pos);
        unit->SetBlock(blockX, blockZ);
    } else if (unit->IsAttached()) {
        _unitToBlock->PopAttachedUnitFromBlock(unit);
        _unitToBlock->AddDetachedUnitToBlock(unit, toBlock);
    }
    _uiMngr->SetUnitChanged(UseMapUnitChange::MoveUnit, unit);
}

void UseMapBoard::RollbackUnit(UseMapUnit* unit) {
    if (!unit) return;
    if (unit->IsInBossRoomWall()) {
        _bossRoom->Rollback();
        return;
    }
    // A unit without a rollback record was never fixed to a cell, so there is nowhere to return it
    // and it is destroyed. Callers must not use the pointer after this call.
    if (!unit->CanRollback()) {
        _unitToBlock->DestroyUnit(unit);
        return;
    }
    // The cell is restored first, then the turn, and only then is the unit attached, so that it is
    // attached with the turn it had before it was picked up.
    MoveUnit(unit, unit->GetRollbackBlockX(), unit->GetRollbackBlockZ(), true);
    unit->SetRotationCount(unit->GetRollbackRotCount());
    _unitToBlock->TryAttachUnit(unit, true);
}

void UseMapBoard::ChangePopupUnit(UseMapUnit* unit) {
    UseMapUnit* prev = _unitMngr->GetPopupUnit();
    // Choosing the unit that already has the pop-up must change nothing; otherwise it would be
    // rolled back as if it had been left behind.
    if (unit == prev) return;
    _unitMngr->SetPopupUnit(unit);
    // The unit left behind without being confirmed goes back where it was, or away when it never had a place.
    if (!prev || !prev->IsAlive()) return;
    if (prev->IsInBossRoomWall()) {
        // Passing the pop-up between two pieces of the room keeps the room lifted; passing it to
        // anything else, or to null, puts the room back.
        if (!unit || !unit->IsInBossRoomWall()) _bossRoom->Rollback();
        return;
    }
    // An immovable unit is still attached when its pop-up closes, so it has nothing to undo.
    if (!prev->IsAttached()) RollbackUnit(prev);
}

UseMapUnit* UseMapBoard::PopPopupUnit() {
    return _unitMngr->PopPopupUnit();
}

void UseMapBoard::AttachPopupUnit() {
    // A room that does not fit where it is stays lifted with its pop-up open: setting it down there would leave the
    // pieces off the board behind, carried for good, and destroy the traps under it.
    UseMapUnit* popup = _unitMngr->GetPopupUnit();
    if (popup && popup->IsInBossRoomWall() && !_bossRoom->IsAttached() && !_bossRoom->CanAttach(false)) return;
    UseMapUnit* unit = PopPopupUnit();
    if (!unit) return;
    if (unit->IsInBossRoomWall()) {
        _bossRoom->Attach();
        return;
    }
    if (unit->IsAttached()) return;
    const Setting::UseMapUnitData* data = unit->GetData();
    // The turn chosen here replaces whatever turn the unit had. If the unit is over no block, no
    // flags come back and SelectTrapRotation answers 0.
    if (data && data->autoRotationAfterMove) {
        bool hasNoTrapRotation = false;
        std::optional<std::array<bool, 4>> hasTraps =
            HasTrapsInRangePerRotation(unit->GetMaker(), _blockArr->GetUnitBlock(unit), hasNoTrapRotation);
        unit->SetRotationCount(SelectTrapRotation(unit->GetMaker(), unit->GetBlockX(), unit->GetBlockZ(), hasTraps));
    }
    _unitToBlock->TryAttachUnit(unit, false);
}

// Turns a loose unit. Where the maker has a separate maker for the turned form, the unit is
// replaced by one from that maker and its rotation count is not advanced.
void UseMapBoard::RotateUnit(UseMapUnit* unit) {
    if (!unit) return;
    if (unit->IsInBossRoomWall()) {
        _bossRoom->Rotate();
        return;
    }
    if (unit->IsAttached()) return;
    UseMapUnitMaker* maker = unit->GetMaker();
    if (UseMapUnitMaker* rotatedMaker = maker ? maker->GetRotatedMaker() : nullptr) {
        ChangeUnit(unit, rotatedMaker);
        return;
    }
    unit->Rotate();
    // Whether a unit may stand on a cell can depend on its turn, so the flag is worked out again
    // for the block it is over.
    unit->SetAttachable(_unitToBlock->CanAttachToBlock(unit, _blockArr->GetUnitBlock(unit), false));
    _uiMngr->SetUnitChanged(UseMapUnitChange::RotateUnit, unit);
}

void UseMapBoard::ChangeUnit(UseMapUnit* unit) {
    if (!unit || unit->IsAttached() || unit->IsInBossRoomWall() || !unit->GetMaker()) return;
    if (UseMapUnitMaker* changedMaker = unit->GetMaker()->GetChangedMaker()) ChangeUnit(unit, changedMaker);
}

// Replaces a loose unit with one from another maker at the same place. Everything the new unit
// must inherit is read first, because the old one is destroyed before the new one is made.
void UseMapBoard::ChangeUnit(UseMapUnit* unit, UseMapUnitMaker* changedMaker) {
    if (!unit || unit->IsAttached() || unit->IsInBossRoomWall()) return;
    Vec3 pos = unit->GetPos();
    int blockX = unit->GetBlockX();
    int blockZ = unit->GetBlockZ();
    int rotationCount = unit->GetRotationCount();
    bool paid = unit->IsPaid();
    bool popup = unit == _unitMngr->GetPopupUnit();
    // A picked-up unit's twin keeps the cell it came from, so that abandoning the swap puts it back there instead of
    // deleting it.
    bool canRollback = unit->CanRollback();
    int rollbackBlockX = unit->GetRollbackBlockX();
    int rollbackBlockZ = unit->GetRollbackBlockZ();
    int rollbackRotCount = unit->GetRollbackRotCount();
    _unitToBlock->DestroyUnit(unit);
    UseMapUnit* changed = MakeUnit(changedMaker, pos, blockX, blockZ, nullptr, true);
    if (changed) {
        if (canRollback) {
            // The rollback record is taken from the unit's current cell and turn, so the unit is
            // put there briefly. For a unit picked up at (2, 5) with turn 1 and now over (4, 5)
            // with turn 3, the twin is set to (2, 5) and 1, recorded, then set to (4, 5) and 3.
            changed->SetBlock(rollbackBlockX, rollbackBlockZ);
            changed->SetRotationCount(rollbackRotCount);
            changed->RecordRollbackInfo();
            changed->SetBlock(blockX, blockZ);
        }
        changed->SetRotationCount(rotationCount);
        if (paid) changed->Pay(true);
        if (popup) ChangePopupUnit(changed);
    }
    _uiMngr->SetUnitChanged(UseMapUnitChange::ChangeUnit, changed);
}

// Boss-room pieces are ignored here, since the room is handled as a whole.
void UseMapBoard::DeleteUnit(UseMapUnit* unit) {
    if (unit && !unit->IsInBossRoomWall()) _unitToBlock->DestroyUnit(unit);
}

UseMapUnit* UseMapBoard::MakeUnit(UseMapUnitMaker* unitMaker, int blockX, int blockZ, Node* fieldMobTr,
                                  bool startAnim) {
    return MakeUnit(unitMaker, _geo->GetBlockCenterPos(blockX, blockZ), blockX, blockZ, fieldMobTr, startAnim);
}

// The unit comes back loose and with no rollback record written here, so abandoning it destroys
// it. To keep it, the caller must attach it. Returns null when the maker is missing or the manager
// makes nothing.
UseMapUnit* UseMapBoard::MakeUnit(UseMapUnitMaker* unitMaker, const Vec3& pos, int blockX, int blockZ, Node* fieldMobTr,
                                  bool startAnim) {
    if (!unitMaker) return nullptr;
    UseMapUnit* unit = _unitMngr->MakeUnit(unitMaker, pos, blockX, blockZ, fieldMobTr);
    if (!unit) return nullptr;
    _unitToBlock->AddDetachedUnitToBlock(unit, _blockArr->GetBlock(blockX, blockZ));
    if (startAnim) unit->StartAnim();
    return unit;
}

}  // namespace Ostrevan::Ingame::UseMap
