// Filling an empty board from the stage grid: the terrain pieces, the guaranteed corridor from the start point, the
// preset units and the traps, of a saved map or of the stage itself.
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_block_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/records/use_map_setting_data.h"
#include "core/coroutine_timer.h"
#include "core/trap_pos_text.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_block_path.h"
#include "mapeditor/board/use_map_board.h"
#include "mapeditor/board/use_map_boss_room.h"
#include "mapeditor/units/no_more_trap_range_checker.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_maker.h"
#include "mapeditor/units/use_map_unit_maker_mngr.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/units/use_map_unit_to_block.h"

namespace Ostrevan::Ingame::UseMap {

namespace {

using BlockType = Setting::MapBlockSetting::BlockType;

// Presets whose cell keeps no trap mark: the terrain pieces, the Wyvel selector and the hero.
constexpr int TypeMask_NoTrapMark =
    UseMapUnitMaker::TypeMask_Terrain | UseMapUnitMaker::Type_WyvelSelector | UseMapUnitMaker::Type_Hero;

// Folds a missing record into a null node, so callers have one null test to make.
Node* NodeOf(const Setting::UseMapUnitData* data) {
    return data ? data->node() : nullptr;
}

}  // namespace

// Puts down the starting piece that the cell's _initType calls for. Wall cells get none and stay
// empty, which is what later lets the corridor use them. The unit is made through the manager and
// attached at once, without the loose stage that the board's own MakeUnit gives.
void UseMapBoard::MakeInitTerrainUnit(UseMapBlock* block, Setting::MapBlockSetting* blockData) {
    if (!block || !blockData) return;
    // The room's cells always get their terrain; elsewhere only cells that the player may change.
    if (!block->IsInBossRoomWall() && !blockData->CanUserChangeType()) return;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    if (!makerMngr) return;
    UseMapUnitMaker* maker = nullptr;
    switch (blockData->_initType) {
        case BlockType::DeathFall: maker = makerMngr->GetDeathFallMaker(); break;
        case BlockType::Ground: maker = makerMngr->GetGroundMaker(); break;
        case BlockType::Wall: return;
    }
    if (!maker) return;
    UseMapUnit* unit = _unitMngr->MakeUnit(maker, _geo->GetBlockCenterPos(block->GetX(), block->GetZ()), block->GetX(),
                                           block->GetZ(), nullptr);
    if (!unit) return;
    // The flag follows the block and is set before attaching, because pieces of the room are
    // treated differently from ordinary units.
    unit->SetInBossRoomWall(block->IsInBossRoomWall());
    _unitToBlock->AttachUnitToBlock(unit, block);
}

// Finds the cell where the corridor begins. Both the start point and the Wyvel selector must have
// a node, but only the start point's position is used. On false the outputs are left untouched.
bool UseMapBoard::GetCorridorStart(Setting::UseMapSettingData* settingData, int& startX, int& startZ) const {
    Node* start = settingData ? NodeOf(settingData->startPoint.get()) : nullptr;
    Node* end = settingData ? NodeOf(settingData->wyvelSelector.get()) : nullptr;
    if (!start || !end) return false;
    _geo->GetBlockIdForPos(start->Position(), startX, startZ);
    return true;
}

// Lays one corridor cell and tells the caller whether to go on. Starting at z = 2, with 2 empty
// and fixed, 3 and 4 empty and changeable, and 5 holding a piece, the walk steps over 2, asks for
// ground at 3 and 4, and stops at 5.
bool UseMapBoard::LayCorridorCell(int x, int z) {
    UseMapBlock* block = _blockArr->GetBlock(x, z);
    // Leaving the grid or meeting a cell that already has a unit ends the corridor.
    if (!block || block->GetUnit()) return false;
    Setting::MapBlockSetting* blockData = _mapSetting ? _mapSetting->GetBlock(x, z) : nullptr;
    if (!blockData) return false;
    // A fixed cell on the way is stepped over.
    if (!blockData->_canChangeType) return true;
    // The map data itself is changed, because MakeInitTerrainUnit picks its maker from _initType;
    // a cell still marked as wall would get no piece. The path is updated only after the piece has
    // been placed.
    blockData->_initType = BlockType::Ground;
    MakeInitTerrainUnit(block, blockData);
    _pathMngr->UpdatePath(block);
    return true;
}

// The path, the trap counters and the boss room are initialised before any piece is placed, and
// even when there is no map data to fill from. The board must be empty. MakeInitTerrainUnitsAsync
// repeats these steps, so a change to the order belongs in both.
void UseMapBoard::MakeInitTerrainUnits(Setting::UseMapSettingData* settingData, bool guaranteePath) {
    _pathMngr->InitPath(settingData ? NodeOf(settingData->startPoint.get()) : nullptr);
    _noMoreTrapChecker->InitNoMoreTrapCount();
    _bossRoom->InitBossRoom();
    if (!_mapSetting || !_blockArr->HasBlocks() || !_mapSetting->GetBlockArr()) return;
    const std::vector<std::unique_ptr<UseMapBlock>>& blocks = _blockArr->GetBlocks();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        if (UseMapBlock* block = it->get())
            MakeInitTerrainUnit(block, _mapSetting->GetBlock(block->GetX(), block->GetZ()));
    }
    // The board is marked here as well as at the end, because the next check can return before the
    // corridor is laid.
    SetBoardDirty();
    int startX = 0;
    int startZ = 0;
    if (!guaranteePath || !GetCorridorStart(settingData, startX, startZ)) return;
    // The corridor runs straight along +z in the start column, after the terrain, so it fills only
    // cells that are still empty. A start row before the grid, such as -2, is raised to 0 so that
    // the walk does not begin off the board.
    for (int z = std::max(startZ, 0); z < _blockArr->GetBlockCount_z(); ++z) {
        if (!LayCorridorCell(startX, z)) break;
    }
    SetBoardDirty();
}

