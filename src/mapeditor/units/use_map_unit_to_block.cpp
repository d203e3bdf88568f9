/*
 * Moves units on and off the board's blocks and keeps everything that depends on a placement in
 * step: cost, no-more-trap counts, paths, the lists used for touch picking, and the UI. A unit is
 * either attached to a block or held in the detached list, and TryAttachUnit settles a detached
 * one by attaching or destroying it. AttachUnitToBlock and PopAttachedUnitFromBlock mirror each
 * other, so a step added to one usually needs its opposite in the other. Removal for good goes
 * through DestroyUnit, which undoes the placement before the unit manager takes the unit back.
 */
#include "mapeditor/units/use_map_unit_to_block.h"

#include <limits>

#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "engine/render/camera.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_list.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_mngr.h"

namespace Ostrevan::Ingame::UseMap {

UseMapUnitToBlock::UseMapUnitToBlock(Setting::MapSetting* mapSetting, UseMapUnitMngr* unitMngr,
                                     UseMapBlockArr* blockArr, UseMapBlockPath* pathMngr,
                                     NoMoreTrapRangeChecker* noMoreTrapChecker, UseMapUiMngr* uiMngr,
                                     Setting::StageMapIO*)
    : _detachedUnits(std::make_unique<UseMapDetachedUnitList>(unitMngr, blockArr)),
      _unitAttachedBlockList(std::make_unique<UseMapBlockList>()),
      _mapSetting(mapSetting),
      _unitMngr(unitMngr),
      _blockArr(blockArr),
      _pathMngr(pathMngr),
      _noMoreTrapChecker(noMoreTrapChecker),
      _uiMngr(uiMngr) {
    // The path manager gets raw pointers to lists owned here, so it must not use them after this
    // object is gone.
    if (_pathMngr) {
        _pathMngr->SetDetachedUnits(_detachedUnits.get());
        _pathMngr->SetUnitAttachedBlockList(_unitAttachedBlockList.get());
    }
    SetBoardDirty();
}

UseMapUnitToBlock::~UseMapUnitToBlock() = default;

// No dirty flag is kept here; the change is only passed on to the UI manager, and without one the
// call does nothing.
void UseMapUnitToBlock::SetBoardDirty() {
    if (_uiMngr) _uiMngr->SetBadMsg();
}

bool UseMapUnitToBlock::CanAttachToBlock(const UseMapUnitMaker* unitMaker, UseMapBlock* block, bool isPaid,
                                         int rotationCount, bool forRollback) const {
    if (!unitMaker || !block) return false;
    if (!block->CanBeAllocTo(unitMaker, forRollback)) return false;
    // Range conflicts are tested both ways: here whether the block already lies in a range that
    // bars this maker, and at the end whether the maker's own range, turned by rotationCount,
    // would reach traps already standing.
    if (block->HasPositiveNoMoreTrapCount(unitMaker)) return false;
    // A unit that has already paid is not tested against the budget again.
    if (!isPaid && !block->CanPayCost(unitMaker)) return false;
    return !_noMoreTrapChecker ||
           !_noMoreTrapChecker->TryFindTrapsInNoMoreRange(unitMaker, rotationCount, block, false);
}

// A null block, as for a unit dragged off the board, gives false rather than an error, so
// AddDetachedUnitToBlock can pass it straight in.
bool UseMapUnitToBlock::CanAttachToBlock(const UseMapUnit* unit, UseMapBlock* block, bool forRollback) const {
    if (!unit || !block) return false;
    return CanAttachToBlock(unit->GetMaker(), block, unit->IsPaid(), unit->GetRotationCount(), forRollback);
}

void UseMapUnitToBlock::AddDetachedUnitToBlock(UseMapUnit* unit, UseMapBlock* block) {
    if (!unit) return;
    unit->SetParentTr(nullptr, _mapSetting);
    // SetAttachable also clears the no-attachable-block mark and refreshes the marker.
    unit->SetAttachable(CanAttachToBlock(unit, block, false));
    _detachedUnits->Add(unit, block);
}

void UseMapUnitToBlock::PopDetachedUnitFromBlock(UseMapUnit* unit) {
    _detachedUnits->Pop(unit);
}

// Undoes an attachment but does not put the unit in the detached list; a caller that keeps the
// unit has to do that itself.
void UseMapUnitToBlock::PopAttachedUnitFromBlock(UseMapUnit* unit) {
    if (!unit || !unit->IsAttached()) return;
    // Reverses the IncNoMoreTrapCount of AttachUnitToBlock, and runs while the unit is still on
    // its block and marked attached.
    if (_noMoreTrapChecker) _noMoreTrapChecker->DecNoMoreTrapCount(unit);
    UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr;
    if (block && block->ClearUnit(unit)) {
        // Only terrain changes the path, so removing any other unit leaves it as it was.
        if (unit->IsUnitType(UseMapUnitMaker::TypeMask_Terrain) && _pathMngr) _pathMngr->UpdatePath(block);
        SetBoardDirty();
    }
    unit->SetDetached(false);
    unit->Pay(false);
    if (_uiMngr) _uiMngr->HandleUnitChange(UseMapUnitChange::DetachUnit, unit, nullptr, true);
}

void UseMapUnitToBlock::PopUnitFromBlock(UseMapUnit* unit) {
    if (!unit) return;
    if (unit->IsAttached())
        PopAttachedUnitFromBlock(unit);
    else
        _detachedUnits->Pop(unit);
}

void UseMapUnitToBlock::AttachUnitToBlock(UseMapUnit* unit, UseMapBlock* block) {
    if (!unit || !block) return;
    if (block->GetAttachedUnit() == unit) return;
    // The occupant is destroyed even when the newcomer is terrain, so a new terrain piece clears
    // both the old terrain and whatever stood on the block. Going through DestroyUnit gives back
    // the old unit's cost and range counts before the new unit pays.
    if (block->GetAttachedUnit()) DestroyUnit(block->GetAttachedUnit());
    const bool isTerrain = unit->IsUnitType(UseMapUnitMaker::TypeMask_Terrain);
    if (isTerrain) {
        if (block->GetTerrainUnit() == unit) return;
        if (block->GetTerrainUnit()) DestroyUnit(block->GetTerrainUnit());
    }
    _detachedUnits->Pop(unit);
    if (Setting::MapBlockSetting* blockData = block->GetBlockData()) unit->SetParentTr(blockData->node(), _mapSetting);
    unit->SetBlock(block->GetX(), block->GetZ());
    unit->SetConnectedToGround(block->IsConnectedToGround());
    unit->Pay(true);
    unit->SetAttached(block->HasDetachedUnits());
    // Terrain has its own slot and updates the path. Other units take the attached slot and enter
    // their block in the list that GetTouchedUnit searches.
    if (isTerrain) {
        block->SetTerrainUnit(unit);
        if (_pathMngr) _pathMngr->UpdatePath(block);
    } else {
        block->SetAttachedUnit(unit);
        _unitAttachedBlockList->AddBlock(block);
    }
    SetBoardDirty();
    if (_noMoreTrapChecker) _noMoreTrapChecker->IncNoMoreTrapCount(unit);
    if (_uiMngr) _uiMngr->HandleUnitChange(UseMapUnitChange::AttachUnit, unit, nullptr, true);
}

// On false, a unit that was null or already attached is left untouched; otherwise it has been
// destroyed, so callers must not go on using it as a live unit.
bool UseMapUnitToBlock::TryAttachUnit(UseMapUnit* unit, bool forRollback) {
    if (!unit || unit->IsAttached()) return false;
    UseMapBlock* block = _blockArr ? _blockArr->GetUnitBlock(unit) : nullptr;
    if (CanAttachToBlock(unit, block, forRollback)) {
        AttachUnitToBlock(unit, block);
        return true;
    }
    const bool onRollbackBlock = unit->CanRollback() && unit->GetBlockX() == unit->GetRollbackBlockX() &&
                                 unit->GetBlockZ() == unit->GetRollbackBlockZ();
    // Under forRollback the rollback rules have just failed, so there is nothing more to try. With
    // the rollback block at (4, 7), an undeletable unit now at (4, 7) gets a second attempt, while
    // one at (5, 7) is destroyed.
    if (forRollback || unit->CanDelete() || !onRollbackBlock) {
        DestroyUnit(unit);
        return false;
    }
    // A piece that may not be deleted, back on the block it last stood on, gets its old turn and the rollback rules.
    unit->SetRotationCount(unit->GetRollbackRotCount());
    if (unit->IsAttached()) return false;
    if (CanAttachToBlock(unit, block, true)) {
        AttachUnitToBlock(unit, block);
        return true;
    }
    DestroyUnit(unit);
    return false;
}

// A unit already back in the pool is left alone: its record may be read, but it stands on no block and in no list.
void UseMapUnitToBlock::DestroyUnit(UseMapUnit* unit) {
    if (!unit || !unit->IsAlive()) return;
    const Setting::UseMapUnitData* data = unit->GetData();
    // Read before the unit is popped and cleared, since its data may not be reachable afterwards.
    const bool neededGuaranteePath = data && data->needGuaranteePath;
    PopUnitFromBlock(unit);
    if (_unitMngr) _unitMngr->DestroyUnit(unit);
    // Popping an attached unit can already mark the board, but popping a detached one does not, so
    // a unit that needs a guaranteed path is reported here in either case.
    if (neededGuaranteePath) SetBoardDirty();
}

void UseMapUnitToBlock::DestroyUnitInBlockReset(UseMapUnit* unit) {
    if (!unit) return;
    unit->SetInBossRoomWall(false);
    DestroyUnit(unit);
}

void UseMapUnitToBlock::ResetBlocks() {
    if (_blockArr) {
        for (int x = _blockArr->GetBlockCount_x() - 1; x >= 0; --x)
            for (int z = _blockArr->GetBlockCount_z() - 1; z >= 0; --z) {
                UseMapBlock* block = _blockArr->GetBlock(x, z);
                if (!block) continue;
                // Units leave one by one before the block is reset, so each gives back its cost
                // and range counts. The standing unit goes before the terrain under it.
                DestroyUnitInBlockReset(block->GetAttachedUnit());
                DestroyUnitInBlockReset(block->GetTerrainUnit());
                block->Reset();
            }
    }
    _detachedUnits->Reset();
    SetBoardDirty();
}

UseMapUnit* UseMapUnitToBlock::GetTouchedUnit(const Camera* camera, const Vec2& touchPixel) const {
    if (!camera) return nullptr;
    // With nothing to hit, the ray is not computed.
    if (!_unitAttachedBlockList->GetHead() && !_detachedUnits->HasUnit()) return nullptr;
    const Ray ray = camera->ScreenPointToRay(touchPixel);
    UseMapUnit* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    // Both searches share best and bestDist, so the second replaces the first only with a nearer
    // hit: an attached unit at 12 loses to a detached one at 9. With no hit the result stays null.
    _unitAttachedBlockList->GetTouchedUnit(ray, best, bestDist);
    _detachedUnits->GetTouchedUnit(ray, best, bestDist);
    return best;
}

}  // namespace Ostrevan::Ingame::UseMap
