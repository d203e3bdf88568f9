/*
 * Runs the lift, drag, turn, set-down and cancel of the boss room over a reused list of room
 * blocks, one for each board cell found. Two flags delay the setup: cells are reread only after
 * being marked bad, and wall pieces wait for the next Detach, Attach or Rollback. Detach clears
 * the range in the map data and lets the room blocks take their units; Move and Rotate change
 * root, room blocks and range together, then test the fit again; Attach and Rollback write the
 * range back.
 */
#include "mapeditor/board/use_map_boss_room.h"

#include "battle/setup/records/map_setting.h"
#include "core/trap_pos_text.h"
#include "engine/scene/node.h"
#include "mapeditor/board/use_map_block.h"
#include "mapeditor/board/use_map_block_arr.h"
#include "mapeditor/board/use_map_block_geo.h"
#include "mapeditor/board/use_map_boss_room_block.h"
#include "mapeditor/board/use_map_detached_unit_list.h"
#include "mapeditor/ui/use_map_ui_mngr.h"
#include "mapeditor/units/use_map_unit.h"
#include "mapeditor/units/use_map_unit_mngr.h"
#include "mapeditor/units/use_map_unit_to_block.h"

namespace Ostrevan::Ingame::UseMap {

UseMapBossRoom::UseMapBossRoom(Setting::MapSetting* mapSetting, Setting::UseMapSettingData* settingData,
                               UseMapUnitMngr* unitMngr, UseMapBlockArr* blockArr, UseMapBlockGeo* geo,
                               UseMapUnitToBlock* unitToBlock, UseMapUiMngr* uiMngr)
    : _mapSetting(mapSetting),
      _settingData(settingData),
      _unitMngr(unitMngr),
      _blockArr(blockArr),
      _geo(geo),
      _unitToBlock(unitToBlock),
      _uiMngr(uiMngr) {
    // The root becomes a sibling of the grid with the same local pose, until InitBossRoom centres
    // it.
    Node* grid = mapSetting ? mapSetting->node() : nullptr;
    Node* root = Node::Create("Boss Room Blocks", grid ? grid->Parent() : nullptr);
    if (grid) {
        root->SetLocalPosition(grid->LocalPosition());
        root->SetLocalRotation(grid->LocalRotation());
        root->SetLocalScale(grid->LocalScale());
    }
    _rootTr = root;
}

UseMapBossRoom::~UseMapBossRoom() {
    if (Node* root = _rootTr.get()) Destroy(root);
}

void UseMapBossRoom::ClearRange() {
    // Four times -1 means no range, which CanAttach refuses because both minimums must be at least
    // 0.
    _blockRangeMin_x = -1;
    _blockRangeMax_x = -1;
    _blockRangeMin_z = -1;
    _blockRangeMax_z = -1;
}

void UseMapBossRoom::InitBossRoom() {
    if (!_badRoomBlocks) return;
    _badRoomBlocks = false;
    _badRoomBlockViews = true;
    _attached = true;
    // Room blocks are emptied but kept; the count alone says how many are in use, and GetRoomBlock
    // hands out the rest again.
    for (int i = 0; i < _roomBlockCount; ++i) _roomBlocks[static_cast<size_t>(i)]->Clear();
    _roomBlockCount = 0;
    if (!_mapSetting) {
        ClearRange();
        return;
    }
    _mapSetting->ClearAllBossRoomWalls();
    if (!_mapSetting->TryGetBossRoomWallRange(_blockRangeMin_x, _blockRangeMax_x, _blockRangeMin_z, _blockRangeMax_z)) {
        ClearRange();
        return;
    }
    Node* root = _rootTr.get();
    Node* grid = _mapSetting->node();
    // The root goes to the middle cell so that Rotate turns the room about it. Halves are cut: 4
    // to 8 gives 6, 4 to 7 gives 5. This must precede AddToBossRoom, which places the clones by
    // world position; moving the root later would drag them along.
    if (root && grid) {
        int centerX = (_blockRangeMin_x + _blockRangeMax_x) / 2;
        int centerZ = (_blockRangeMin_z + _blockRangeMax_z) / 2;
        const Setting::MapBlockSetting* center = _mapSetting->GetBlock(centerX, centerZ);
        if (center) {
            root->SetPosition(center->node()->Position());
        } else {
            root->SetLocalPosition(grid->LocalPosition());
        }
        root->SetLocalRotation(grid->LocalRotation());
        root->SetLocalScale(grid->LocalScale());
    }
    // Gives Rollback a pose for the first lift, before any Attach has recorded one.
    RecordRollbackInfo();
    // Runs from high to low, so index 0 is the cell with the largest x and z. In a full 5 by 5
    // room, index 25 / 2 = 12 is two steps below the maximum both ways: the centre that
    // GetCenterUnit takes.
    for (int x = _blockRangeMax_x; x >= _blockRangeMin_x; --x) {
        for (int z = _blockRangeMax_z; z >= _blockRangeMin_z; --z) {
            AddToBossRoom(_blockArr ? _blockArr->GetBlock(x, z) : nullptr);
        }
    }
}

void UseMapBossRoom::SetBadRoomBlocks() {
    _badRoomBlocks = true;
    // Dropped because InitBossRoom raises it again; until then no pieces are built for outdated
    // cells.
    _badRoomBlockViews = false;
}

void UseMapBossRoom::SetBadRoomBlockViews() {
    _badRoomBlockViews = !_badRoomBlocks;
}

// Room blocks hold units only while lifted; when the room stands, the units are found through the
// board cell. Either way the attached unit comes before the ground unit.
UseMapUnit* UseMapBossRoom::GetCenterUnit() const {
    if (_roomBlockCount <= 0) return nullptr;
    const UseMapBossRoomBlock* center = _roomBlocks[static_cast<size_t>(_roomBlockCount / 2)].get();
    if (center->GetAttachedUnit()) return center->GetAttachedUnit();
    if (center->GetTerrainUnit()) return center->GetTerrainUnit();
    const UseMapBlock* block = center->GetBlock();
    if (!block) return nullptr;
    return block->GetAttachedUnit() ? block->GetAttachedUnit() : block->GetTerrainUnit();
}

UseMapBossRoomBlock* UseMapBossRoom::GetRoomBlock() {
    if (_roomBlockCount >= static_cast<int>(_roomBlocks.size())) {
        _roomBlocks.push_back(std::make_unique<UseMapBossRoomBlock>(_rootTr.get()));
    }
    return _roomBlocks[static_cast<size_t>(_roomBlockCount++)].get();
}

void UseMapBossRoom::AddToBossRoom(UseMapBlock* block) {
    // A null cell adds no entry, so the count can be below the area of the range.
    if (!block) return;
    GetRoomBlock()->Init(block, _rootTr.get());
}

void UseMapBossRoom::InitBossRoomViews() {
    if (!_badRoomBlockViews) return;
    _badRoomBlockViews = false;
    // Includes the spare entries, since a smaller room leaves pieces on blocks past the count.
    // ClearView still gets the maker the pieces were built with, so the handle is refreshed
    // afterwards.
    for (const std::unique_ptr<UseMapBossRoomBlock>& roomBlock : _roomBlocks)
        roomBlock->ClearView(_mapBlockMaker.get());
    _mapBlockMaker = _mapSetting ? _mapSetting->mapBlockMaker.get() : nullptr;
    for (int i = 0; i < _roomBlockCount; ++i) {
        _roomBlocks[static_cast<size_t>(i)]->InitView(_mapBlockMaker.get(), _blockArr, _blockRangeMin_x,
                                                      _blockRangeMax_x, _blockRangeMin_z, _blockRangeMax_z);
    }
}

void UseMapBossRoom::Detach() {
    if (_roomBlockCount <= 0 || !_attached) return;
    _attached = false;
    // The range is cleared while it still names the cells the room stood on, and the pieces are
    // built before the loop takes the units off, since InitView looks at the units to choose each
    // shape.
    ClearBossRoomRangeInMapData();
    InitBossRoomViews();
    UseMapDetachedUnitList* detachedUnits = _unitToBlock ? _unitToBlock->GetDetachedUnits() : nullptr;
    for (int i = _roomBlockCount - 1; i >= 0; --i) {
        _roomBlocks[static_cast<size_t>(i)]->Detach(_unitToBlock, _mapSetting, detachedUnits);
    }
    UpdateAttachable();
    if (Node* root = _rootTr.get()) {
        Vec3 pos = root->LocalPosition();
        pos.y = DetachedHeight;
        root->SetLocalPosition(pos);
    }
}

void UseMapBossRoom::Move(UseMapUnit* unit, int blockX, int blockZ) {
    if (!unit || !unit->IsInBossRoomWall() || _roomBlockCount <= 0) return;
    Detach();
    // The target is meant for the grabbed unit, and the whole room shifts by the difference: from
    // (5, 6) to (7, 5) is (2, -1). It is worked out before the loop below changes the unit's cell.
    int moveX = blockX - unit->GetBlockX();
    int moveZ = blockZ - unit->GetBlockZ();
    if (moveX == 0 && moveZ == 0) return;
    unit->MoveSound();
    if (Node* root = _rootTr.get()) {
        // Block 0 speaks for the whole room; its amount must be taken before the loop rewrites its
        // ids.
        root->SetPosition(root->Position() + _roomBlocks[0]->GetMoveAmount(_geo, moveX, moveZ));
    }
    for (int i = _roomBlockCount - 1; i >= 0; --i) {
        _roomBlocks[static_cast<size_t>(i)]->Move(_blockArr, _geo, moveX, moveZ);
    }
    if (_unitToBlock && _unitToBlock->GetDetachedUnits()) _unitToBlock->GetDetachedUnits()->UpdateHasDetachedUnits();
    // A shift keeps the shape, so no scan is needed. The range may leave the board; CanAttach then
    // refuses.
    _blockRangeMin_x += moveX;
    _blockRangeMax_x += moveX;
    _blockRangeMin_z += moveZ;
    _blockRangeMax_z += moveZ;
    UpdateAttachable();
    if (_uiMngr) _uiMngr->SetUnitChanged(UseMapUnitChange::MoveUnit, unit);
}

void UseMapBossRoom::Rotate() {
    if (_roomBlockCount <= 0) return;
    Detach();
    if (Node* root = _rootTr.get()) {
        // The root turns first, because each room block reads its new cell from where its clone
        // has come to.
        root->SetRotation(TrapRotConverter::GetRotationCountToQuaternion(1) * root->Rotation());
    }
    for (int i = _roomBlockCount - 1; i >= 0; --i) _roomBlocks[static_cast<size_t>(i)]->Rotate(_blockArr, _geo);
    if (_unitToBlock && _unitToBlock->GetDetachedUnits()) _unitToBlock->GetDetachedUnits()->UpdateHasDetachedUnits();
    // A quarter turn swaps width and depth, so the range is found afresh: about (4, 5), x 2 to 6
    // and z 4 to 6 become x 3 to 5 and z 3 to 7.
    UpdateRoomBlockRange();
    UpdateAttachable();
    if (_uiMngr) _uiMngr->SetUnitChanged(UseMapUnitChange::RotateUnit, nullptr);
}

void UseMapBossRoom::UpdateRoomBlockRange() {
    ClearRange();
    bool first = true;
    for (int i = 0; i < _roomBlockCount; ++i) {
        const Setting::MapBlockSetting* clone = _roomBlocks[static_cast<size_t>(i)]->GetBlockData();
        if (!clone) continue;
        if (first || clone->_id_x < _blockRangeMin_x) _blockRangeMin_x = clone->_id_x;
        if (first || clone->_id_x > _blockRangeMax_x) _blockRangeMax_x = clone->_id_x;
        if (first || clone->_id_z < _blockRangeMin_z) _blockRangeMin_z = clone->_id_z;
        if (first || clone->_id_z > _blockRangeMax_z) _blockRangeMax_z = clone->_id_z;
        first = false;
    }
}

bool UseMapBossRoom::CanAttach(bool showNoMoreTrapWarning) const {
    int countX = _blockArr ? _blockArr->GetBlockCount_x() : 0;
    int countZ = _blockArr ? _blockArr->GetBlockCount_z() : 0;
    // Ids count from 0: on a board 10 wide a maximum of 9 fits and 10 does not. Without a block
    // array the counts are 0 and nothing fits.
    bool inside =
        _blockRangeMin_x >= 0 && _blockRangeMin_z >= 0 && _blockRangeMax_x < countX && _blockRangeMax_z < countZ;
    if (!inside && !showNoMoreTrapWarning) return false;
    bool result = inside;
    for (int i = _roomBlockCount - 1; i >= 0; --i) {
        if (_roomBlocks[static_cast<size_t>(i)]->CanAttach(_settingData, showNoMoreTrapWarning)) continue;
        // With the warning asked for, every room block is tested so that each one in the way shows its mark.
        if (!showNoMoreTrapWarning) return false;
        result = false;
    }
    return result;
}

void UseMapBossRoom::UpdateAttachable() {
    // One verdict goes to all carried units; passing false keeps warning marks from showing at
    // every drag step.
    bool attachable = CanAttach(false);
    for (int i = 0; i < _roomBlockCount; ++i) _roomBlocks[static_cast<size_t>(i)]->SetAttachable(attachable);
}

void UseMapBossRoom::Attach() {
    // Never set down where it does not fit: the pieces off the board would stay carried and the traps under it would
    // be destroyed.
    if (_roomBlockCount <= 0 || _attached || !CanAttach(false)) return;
    _attached = true;
    InitBossRoomViews();
    if (_unitToBlock && _unitToBlock->GetDetachedUnits()) _unitToBlock->GetDetachedUnits()->PopUnitsInBossRoomWall();
    for (int i = _roomBlockCount - 1; i >= 0; --i) _roomBlocks[static_cast<size_t>(i)]->Attach(_unitToBlock, false);
    ApplyBossRoomRangeToMapData();
    if (Node* root = _rootTr.get()) {
        Vec3 pos = root->LocalPosition();
        pos.y = 0;
        root->SetLocalPosition(pos);
    }
    // Recorded once the height is back at 0; taken earlier, a later rollback would restore the
    // floating pose.
    RecordRollbackInfo();
}

void UseMapBossRoom::Rollback() {
    // There is no fit test here: the room returns to its recorded cells, and whatever lies on them
    // is destroyed.
    if (_roomBlockCount <= 0 || _attached) return;
    _attached = true;
    InitBossRoomViews();
    if (Node* root = _rootTr.get()) {
        root->SetPosition(_rollbackPos);
        root->SetRotation(_rollbackRot);
    }
    if (_unitToBlock && _unitToBlock->GetDetachedUnits()) _unitToBlock->GetDetachedUnits()->PopUnitsInBossRoomWall();
    for (int i = _roomBlockCount - 1; i >= 0; --i) {
        _roomBlocks[static_cast<size_t>(i)]->Rollback(_blockArr, _unitToBlock);
    }
    // The fields still hold the dragged range, so it is reread from the restored ids before going
    // into the map data.
    UpdateRoomBlockRange();
    ApplyBossRoomRangeToMapData();
}

void UseMapBossRoom::ApplyBossRoomRangeToMapData() {
    if (!_mapSetting) return;
    const UseMapUnit* waveBase = _unitMngr ? _unitMngr->GetWaveBase() : nullptr;
    int waveBaseX = waveBase ? waveBase->GetBlockX() : 0;
    int waveBaseZ = waveBase ? waveBase->GetBlockZ() : 0;
    _mapSetting->SetBossRoomWall(_blockRangeMin_x, _blockRangeMax_x, _blockRangeMin_z, _blockRangeMax_z, waveBaseX,
                                 waveBaseZ);
}

void UseMapBossRoom::ClearBossRoomRangeInMapData() {
    if (_mapSetting)
        _mapSetting->ClearBossRoomWall(_blockRangeMin_x, _blockRangeMax_x, _blockRangeMin_z, _blockRangeMax_z);
}

void UseMapBossRoom::RecordRollbackInfo() {
    const Node* root = _rootTr.get();
    if (!root) return;
    _rollbackPos = root->Position();
    _rollbackRot = root->Rotation();
}

}  // namespace Ostrevan::Ingame::UseMap