// The same population spread over time, with a chance to yield between steps and between cells.
// The board, settingData and any timer passed in must outlive the task, since they are used again
// after each suspension.
Task UseMapBoard::MakeInitTerrainUnitsAsync(Setting::UseMapSettingData* settingData, bool guaranteePath,
                                            CoroutineTimer* timer) {
    // The fallback timer is a local of the coroutine, so it lives across suspensions and the
    // pointer to it stays valid until the task ends.
    CoroutineTimer ownTimer;
    if (!timer) timer = &ownTimer;
    timer->Start();
    co_await timer->YieldIfTimeOver();
    _pathMngr->InitPath(settingData ? NodeOf(settingData->startPoint.get()) : nullptr);
    co_await timer->YieldIfTimeOver();
    _noMoreTrapChecker->InitNoMoreTrapCount();
    co_await timer->YieldIfTimeOver();
    _bossRoom->InitBossRoom();
    if (!_mapSetting || !_blockArr->HasBlocks() || !_mapSetting->GetBlockArr()) co_return;
    // This reference and the iterators below are held across co_await, so the block list must not
    // be rebuilt or resized while the task is suspended.
    const std::vector<std::unique_ptr<UseMapBlock>>& blocks = _blockArr->GetBlocks();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        UseMapBlock* block = it->get();
        if (!block) continue;
        // Yielding happens before a cell is worked on, so a suspended task never leaves a single
        // cell half made.
        co_await timer->YieldIfTimeOver();
        MakeInitTerrainUnit(block, _mapSetting->GetBlock(block->GetX(), block->GetZ()));
    }
    SetBoardDirty();
    int startX = 0;
    int startZ = 0;
    if (!guaranteePath || !GetCorridorStart(settingData, startX, startZ)) co_return;
    for (int z = std::max(startZ, 0); z < _blockArr->GetBlockCount_z(); ++z) {
        co_await timer->YieldIfTimeOver();
        if (!LayCorridorCell(startX, z)) break;
    }
    SetBoardDirty();
}

