/*
 * Keeps the state of one board cell: its terrain unit and attached unit, its path distance and
 * ground connection, and its counters for trap ranges. Placing or removing a unit also changes the
 * cell's look through the view handle, which may be null. A change of ground connection is passed
 * on to the units standing here. ResetNoMoreTrapCount has to run before counters can be read or
 * added to. CanBeAllocTo judges the place and CanPayCost the budget, so a placement needs both
 * answers.
 */
#include "mapeditor/board/use_map_block.h"

#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_unit_data.h"
#include "mapeditor/units/no_more_trap_range.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"

namespace Ostrevan::Ingame::UseMap {

using BlockType = Setting::MapBlockSetting::BlockType;

UseMapBlock::UseMapBlock(int idX, int idZ, Setting::MapSetting* mapSetting, UseMapBoardView* boardView)
    : _mapSetting(mapSetting),
      _idX(idX),
      _idZ(idZ),
      _view(boardView ? boardView->MakeBlockHandle(idX, idZ) : nullptr),
      _defaultNoMoreTrapCount(std::make_unique<NoMoreTrapCount>(idX, idZ)) {}

// Defined here because the header only forward-declares NoMoreTrapCount, and the unique_ptr
// members need the complete type to delete it.
UseMapBlock::~UseMapBlock() = default;

UseMapUnit* UseMapBlock::GetUnit() const {
    return _attachedUnit ? _attachedUnit : _terrainUnit;
}

Setting::MapBlockSetting* UseMapBlock::GetBlockData() const {
    return _mapSetting ? _mapSetting->GetBlock(_idX, _idZ) : nullptr;
}

void UseMapBlock::SetAttachedUnit(UseMapUnit* unit) {
    if (!unit) return;
    _attachedUnit = unit;
    if (!unit->IsUnitType(UseMapUnitMaker::TypeMask_NeedGroundViewOn) && _view) _view->SetTrapOnOff(true);
}

// Returns false and changes nothing unless the given unit is the one attached here, so a late call
// for an earlier unit cannot remove its successor.
bool UseMapBlock::ClearAttachedUnit(UseMapUnit* unit) {
    if (!unit || unit != _attachedUnit) return false;
    _attachedUnit = nullptr;
    if (_view) _view->SetTrapOnOff(false);
    return true;
}

void UseMapBlock::SetTerrainUnit(UseMapUnit* unit) {
    if (!unit) return;
    _terrainUnit = unit;
    if (!_view) return;
    if (unit->IsUnitType(UseMapUnitMaker::Type_DeathFall)) {
        _view->ChangeBlockType(BlockType::DeathFall);
        return;
    }
    // Terrain that is neither DeathFall nor Ground turns the trap view off and leaves the block
    // type alone.
    if (!unit->IsUnitType(UseMapUnitMaker::Type_Ground)) {
        _view->SetTrapOnOff(false);
        return;
    }
    _view->ChangeBlockType(BlockType::Ground);
    // A ground piece that was picked up carries its floor and slope to the cell it is put down on.
    const Setting::FloorInfo* floorInfo = unit->GetFloorInfo();
    if (floorInfo && (floorInfo->floor != 0 || floorInfo->maxSlopePieceNumber != 0)) {
        _view->SetFloorSlope(floorInfo);
        // The record is used up here, so a later placement does not apply the same floor again.
        unit->RecordFloorInfo(nullptr);
    }
}

bool UseMapBlock::ClearTerrainUnit(UseMapUnit* unit) {
    if (!unit || unit != _terrainUnit) return false;
    if (unit->IsUnitType(UseMapUnitMaker::Type_Ground)) {
        // The floor and slope are handed to the unit before the view handle turns the cell into a
        // wall and clears its slope. A flat cell, with floor 0 and no slope pieces, hands over
        // null.
        const Setting::MapBlockSetting* blockData = GetBlockData();
        const Setting::FloorInfo* floorInfo = blockData ? &blockData->_finalFloorInfo : nullptr;
        bool raised = floorInfo && (floorInfo->floor != 0 || floorInfo->maxSlopePieceNumber != 0);
        unit->RecordFloorInfo(raised ? floorInfo : nullptr);
    }
    _terrainUnit = nullptr;
    if (_view) {
        _view->ChangeBlockType(BlockType::Wall);
        _view->ClearFloorSlope();
    }
    return true;
}

bool UseMapBlock::ClearUnit(UseMapUnit* unit) {
    if (!unit) return false;
    if (unit == _attachedUnit) return ClearAttachedUnit(unit);
    // ClearTerrainUnit compares the unit again, so a unit that does not stand here still yields
    // false.
    if (!_attachedUnit && _terrainUnit) return ClearTerrainUnit(unit);
    return false;
}

void UseMapBlock::SetConnectedToGround(bool onOff) {
    // Units are told only when the value changes, which keeps repeated path checks from notifying
    // them each time.
    if (_connectedToGround == onOff) return;
    _connectedToGround = onOff;
    if (_attachedUnit) _attachedUnit->SetConnectedToGround(onOff);
    if (_terrainUnit) _terrainUnit->SetConnectedToGround(onOff);
}

void UseMapBlock::SetDist(int dist) {
    _dist = dist;
    SetConnectedToGround(true);
}

// InfiniteDist fails the less-than test in HasPath, so the cell reads as unreached, yet not as a
// wall.
void UseMapBlock::ClearDist() {
    _dist = InfiniteDist;
    SetConnectedToGround(false);
}

void UseMapBlock::SetWallDist() {
    _dist = DistAtWall;
    SetConnectedToGround(false);
}

// Stores the distance negated: a wall reached at distance 5 holds -5, so HasWallDist is true and
// HasPath false, but the cell still counts as connected. The overload without a distance is for
// walls that are not connected.
void UseMapBlock::SetWallDist(int dist) {
    _dist = -dist;
    SetConnectedToGround(true);
}

// The first call sets the number of slots; later calls reset the existing counters in place and
// ignore unitMakerCount. The raw pointers in the slots therefore stay valid for the block's life.
void UseMapBlock::ResetNoMoreTrapCount(int unitMakerCount) {
    _defaultNoMoreTrapCount->Reset(_idX, _idZ);
    if (_hasNoMoreTrapCounts) {
        for (const std::unique_ptr<NoMoreTrapCount>& count : _ownNoMoreTrapCounts) {
            if (count) count->Reset(_idX, _idZ);
        }
        return;
    }
    _hasNoMoreTrapCounts = true;
    _noMoreTrapCounts.assign(static_cast<size_t>(std::max(unitMakerCount, 0)), nullptr);
    _ownNoMoreTrapCounts.resize(_noMoreTrapCounts.size());
}

// Tells whether the traps of two makers restrict each other. A maker always restricts itself, even
// an exclusive one. Between different makers, an exclusive one on either side means no, and so do
// different set ids: 3 and 3 interact, 0 and 3 do not. Missing data skips the tests that need it,
// so the answer can still be true.
bool UseMapBlock::NeedCheckNoMoreTrapLimit(const UseMapUnitMaker* unitMaker1, const UseMapUnitMaker* unitMaker2) {
    if (!unitMaker1 || !unitMaker2) return false;
    if (unitMaker1 == unitMaker2) return true;
    const Setting::UseMapUnitData* data1 = unitMaker1->GetData();
    const Setting::UseMapUnitData* data2 = unitMaker2->GetData();
    if ((data1 && data1->exclusiveNoMoreTrapRange) || (data2 && data2->exclusiveNoMoreTrapRange)) return false;
    if (data1 && data2 && data1->noMoreTrapRangeSetId != data2->noMoreTrapRangeSetId) return false;
    return true;
}

// Makers that are not exclusive and have set id 0 share the cell's default counter. The rest use
// an owned counter at their index, created only if makeIfNull is set. Null also comes back before
// the first reset and for an index outside the slots.
NoMoreTrapCount* UseMapBlock::GetNoMoreTrapCount(const UseMapUnitMaker* unitMaker, bool makeIfNull) {
    if (!unitMaker || !_hasNoMoreTrapCounts) return nullptr;
    int index = unitMaker->GetNoMoreTrapCounterIndex();
    if (index < 0 || index >= static_cast<int>(_noMoreTrapCounts.size())) return nullptr;
    NoMoreTrapCount*& slot = _noMoreTrapCounts[static_cast<size_t>(index)];
    if (slot) return slot;
    const Setting::UseMapUnitData* data = unitMaker->GetData();
    if (data && (data->exclusiveNoMoreTrapRange || data->noMoreTrapRangeSetId != 0)) {
        if (!makeIfNull) return nullptr;
        std::unique_ptr<NoMoreTrapCount>& own = _ownNoMoreTrapCounts[static_cast<size_t>(index)];
        own = std::make_unique<NoMoreTrapCount>(_idX, _idZ);
        slot = own.get();
        return slot;
    }
    slot = _defaultNoMoreTrapCount.get();
    return slot;
}

void UseMapBlock::AddNoMoreTrapCount(const UseMapUnitMaker* unitMaker, int value, int fromBlockX, int fromBlockZ) {
    if (NoMoreTrapCount* count = GetNoMoreTrapCount(unitMaker, true)) count->AddCount(value, fromBlockX, fromBlockZ);
}

bool UseMapBlock::HasPositiveNoMoreTrapCount(const UseMapUnitMaker* unitMaker) {
    // Passing false keeps a mere query from creating a counter; a missing one reads as zero.
    NoMoreTrapCount* count = GetNoMoreTrapCount(unitMaker, false);
    return count && count->count > 0;
}

void UseMapBlock::SetHasDetachedUnits(bool onOff) {
    _hasDetachedUnits = onOff;
    if (_terrainUnit) _terrainUnit->SetUnderDetachedUnits(onOff);
    if (_attachedUnit) _attachedUnit->SetUnderDetachedUnits(onOff);
    if (_view) _view->SetFloatingTrapOnOff(onOff);
}

bool UseMapBlock::CanBeAllocTo(const UseMapUnitMaker* unitMaker, bool forRollback) const {
    if (!unitMaker || _inBossRoomWall || _attachedUnit) return false;
    // A rollback may return to a cell that is cut off from the ground, and types in the
    // CanNotBeReplaced mask may be put on one at any time.
    if (!forRollback && !_connectedToGround && !unitMaker->IsUnitType(UseMapUnitMaker::TypeMask_CanNotBeReplaced)) {
        return false;
    }
    const Setting::MapBlockSetting* blockData = GetBlockData();
    if (unitMaker->IsUnitType(UseMapUnitMaker::TypeMask_Terrain)) {
        // Terrain may go on a cell without terrain or replace Ground of another maker; the same
        // maker's Ground is refused.
        bool terrainFree = !_terrainUnit || (_terrainUnit->IsUnitType(UseMapUnitMaker::Type_Ground) &&
                                             _terrainUnit->GetMaker() != unitMaker);
        return terrainFree && blockData && blockData->CanUserChangeType();
    }
    if (!blockData || !blockData->CanUserTrap()) return false;
    const Setting::UseMapUnitData* data = unitMaker->GetData();
    if (!data) return false;
    // The grid's final type decides, not the terrain unit, so cells that hold no unit are judged
    // as well.
    switch (blockData->_finalType) {
        case BlockType::Ground: return data->onGround;
        case BlockType::Wall: return data->onWall;
        case BlockType::DeathFall: return false;
    }
    return false;
}

bool UseMapBlock::CanPayCost(const UseMapUnitMaker* unitMaker, bool& costOver, bool& maxCountOver) const {
    // Cleared first, so the caller reads defined values even when a null maker is refused.
    costOver = false;
    maxCountOver = false;
    if (!unitMaker) return false;
    return unitMaker->CanPayCost(_terrainUnit ? _terrainUnit->GetMaker() : nullptr,
                                 _attachedUnit ? _attachedUnit->GetMaker() : nullptr, costOver, maxCountOver);
}

bool UseMapBlock::CanPayCost(const UseMapUnitMaker* unitMaker) const {
    bool costOver = false;
    bool maxCountOver = false;
    return CanPayCost(unitMaker, costOver, maxCountOver);
}

// Resets flags only: the units, the distance and the trap counters stay as they are.
void UseMapBlock::Reset() {
    _inBossRoomWall = false;
    SetConnectedToGround(true);
    SetHasDetachedUnits(false);
}

}  // namespace Ostrevan::Ingame::UseMap