// Fixes a preset to its cell, marks the cell as holding a trap unless the type is exempt, and
// registers the special units with the manager. A null unit is accepted, so callers can pass the
// result of MakeUnit directly.
void UseMapBoard::AttachPresetUnit(UseMapUnit* unit, UseMapBlock* block) {
    if (!unit || !block) return;
    _unitToBlock->AttachUnitToBlock(unit, block);
    if (!unit->IsUnitType(TypeMask_NoTrapMark) && _mapSetting) {
        _mapSetting->ChangeTrapOnOffData(block->GetX(), block->GetZ(), true);
    }
    // Boss-room units are carried by the room and cost nothing: marking them takes them off the budget.
    if (unit->IsUnitType(UseMapUnitMaker::Type_WaveBase)) {
        _unitMngr->SetWaveBase(unit);
        unit->SetInBossRoomWall(true);
    } else if (unit->IsUnitType(UseMapUnitMaker::Type_WyvelSelector)) {
        _unitMngr->SetWyvelSelector(unit);
        unit->SetInBossRoomWall(true);
    } else if (unit->IsUnitType(UseMapUnitMaker::Type_Castle)) {
        _unitMngr->SetCastle(unit);
    } else if (unit->IsUnitType(UseMapUnitMaker::Type_Hero)) {
        _unitMngr->SetHero(unit);
    }
}

// Hands the node itself to the manager along with the cell computed from it. The overload below
// instead takes a loose position and rotation and moves the unit to the centre of its cell.
void UseMapBoard::MakePresetAttachedUnit(UseMapUnitMaker* unitMaker, Node* tr, Node* fieldMobTr) {
    if (!unitMaker || !tr) return;
    int blockX = 0;
    int blockZ = 0;
    _geo->GetBlockIdForPos(tr->Position(), blockX, blockZ);
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    if (!block) return;
    AttachPresetUnit(_unitMngr->MakeUnit(unitMaker, tr, blockX, blockZ, fieldMobTr), block);
}

void UseMapBoard::MakePresetAttachedUnit(UseMapUnitMaker* unitMaker, const Vec3& pos, const Quat& rot,
                                         Node* fieldMobTr) {
    if (!unitMaker) return;
    int blockX = 0;
    int blockZ = 0;
    _geo->GetBlockIdForPos(pos, blockX, blockZ);
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    if (!block) return;
    // The given position only selects the cell. The unit stands at the cell's centre and keeps the
    // given rotation.
    Vec3 center = _geo->GetBlockCenterPos(blockX, blockZ);
    AttachPresetUnit(_unitMngr->MakeUnit(unitMaker, center, rot, blockX, blockZ, fieldMobTr), block);
}

// Does nothing when the stage has no node for the selector. A missing maker is caught by
// MakePresetAttachedUnit.
void UseMapBoard::MakePresetAttachedUnit_WyvelSelector(Setting::UseMapSettingData* settingData) {
    Node* tr = settingData ? NodeOf(settingData->wyvelSelector.get()) : nullptr;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    if (!tr || !makerMngr) return;
    MakePresetAttachedUnit(makerMngr->GetWyvelSelectorMaker(), tr, nullptr);
}

void UseMapBoard::MakePresetAttachedUnit_WaveBase(Setting::UseMapSettingData* settingData) {
    Node* tr = settingData ? settingData->waveBasePos.get() : nullptr;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    // The maker is checked here, and not left to MakePresetAttachedUnit as for the other presets,
    // because the boss-room steps below must not run without one.
    if (!tr || !makerMngr || !makerMngr->GetWaveBaseMaker()) return;
    MakePresetAttachedUnit(makerMngr->GetWaveBaseMaker(), tr->Position(), tr->Rotation(), nullptr);
    // The order matters: attaching registers the wave base with the manager, and only then is the
    // room's range written to the map data and its centre unit passed on.
    _bossRoom->ApplyBossRoomRangeToMapData();
    _unitMngr->SetBossRoomCenterUnit(_bossRoom->GetCenterUnit());
}

void UseMapBoard::MakePresetAttachedUnit_Castle(Setting::DefenseSetting* defenseSetting) {
    Node* tr = defenseSetting ? defenseSetting->castlePos.get() : nullptr;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    if (!tr || !makerMngr) return;
    MakePresetAttachedUnit(makerMngr->GetCastleMaker(), tr, nullptr);
}

void UseMapBoard::MakePresetAttachedUnit_Hero(Setting::DefenseSetting* defenseSetting) {
    Node* tr = defenseSetting ? defenseSetting->heroPos.get() : nullptr;
    const UseMapUnitMakerMngr* makerMngr = _unitMngr->GetUnitMakerMngr();
    if (!tr || !makerMngr) return;
    MakePresetAttachedUnit(makerMngr->GetHeroMaker(), tr, nullptr);
}

// Restores one trap from its cell and turn. False means that it was not placed, and the trap mark
// is then left unchanged.
bool UseMapBoard::MakeSavedUnit(UseMapUnitMaker* unitMaker, int blockX, int blockZ, int rotationCount,
                                Node* fieldMobTr) {
    if (!unitMaker || !_mapSetting) return false;
    const Setting::MapBlockSetting* blockData = _mapSetting->GetBlock(blockX, blockZ);
    // This test comes before the exemption, so a gold box or preset is also refused on a cell
    // where _canTrap is false.
    if (!blockData || !blockData->_canTrap) return false;
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    if (!block) return false;
    // A gold box and the presets are placed whatever the rules say; any other trap must pass them.
    bool exempt = unitMaker->NoDestroy() || unitMaker->IsUnitType(UseMapUnitMaker::TypeMask_CanNotBeReplaced);
    if (!exempt && !_unitToBlock->CanAttachToBlock(unitMaker, block, false, rotationCount, false)) return false;
    UseMapUnit* unit = MakeUnit(unitMaker, blockX, blockZ, fieldMobTr, false);
    if (!unit) return false;
    // MakeUnit leaves the unit loose, so it is turned first and then attached; the trap mark is
    // written last, once the unit is in place.
    unit->SetRotationCount(rotationCount);
    _unitToBlock->AttachUnitToBlock(unit, block);
    _mapSetting->ChangeTrapOnOffData(blockX, blockZ, true);
    return true;
}

// Restores a trap from scene nodes. The position node only picks the cell, and the unit is made at
// that cell's centre.
bool UseMapBoard::MakeSavedUnit(UseMapUnitMaker* unitMaker, Node* posTr, Node* rotTr, Node* fieldMobTr) {
    if (!unitMaker || !posTr || !_mapSetting) return false;
    const Setting::MapBlockSetting* blockData = _mapSetting->GetBlock(posTr->Position());
    if (!blockData || !blockData->_canTrap) return false;
    int blockX = blockData->_id_x;
    int blockZ = blockData->_id_z;
    UseMapBlock* block = _blockArr->GetBlock(blockX, blockZ);
    if (!block) return false;
    // The count is used for the placement check alone, with 0 standing in when there is no
    // rotation node. The unit itself receives the node's own rotation below, or keeps the one it
    // was made with.
    int rotationCount = rotTr ? TrapRotConverter::GetRotationCount(rotTr->Rotation()) : 0;
    bool exempt = unitMaker->NoDestroy() || unitMaker->IsUnitType(UseMapUnitMaker::TypeMask_CanNotBeReplaced);
    if (!exempt && !_unitToBlock->CanAttachToBlock(unitMaker, block, false, rotationCount, false)) return false;
    UseMapUnit* unit = MakeUnit(unitMaker, blockX, blockZ, fieldMobTr, false);
    if (!unit) return false;
    if (rotTr) unit->SetRot(rotTr->Rotation());
    _unitToBlock->AttachUnitToBlock(unit, block);
    _mapSetting->ChangeTrapOnOffData(blockX, blockZ, true);
    return true;
}

}  // namespace Ostrevan::Ingame::UseMap
